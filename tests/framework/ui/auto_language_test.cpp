#include "framework/ui/auto_language.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/auto_set_label.hpp"

namespace {

struct LabelWorld {
  LabelWorld() {
    root = world.CreateGameObject<engine::RectTransform>("Panel");
    start = Label("@start", root);
    missing = Label("@missing", root);
    plain = Label("plain", root);
    engine::GameObject* hidden = world.CreateGameObject<engine::RectTransform>("Hidden", root->transform());
    hidden->SetActive(false);
    deep = Label("@close", hidden);
  }
  engine::Text* Label(const char* name, engine::GameObject* parent) {
    engine::GameObject* o = world.CreateGameObject<engine::RectTransform>(name, parent->transform());
    engine::Text* t = o->AddComponent<engine::Text>();
    t->text = "design";
    return t;
  }
  engine::World world;
  engine::GameObject* root = nullptr;
  engine::Text *start = nullptr, *missing = nullptr, *plain = nullptr, *deep = nullptr;
};

TEST(AutoLanguage, LabelsNamedWithAnAtTakeTheirTableText) {
  LabelWorld l;
  l.world.Get<LabelStrings>().lookup = [](std::string_view key) -> std::optional<std::string> {
    if (key == "@start") return "开始";
    if (key == "@close") return "关闭";
    return std::nullopt;
  };
  engine::LogCapture log(l.world.log());
  l.root->AddComponent<AutoLanguage>();
  EXPECT_EQ(l.start->text, "开始");
  EXPECT_EQ(l.deep->text, "关闭") << "inactive labels too";
  EXPECT_EQ(l.missing->text, "design");
  EXPECT_EQ(l.plain->text, "design");
  EXPECT_EQ(log.Count("The String Key @missing is missing"), 1);
}

TEST(AutoLanguage, WithoutATableLabelsKeepTheirDesignTexts) {
  LabelWorld l;
  engine::LogCapture log(l.world.log());
  l.root->AddComponent<AutoLanguage>();
  EXPECT_EQ(l.start->text, "design");
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
