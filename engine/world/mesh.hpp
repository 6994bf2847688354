#pragma once
// Triangle meshes: vertices and, per sub-mesh, a list of vertex indices three to a triangle.
// A renderer on the same object draws sub-mesh i with its material i. Mesh::Combine merges
// meshes placed by matrices into one, each kept as its own sub-mesh or all merged into one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

struct Mesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<std::vector<int>> subMeshes;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  int subMeshCount() const { return static_cast<int>(subMeshes.size()); }

  struct Part {
    std::shared_ptr<const Mesh> mesh;
    Mat4 transform;  // into the combined mesh's space
  };
  // The parts' vertices moved by their matrices, one after another; with mergeSubMeshes all
  // triangles form one sub-mesh, else every sub-mesh of every part stays its own, in order.
  // A part without a mesh is skipped.
  static Mesh Combine(const std::vector<Part>& parts, bool mergeSubMeshes);
};

using MeshPtr = std::shared_ptr<Mesh>;

// Holds the mesh that the renderer of its object draws.
class MeshFilter : public Component {
 public:
  MeshPtr sharedMesh;
};

}  // namespace engine
