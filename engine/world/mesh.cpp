/*
 * Joins several placed meshes into one by appending their vertices and renumbering their
 * triangles.
 */
#include "engine/world/mesh.hpp"

namespace engine {

Mesh Mesh::Combine(const std::vector<Part>& parts, bool mergeSubMeshes) {
  Mesh out;
  // The shared sub-mesh must exist before front() is called below, so even an empty part list
  // yields one empty sub-mesh.
  if (mergeSubMeshes) out.subMeshes.emplace_back();
  for (const Part& part : parts) {
    if (!part.mesh) continue;
    // Taken before this part's vertices are appended: after a first part with 4 vertices, the
    // second part's index 0 becomes 4.
    const int base = out.vertexCount();
    for (Vec3 v : part.mesh->vertices) out.vertices.push_back(part.transform.MultiplyPoint(v));
    for (const std::vector<int>& indices : part.mesh->subMeshes) {
      std::vector<int>& target = mergeSubMeshes ? out.subMeshes.front() : out.subMeshes.emplace_back();
      for (int i : indices) target.push_back(base + i);
    }
  }
  return out;
}

}  // namespace engine
