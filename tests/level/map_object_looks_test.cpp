// What the desktop window shows of each map-object template. The renderer picks a renderer's
// style from the content's Render/world_styles table: the first style one of whose match
// texts occurs in the renderer's model name, case ignored; a model no style matches is drawn
// as the grey fallback box. The tests read the table the game ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/resources.hpp"
#include "engine/world/renderer.hpp"
#include "tests/level/level_test_support.hpp"
#include "tests/level/map_object_test_world.hpp"

namespace {

using map_object_test::TemplateWorld;

class Styles {
 public:
  explicit Styles(const nlohmann::json& table) {
    if (!table.contains("styles")) return;
    for (const nlohmann::json& style : table["styles"]) {
      std::vector<std::string> match;
      for (const nlohmann::json& m : style.value("match", nlohmann::json::array())) match.push_back(Lower(m.get<std::string>()));
      styles_.emplace_back(style.value("name", std::string()), std::move(match));
    }
  }

  bool empty() const { return styles_.empty(); }

  // The style's name, "" for the fallback.
  std::string Of(const std::string& model) const {
    const std::string lower = Lower(model);
    for (const auto& [name, match] : styles_)
      for (const std::string& m : match)
        if (lower.find(m) != std::string::npos) return name;
    return "";
  }

 private:
  static std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }

  std::vector<std::pair<std::string, std::vector<std::string>>> styles_;
};

class MapObjectLooks : public ::testing::Test {
 protected:
  MapObjectLooks() : styles_(w_.world().resources().LoadJson("Render/world_styles").value_or(nlohmann::json())) {}

  // The styles of the renderers the object shows as built, sorted.
  std::vector<std::string> Shown(engine::GameObject& root) {
    std::vector<std::string> names;
    for (engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>())
      if (r->isVisible()) names.push_back(styles_.Of(r->model));
    std::sort(names.begin(), names.end());
    return names;
  }

  TemplateWorld w_;
  Styles styles_;
};

TEST_F(MapObjectLooks, EachTemplateShowsItsOwnLook) {
  ASSERT_FALSE(styles_.empty());
  const std::map<std::string, std::vector<std::string>> looks = {
      {"GroundLayer", {}},
      {"GameLayer", {}},
      {"1_1_Ground", {"ground"}},
      {"1_1_Water", {"water"}},
      {"2_1_Rock", {"ground", "rock"}},
      {"1_1_Road", {"road"}},
      {"1_1_Door", {"door", "road"}},
      {"1_1_Treasure", {"chest", "chest mark"}},
      {"1_1_StoryPoint", {"story"}},
      {"1_1_Random", {"random"}},
      {"1_1_Player", {"hero"}},
      {"1_1_Enemy", {"slime"}},
      {"1_1_SlimBlue", {"blue slime"}},
      {"2_2_BossKnight", {"boss"}},
  };
  for (const auto& [id, info] : level_test::ShippedManifest().templates())
    EXPECT_TRUE(looks.count(id)) << "template '" << id << "' has no look in this test";
  for (const auto& [id, look] : looks) {
    SCOPED_TRACE(id);
    engine::GameObject* root = w_.Build(id);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Shown(*root), look);
  }
}

// The looks the game switches on later: save and transport roads, an opened chest, a key
// carrier's mark, the hero's attack buff, each enemy kind, the road's event mark.
TEST_F(MapObjectLooks, TheLooksShownLaterHaveStylesOfTheirOwn) {
  ASSERT_FALSE(styles_.empty());
  struct Case {
    const char* path;  // resource path of the template
    const char* object;  // below its root; "" is the root
    const char* style;
  } cases[] = {
      {"Entities/Prefabs/MapObj/1_1_Road", "checkPoint/camp", "save"},
      {"Entities/Prefabs/MapObj/1_1_Road", "checkPoint", "road"},
      {"Entities/Prefabs/MapObj/1_1_Road", "transport/portal", "transport"},
      {"Entities/Prefabs/MapObj/1_1_Road", "transport", "road"},
      {"Entities/Prefabs/MapObj/1_1_Treasure", "opened", "open chest"},
      {"Entities/Prefabs/MapObj/1_1_Enemy", "MiniKey", "key mark"},
      {"Entities/Prefabs/MapObj/1_1_Enemy", "Model/Bat", "bat"},
      {"Entities/Prefabs/MapObj/1_1_Enemy", "Model/Skeleton", "skeleton"},
      {"Entities/Prefabs/MapObj/1_1_Enemy", "Model/Wolf", "wolf"},
      {"Entities/Prefabs/MapObj/1_1_Enemy", "Model/Golem", "golem"},
      {"Entities/Prefabs/MapObj/1_1_Enemy", "Model/Dummy", "dummy"},
      {"Entities/Prefabs/MapObj/1_1_Enemy", "Model/IronDummy", "iron dummy"},
      {"Entities/Prefabs/MapObj/1_1_Player", "player_attatkUp", "attack up"},
      {"Entities/Prefabs/mark", "", "event mark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.object);
    engine::GameObject* root = engine::Instantiate(w_.world(), c.path);
    ASSERT_NE(root, nullptr);
    engine::Transform* target = *c.object ? root->transform()->Find(c.object) : root->transform();
    ASSERT_NE(target, nullptr);
    const engine::Renderer* renderer = target->gameObject()->GetComponent<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(styles_.Of(renderer->model), c.style);
  }
}

}  // namespace
