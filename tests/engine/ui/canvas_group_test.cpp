/*
 * Builds an outer and an inner box with an image leaf inside, puts CanvasGroups on the boxes as a
 * table row says, and checks the alpha and flags that result. The alpha and the blocking are each
 * read two ways, from a CanvasGroup and through UiQuery, so a difference between the two paths
 * shows up.
 */
#include "engine/ui/canvas_group.hpp"

#include <gtest/gtest.h>

#include "engine/ui/ui_query.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

using testing::UiFixture;

TEST(CanvasGroupInheritance, ValuesCombineDownTheHierarchy) {
  struct Group {
    bool present;
    float alpha;
    bool interactable, blocks, ignoreParents, enabled;
  };
  struct Case {
    const char* name;
    Group outer, inner;
    float alpha;
    bool interactable, blocks;
  };
  // With present false the loop below skips the object, so the other fields of this row have no
  // effect.
  const Group none{false, 1, true, true, false, true};
  const Case cases[] = {
      {"no groups", none, none, 1, true, true},
      {"alphas multiply", {true, 0.5f, true, true, false, true}, {true, 0.5f, true, true, false, true}, 0.25f, true, true},
      {"flags and", {true, 1, false, true, false, true}, {true, 1, true, false, false, true}, 1, false, false},
      {"inner ignores the outer", {true, 0.2f, false, false, false, true}, {true, 0.5f, true, true, true, true}, 0.5f, true, true},
      {"disabled outer counts for nothing", {true, 0, false, false, false, false}, {true, 0.5f, true, true, false, true}, 0.5f, true, true},
      {"alpha read clamped", {true, 3, true, true, false, true}, {true, -1, true, true, false, true}, 0, true, true},
  };
  for (const Case& c : cases) {
    UiFixture ui;
    GameObject* outer = ui.Box("outer", {0, 0}, {720, 1280});
    GameObject* inner = ui.Box("inner", {0, 0}, {720, 1280}, outer);
    GameObject* leaf = ui.ImageBox("leaf", {10, 10}, {100, 100}, inner);
    CanvasGroup* probe = nullptr;
    for (auto [object, g] : {std::pair{outer, c.outer}, std::pair{inner, c.inner}}) {
      if (!g.present) continue;
      auto* group = object->AddComponent<CanvasGroup>();
      group->alpha = g.alpha;
      group->interactable = g.interactable;
      group->blocksRaycasts = g.blocks;
      group->ignoreParentGroups = g.ignoreParents;
      group->SetEnabled(g.enabled);
      // The outer object comes first, so the innermost group present is the one asked, and its
      // values take in the groups above it.
      probe = group;
    }
    if (!probe) probe = leaf->AddComponent<CanvasGroup>();  // a neutral group to ask
    EXPECT_FLOAT_EQ(probe->effectiveAlpha(), c.alpha) << c.name;
    EXPECT_EQ(probe->effectiveInteractable(), c.interactable) << c.name;
    EXPECT_EQ(probe->effectiveBlocksRaycasts(), c.blocks) << c.name;
    EXPECT_FLOAT_EQ(UiQuery::EffectiveAlphaOf(leaf), c.alpha) << c.name << ": the draw walk agrees";
    // The point lies inside the leaf, which spans 10 to 110 on both axes. In the clamped case the
    // alphas 3 and -1 give 0, not -3, and the leaf is still hit: being invisible does not stop a
    // raycast.
    EXPECT_EQ(UiQuery::RaycastAt(ui.world, {50, 50}) == leaf, c.blocks) << c.name;
  }
}

}  // namespace
}  // namespace engine
