// KestoUtils' and QJUtils' object helpers, labels from the string table, switches of the
// remote configuration and XML records.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/config_manager.hpp"
#include "data/config/table_text.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/template_library.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/utils/kesto_utils.hpp"
#include "framework/utils/qj_utils.hpp"

namespace {

using engine::GameObject;
using engine::Text;
using engine::Vec3;
using nlohmann::json;

// Serves the string table and the templates from memory. Each test fills templates_ as needed,
// while the string table holds the same two keys throughout.
class KestoUtilsTest : public ::testing::Test {
 protected:
  KestoUtilsTest() {
    // Two rows of key and text. Labels look up their own name, so the keys carry the leading @.
    std::string strings = std::string("@start") + std::string(kCellSeparator) + "开始冒险" +
                          std::string(kRowSeparator) + "@describe" + std::string(kCellSeparator) + "暂无描述";
    // The text is captured by value because the local string is gone once the constructor returns,
    // while the source is called later.
    ConfigManager::SetTextSource([strings](std::string_view name) -> std::optional<std::string> {
      // Other tables get an empty text, not the nullopt that would mean there is no such table.
      return name == "StringTemplate" ? strings : std::string();
    });
    // Looks into templates_ at the time of the call, so a test can add a template after the
    // fixture is built.
    world_.Get<engine::TemplateLibrary>().SetLoader([this](std::string_view path) -> std::optional<json> {
      auto it = templates_.find(std::string(path));
      if (it == templates_.end()) return std::nullopt;
      return it->second;
    });
  }

  // Makes a label object below the given parent, or at the root when the parent is null. The
  // object's name serves as the string key and the text as the design-time placeholder.
  Text* Label(GameObject* parent, const std::string& name, const std::string& text) {
    GameObject* object = world_.CreateGameObject<engine::RectTransform>(name, parent ? parent->transform() : nullptr);
    Text* label = object->AddComponent<Text>();
    label->text = text;
    return label;
  }

