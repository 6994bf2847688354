/*
 * Collects the renderers and mesh filters below the object, combines the meshes into one, and
 * shows it through a renderer and filter on the object itself.
 */
#include "combat/effects/combine_meshes.hpp"

#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/world/material.hpp"
#include "engine/world/mesh.hpp"
#include "engine/world/renderer.hpp"

void CombineMeshes::CombineMeshs() {
  // Gathered before the object gets a renderer and a filter of its own.
  const std::vector<engine::Renderer*> renderers = gameObject()->GetComponentsInChildren<engine::Renderer>();
  const std::vector<engine::MeshFilter*> filters = gameObject()->GetComponentsInChildren<engine::MeshFilter>();
  std::vector<engine::MaterialPtr> materials;
  for (engine::Renderer* r : renderers)
    materials.insert(materials.end(), r->sharedMaterials.begin(), r->sharedMaterials.end());

  std::vector<engine::Mesh::Part> parts;
  for (std::size_t i = 0; i < filters.size(); ++i) {
    // Each mesh is paired with its own world matrix, which carries its placement into the combined
    // mesh.
    parts.push_back({filters[i]->sharedMesh, filters[i]->transform()->localToWorldMatrix()});
    if (i < renderers.size()) renderers[i]->SetEnabled(false);
  }

  // A renderer or filter already on the object is reused, not doubled. Such a renderer may have
  // been switched off in the loop above, which is why it is enabled again at the end.
  auto* renderer = gameObject()->GetComponentExact<engine::Renderer>();
  if (!renderer) renderer = gameObject()->AddComponent<engine::Renderer>();
  auto* filter = gameObject()->GetComponentExact<engine::MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
  filter->sharedMesh = std::make_shared<engine::Mesh>(engine::Mesh::Combine(parts, false));
  gameObject()->SetActive(true);
  renderer->sharedMaterials = materials;
  renderer->SetEnabled(true);
}
