// Merging meshes: the meshes below the object become sub-meshes of one mesh on it, placed
// where they stood, with their materials; the renderers they came from are switched off.
#include <gtest/gtest.h>

#include <memory>

#include "combat/effects/combine_meshes.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/mesh.hpp"
#include "engine/world/renderer.hpp"

namespace {

// Each call makes a separate mesh of three vertices and one sub-mesh. The test hangs two of them
// below a rock, at (2, 0, 0) and (0, 0, 5) with different materials, calls CombineMeshs and then
// reads the result from the rock itself.
engine::MeshPtr Triangle() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh->subMeshes = {{0, 1, 2}};
  return mesh;
}

TEST(MergeMeshes, ChildMeshesBecomeSubMeshesOfOneMeshWithTheirMaterials) {
  engine::testing::Driver d;
  engine::GameObject* rock = d.world().CreateGameObject("rock");
  auto stone = std::make_shared<engine::Material>(engine::Material{"stone", "Diffuse", {}});
  auto moss = std::make_shared<engine::Material>(engine::Material{"moss", "Diffuse", {}});
  std::vector<engine::Renderer*> parts;
  for (const auto& [at, material] : {std::pair{engine::Vec3{2, 0, 0}, stone}, {engine::Vec3{0, 0, 5}, moss}}) {
    engine::GameObject* part = d.world().CreateGameObject("part", rock->transform());
    part->transform()->SetLocalPosition(at);
    part->AddComponent<engine::MeshFilter>()->sharedMesh = Triangle();
    auto* r = part->AddComponent<engine::Renderer>();
    r->sharedMaterials = {material};
    parts.push_back(r);
  }
  rock->AddComponent<CombineMeshes>()->CombineMeshs();

  auto* filter = rock->GetComponentExact<engine::MeshFilter>();
  auto* renderer = rock->GetComponentExact<engine::Renderer>();
  // Stops here if any of them is absent, because the lines below dereference them.
  ASSERT_TRUE(filter && filter->sharedMesh && renderer);
  const engine::Mesh& mesh = *filter->sharedMesh;
  EXPECT_EQ(mesh.vertices, (std::vector<engine::Vec3>{{2, 0, 0}, {3, 0, 0}, {2, 1, 0}, {0, 0, 5}, {1, 0, 5}, {0, 1, 5}}));
  // The second triangle's indices are shifted by the three vertices before it, so 0, 1, 2 become
  // 3, 4, 5.
  EXPECT_EQ(mesh.subMeshes, (std::vector<std::vector<int>>{{0, 1, 2}, {3, 4, 5}}));
  // Material order has to follow sub-mesh order, since entry i is used to draw sub-mesh i.
  EXPECT_EQ(renderer->sharedMaterials, (std::vector<engine::MaterialPtr>{stone, moss}));
  EXPECT_TRUE(renderer->enabled());
  // Parts left enabled would be drawn a second time over the merged mesh.
  for (engine::Renderer* r : parts) EXPECT_FALSE(r->enabled());
}

}  // namespace