  engine::World world_;
  // Reads world_.log() when constructed, so it must come after world_.
  engine::LogCapture log_{world_.log()};
  std::map<std::string, json> templates_;
};

TEST_F(KestoUtilsTest, AutoSetLabelTakesStringRowsAndWarnsOfMissingOnes) {
  GameObject* panel = world_.CreateGameObject<engine::RectTransform>("Panel");
  Text* own = panel->AddComponent<Text>();
  own->text = "panel's own";
  Text* start = Label(panel, "@start", "design");
  GameObject* hidden = world_.CreateGameObject<engine::RectTransform>("Hidden", panel->transform());
  Text* describe = Label(hidden, "@describe", "design");
  // Hides the whole branch, so the label below it is inactive through its parent and not by its
  // own flag.
  hidden->SetActive(false);
  Text* plain = Label(panel, "start", "design");
  // The key has no row, so this label must keep its design text and cause the single warning.
  Text* missing = Label(panel, "@nope", "design");

  KestoUtils::AutoSetLabel(panel);
  EXPECT_EQ(start->text, "开始冒险");
  EXPECT_EQ(describe->text, "暂无描述") << "inactive labels too";
  EXPECT_EQ(plain->text, "design") << "only names beginning with @";
  EXPECT_EQ(own->text, "panel's own");
  EXPECT_EQ(missing->text, "design");
  EXPECT_EQ(log_.Count("The String Key @nope is missing"), 1);
  EXPECT_EQ(log_.lines().size(), 1u);

  // A null object is ignored without a further log line.
  KestoUtils::AutoSetLabel(nullptr);
  EXPECT_EQ(log_.lines().size(), 1u);
}

TEST_F(KestoUtilsTest, AutoSetLabelOnTheObjectsOwnLabel) {
  // The object passed in is itself the label. The search has to include it and not just its
  // children.
  Text* start = Label(nullptr, "@start", "design");
  KestoUtils::AutoSetLabel(start->gameObject());
  EXPECT_EQ(start->text, "开始冒险");
}

TEST_F(KestoUtilsTest, InstantiateDumpLabelsTheNewObjectQuietly) {
  templates_["UI/Prefabs/Dialog"] = json::parse(R"({
    "name": "Dialog", "transform": {"position": [1, 2, 3]},
    "children": [
      {"name": "@start", "rect": {}, "components": [{"type": "Text", "text": "design"}]},
      {"name": "@nope", "rect": {}, "components": [{"type": "Text", "text": "design"}]}
    ]})");
  GameObject* canvas = world_.CreateGameObject("Canvas");
  // Moved away from the origin so that local and world placement differ. Keeping the world
  // position on parenting would leave a local position of (-9, 2, 3).
  canvas->transform()->SetPosition({10, 0, 0});
  GameObject* dialog = QJUtils::InstantiateDump("UI/Prefabs/Dialog", canvas);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->transform()->parent(), canvas->transform());
  EXPECT_EQ(dialog->transform()->localPosition(), (Vec3{1, 2, 3})) << "the template's local placement";
  EXPECT_EQ(QJUtils::FindComponent<Text>(dialog, "@start")->text, "开始冒险");
  EXPECT_EQ(QJUtils::FindComponent<Text>(dialog, "@nope")->text, "design");
  // The template also has a label with an unknown key, @nope, but this path does not warn about it
  // as AutoSetLabel does.
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(KestoUtilsTest, InstantiateVariantsPlaceTheNewObject) {
  // The template has a position and a scale of its own, so it shows whether a variant keeps or
  // replaces them.
  templates_["Effects/Spark"] =
      json::parse(R"({"name": "Spark", "transform": {"position": [1, 0, 0], "scale": [2, 2, 2]}})");
  GameObject* holder = world_.CreateGameObject("Holder");
  holder->transform()->SetPosition({0, 5, 0});

  GameObject* atRoot = QJUtils::Instantiate("Effects/Spark");
  ASSERT_NE(atRoot, nullptr);
  EXPECT_EQ(atRoot->transform()->parent(), nullptr);
  EXPECT_EQ(atRoot->name(), "Spark");

  // The given placement replaces the template's and is local to the holder: (0, 1, 0) below a
  // holder at height 5 is height 6 in the world.
  GameObject* placed = QJUtils::Instantiate("Effects/Spark", holder, {0, 1, 0}, engine::Quat::identity(), {3, 3, 3});
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->transform()->parent(), holder->transform());
  EXPECT_EQ(placed->transform()->localPosition(), (Vec3{0, 1, 0}));
  EXPECT_EQ(placed->transform()->localScale(), (Vec3{3, 3, 3}));

  // Here the position is meant in world space, although a parent is given. With the holder at
  // height 5, the local height becomes -1.
  GameObject* atWorld = KestoUtils::InstantiateTemplate("Effects/Spark", {4, 4, 4}, engine::Quat::identity(), holder);
  ASSERT_NE(atWorld, nullptr);
  EXPECT_EQ(atWorld->transform()->parent(), holder->transform());
  EXPECT_EQ(atWorld->transform()->position(), (Vec3{4, 4, 4}));

  EXPECT_EQ(QJUtils::Instantiate("Effects/None", holder), nullptr);
  EXPECT_TRUE(log_.Contains("Effects/None")) << "the engine reports the missing template";
}

TEST_F(KestoUtilsTest, CreateObjectAndAddChildSetTheLocalPlacement) {
  GameObject* parent = world_.CreateGameObject("Parent");
  // The parent's scale must not be divided out of the child's: a local scale of 4 stays 4.
  parent->transform()->SetLocalScale({2, 2, 2});
  parent->SetLayer(5);
  GameObject* made = QJUtils::CreateObject("Made", parent, {1, 2, 3}, engine::Quat::Euler(0, 90, 0), {4, 4, 4});
  EXPECT_EQ(made->name(), "Made");
  EXPECT_EQ(made->transform()->parent(), parent->transform());
  EXPECT_EQ(made->transform()->localPosition(), (Vec3{1, 2, 3}));
  EXPECT_EQ(made->transform()->localScale(), (Vec3{4, 4, 4}));

  GameObject* plain = QJUtils::CreateObject("Plain", parent);
  EXPECT_EQ(plain->transform()->localScale(), (Vec3{1, 1, 1}));
  // CreateObject does not pass on the parent's layer 5, whereas AddChild below does.
  EXPECT_EQ(plain->layer(), 0);

  GameObject* loose = world_.CreateGameObject("Loose");
  loose->transform()->SetLocalPosition({9, 9, 9});
  loose->transform()->SetLocalScale({7, 7, 7});
  // Returns the child itself. Its earlier position and scale are discarded in favour of zero and
  // one.
  EXPECT_EQ(KestoUtils::AddChild(parent, loose, true), loose);
  EXPECT_EQ(loose->layer(), 5);
  EXPECT_EQ(loose->transform()->parent(), parent->transform());
  EXPECT_EQ(loose->transform()->localPosition(), (Vec3{}));
  EXPECT_EQ(loose->transform()->localScale(), (Vec3{1, 1, 1}));
  // Without a parent there is nothing to attach to, and the answer is null.
  EXPECT_EQ(QJUtils::AddChild(nullptr, parent), nullptr);
}

