// The map-object templates the level loader instantiates: each one the manifest names builds
// from the content root, carries its class's component and nothing of another class, and has
// the children and animator states the manifest promises; the enemy and equipment tables name
// only models the templates hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/enemy_template.hpp"
#include "data/config/helmet_template.hpp"
#include "engine/anim/animator.hpp"
#include "engine/platform/log.hpp"
#include "level/file/map_object_class.hpp"
#include "level/objects/zr_base_object.hpp"
#include "tests/level/level_test_support.hpp"
#include "tests/level/map_object_test_world.hpp"

namespace {

using map_object_test::Subtree;
using map_object_test::TemplateWorld;

// The registered names of the map-object components on one object.
std::vector<std::string> MapObjectClassesOn(const engine::GameObject& object, const engine::ComponentRegistry& registry) {
  std::vector<std::string> names;
  for (const auto& component : object.components())
    if (const auto* mapObject = dynamic_cast<const ZRBaseObject*>(component.get())) {
      const engine::ComponentRegistry::Entry* entry = registry.FindFor(*mapObject);
      names.push_back(entry ? entry->typeName : std::string("an unregistered map object"));
    }
  return names;
}

std::vector<std::string> ActiveChildNames(engine::Transform* parent) {
  std::vector<std::string> names;
  if (!parent) return names;
  for (engine::Transform* child : parent->children())
    if (child->gameObject()->activeSelf()) names.push_back(child->gameObject()->name());
  return names;
}

bool Lists(const MapTemplateInfo& info, const std::string& child) {
  return std::find(info.children.begin(), info.children.end(), child) != info.children.end();
}

// One template against its manifest entry; a fatal failure ends this template's checks only.
void ExpectBuildsAsListed(TemplateWorld& w, const MapTemplateInfo& info) {
  SCOPED_TRACE(info.id);
  const engine::ComponentRegistry& registry = w.world().Get<engine::ComponentRegistry>();
  engine::LogCapture log(w.world().log());
  engine::GameObject* root = w.Build(info.id);
  ASSERT_NE(root, nullptr);
  for (const engine::LogLine& line : log.lines())
    EXPECT_EQ(line.level, engine::LogLevel::Info) << "while building: " << line.text;
  EXPECT_EQ(root->name(), info.id);

  const std::vector<std::string> expected{std::string(MapObjectClassName(info.objectClass))};
  EXPECT_EQ(MapObjectClassesOn(*root, registry), expected);
  for (engine::GameObject* object : Subtree(*root)) {
    if (object == root) continue;
    EXPECT_TRUE(MapObjectClassesOn(*object, registry).empty()) << "a map object on '" << object->name() << "'";
  }

  for (const std::string& child : info.children)
    EXPECT_NE(root->transform()->Find(child), nullptr) << "no child '" << child << "'";

  if (info.animatorStates.empty()) return;
  // The one the game's code finds: the first animator of the object and its descendants.
  const engine::Animator* animator = root->GetComponentInChildren<engine::Animator>(true);
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(animator->controller(), nullptr) << "controller '" << animator->controllerPath() << "' did not load";
  for (const std::string& state : info.animatorStates)
    EXPECT_TRUE(animator->HasState(state)) << "no state '" << state << "' in " << animator->controllerPath();
}

TEST(MapObjectTemplates, EveryTemplateOfTheManifestBuildsAsTheManifestSays) {
  TemplateWorld w;
  const TemplateManifest& manifest = level_test::ShippedManifest();
  ASSERT_FALSE(manifest.empty());
  for (const auto& [id, info] : manifest.templates()) ExpectBuildsAsListed(w, info);
}

// The home and skill screens ask for the hero by the plain name.
TEST(MapObjectTemplates, TheHomeHeroIsTheLevelHeroUnderThePlainName) {
  TemplateWorld w;
  const MapTemplateInfo* hero = level_test::ShippedManifest().Find("1_1_Player");
  ASSERT_NE(hero, nullptr);
  engine::GameObject* root = w.Build("Player");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "Player");
  for (const std::string& child : hero->children) EXPECT_NE(root->transform()->Find(child), nullptr) << child;
  const engine::Animator* animator = root->GetComponentInChildren<engine::Animator>(true);
  ASSERT_NE(animator, nullptr);
  for (const std::string& state : hero->animatorStates) EXPECT_TRUE(animator->HasState(state)) << state;
}

// An enemy shows the child of "Model" its table row names; a row naming a model no enemy
// template holds would leave that enemy invisible.
TEST(MapObjectTemplates, EveryEnemyModelOfTheTableIsInAnEnemyTemplate) {
  TemplateWorld w;
  const TemplateManifest& manifest = level_test::ShippedManifest();
  ASSERT_FALSE(EnemyTemplate::Dic().empty());
  for (const EnemyTemplate& row : EnemyTemplate::Dic()) {
    bool held = false;
    for (const auto& [id, info] : manifest.templates())
      held = held || (info.objectClass == MapObjectClass::Enemy && Lists(info, "Model/" + row.model));
    EXPECT_TRUE(held) << "enemy row " << row.key << " names model '" << row.model << "'";
  }
  // Each enemy template starts with one model shown, so a fresh enemy is never a pile of them.
  for (const auto& [id, info] : manifest.templates()) {
    if (info.objectClass != MapObjectClass::Enemy) continue;
    SCOPED_TRACE(id);
    engine::GameObject* root = w.Build(id);
    ASSERT_NE(root, nullptr);
    std::vector<std::string> shown = ActiveChildNames(root->transform()->Find("Model"));
    std::erase(shown, "Effect_Pos");
    EXPECT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
    EXPECT_NE(root->transform()->Find("HUDPosUp"), nullptr);
  }
}

// The hero shows its weapon under "sword", its helmet under "head/Helmet" and its armor under
// "body/Armor", by the model column of the equipped row; a fresh hero wears the starter set.
TEST(MapObjectTemplates, TheHeroHoldsEveryEquipmentModelAndWearsTheStarterSet) {
  TemplateWorld w;
  const MapTemplateInfo* hero = level_test::ShippedManifest().Find("1_1_Player");
  ASSERT_NE(hero, nullptr);
  struct Slot {
    std::string parent;
    std::vector<std::string> models;
    std::string starter;
  };
  const auto models = [](const auto& dic) {
    std::vector<std::string> out;
    for (const auto& row : dic) out.push_back(row.model);
    return out;
  };
  const auto starter = [](const auto* row) { return row ? row->model : std::string("(no row 1001)"); };
  const Slot slots[] = {
      {"Swordsman/sword", models(ArmsTemplate::Dic()), starter(ArmsTemplate::Tem("1001"))},
      {"Swordsman/head/Helmet", models(HelmetTemplate::Dic()), starter(HelmetTemplate::Tem("1001"))},
      {"Swordsman/body/Armor", models(ArmorTemplate::Dic()), starter(ArmorTemplate::Tem("1001"))},
  };
  engine::GameObject* root = w.Build("1_1_Player");
  ASSERT_NE(root, nullptr);
  for (const Slot& slot : slots) {
    SCOPED_TRACE(slot.parent);
    ASSERT_FALSE(slot.models.empty());
    for (const std::string& model : slot.models)
      EXPECT_TRUE(Lists(*hero, slot.parent + "/" + model)) << "the manifest does not list model '" << model << "'";
    EXPECT_EQ(ActiveChildNames(root->transform()->Find(slot.parent)), std::vector<std::string>{slot.starter});
  }
}

}  // namespace
