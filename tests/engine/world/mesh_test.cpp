// Combining meshes: vertices moved by each part's matrix, indices shifted past the parts
// before, sub-meshes kept apart or merged.
#include "engine/world/mesh.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

std::shared_ptr<const Mesh> Quad() {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // Each triangle is its own sub-mesh, so a combined mesh shows whether they were kept apart.
  mesh->subMeshes = {{0, 1, 2}, {0, 2, 3}};
  return mesh;
}

TEST(CombineMesh, PartsArePlacedByTheirMatricesAndKeepTheirSubMeshes) {
  const std::vector<Mesh::Part> parts = {
      {Quad(), Mat4::TRS({10, 0, 0}, Quat::identity(), {1, 1, 1})},
      {nullptr, Mat4{}},  // skipped
      {Quad(), Mat4::TRS({0, 0, 0}, Quat::identity(), {2, 2, 2})},
  };
  const struct {
    bool merge;
    std::vector<std::vector<int>> subMeshes;
  } cases[] = {
      {false, {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}, {4, 6, 7}}},
      {true, {{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}}},
  };
  for (const auto& c : cases) {
    const Mesh mesh = Mesh::Combine(parts, c.merge);
    // Two quads of four vertices; the null part adds none, so the second quad's indices start at
    // 4.
    ASSERT_EQ(mesh.vertexCount(), 8);
    EXPECT_EQ(mesh.vertices[1], (Vec3{11, 0, 0}));
    // Vertex 6 is the second quad's corner 2, (1, 1, 0), scaled by 2.
    EXPECT_EQ(mesh.vertices[6], (Vec3{2, 2, 0}));
    EXPECT_EQ(mesh.subMeshes, c.subMeshes) << (c.merge ? "merged" : "apart");
  }
  // Merging yields its single sub-mesh even without parts, while keeping them apart yields none.
  EXPECT_EQ(Mesh::Combine({}, true).subMeshCount(), 1) << "one empty sub-mesh";
  EXPECT_EQ(Mesh::Combine({}, false).subMeshCount(), 0);
}

}  // namespace
}  // namespace engine