TEST_F(KestoUtilsTest, SetShownAndDestroyAllChildren) {
  GameObject* parent = world_.CreateGameObject("Parent");
  GameObject* a = world_.CreateGameObject("a", parent->transform());
  world_.CreateGameObject("b", parent->transform());
  world_.CreateGameObject("c", a->transform());

  KestoUtils::SetShown(a, false);
  EXPECT_FALSE(a->activeSelf());
  // Hiding twice must stay hidden: the call sets a state and does not toggle it.
  KestoUtils::SetShown(a, false);
  EXPECT_FALSE(a->activeSelf());
  KestoUtils::SetShown(a, true);
  EXPECT_TRUE(a->activeSelf());

  KestoUtils::DestoryAllChildren(parent);
  // The children are counted after a frame, by which time the destroyed objects have to be gone.
  // The grandchild c goes with its parent a.
  world_.Frame();
  EXPECT_EQ(parent->transform()->childCount(), 0);
  EXPECT_TRUE(parent->alive());
}

TEST_F(KestoUtilsTest, DebugAdsFollowsItsRemoteSwitch) {
  // With the switch not set by the test, the answer is true.
  EXPECT_TRUE(KestoUtils::IsDebugAds());
  world_.services().remoteSwitches.Set("isDebugAds", false);
  EXPECT_FALSE(KestoUtils::IsDebugAds());
}

// ---------------------------------------------------------------- XML records

struct GoldRecord final : IXmlSerializable {
  int gold = 0;
  // FromXml matches this head character by character, so the two must be changed together.
  std::string ToXml() const override { return "<GoldRecord gold=\"" + std::to_string(gold) + "\"/>"; }
  bool FromXml(std::string_view xml) override {
    constexpr std::string_view kHead = "<GoldRecord gold=\"";
    // Has to come before remove_prefix, which may not remove more characters than the view holds.
    if (!xml.starts_with(kHead)) return false;
    xml.remove_prefix(kHead.size());
    // Parsing stops at the first character that is not a digit, so 250"/> gives 250 and the tail
    // is not examined. No digits or a number past the int range makes it false and leaves gold as
    // it was.
    return std::from_chars(xml.data(), xml.data() + xml.size(), gold).ec == std::errc();
  }
};

TEST_F(KestoUtilsTest, XmlRecordsRoundTripBelowThePersistentRoot) {
  GoldRecord saved;
  saved.gold = 250;
  EXPECT_EQ(KestoUtils::Serializer(&saved), "<GoldRecord gold=\"250\"/>");
  // The name comes without an extension, and .xml is added on saving and on loading alike.
  EXPECT_TRUE(KestoUtils::SaveToXml("records/gold", &saved));
  EXPECT_TRUE(log_.Contains("records/gold.xml")) << "the path is logged";
  EXPECT_TRUE(world_.resources().PersistentExists("records/gold.xml"));

  // The caller names the record type and owns the result.
  std::unique_ptr<GoldRecord> loaded = KestoUtils::LoadFromXml<GoldRecord>("records/gold");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->gold, 250);

  EXPECT_EQ(KestoUtils::LoadFromXml<GoldRecord>("records/none"), nullptr);
  // A null record is not written, and Serializer turns it into an empty text.
  EXPECT_FALSE(KestoUtils::SaveToXml("records/empty", nullptr));
  EXPECT_EQ(KestoUtils::Serializer(nullptr), "");
  // Record paths are held below the persistent root in the same way as picture paths.
  EXPECT_FALSE(KestoUtils::SaveToXml("../escape", &saved));
  world_.resources().WritePersistentText("records/broken.xml", "<Other/>");
  // The file exists but FromXml rejects it, and the caller gets null, not a record with default
  // values.
  EXPECT_EQ(KestoUtils::LoadFromXml<GoldRecord>("records/broken"), nullptr);
}

}  // namespace
