/*
 * Checks that AutoLanguage replaces the text of labels below its object when it wakes, using the
 * label's object name as the key. A name without a leading "@" is left alone, and a key missing
 * from the table keeps the text and logs a line.
 */
#include "framework/ui/auto_language.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {

struct LabelWorld {
  LabelWorld() {
    root = world.CreateGameObject<engine::RectTransform>("Panel");
    start = Label("@start", root);
    missing = Label("@missing", root);
    plain = Label("plain", root);
    engine::GameObject* hidden = world.CreateGameObject<engine::RectTransform>("Hidden", root->transform());
    hidden->SetActive(false);
    deep = Label("@missing2", hidden);
  }
  engine::Text* Label(const char* name, engine::GameObject* parent) {
    engine::GameObject* o = world.CreateGameObject<engine::RectTransform>(name, parent->transform());
    engine::Text* t = o->AddComponent<engine::Text>();
    // The same placeholder goes into all labels, so a text that still reads "design" was not
    // replaced.
    t->text = "design";
    return t;
  }
  engine::World world;
  engine::GameObject* root = nullptr;
  engine::Text *start = nullptr, *missing = nullptr, *plain = nullptr, *deep = nullptr;
};

TEST(AutoLanguage, LabelsItsObjectWhenItWakes) {
  LabelWorld l;
  // Capturing starts before the component is added, because the labelling and its log line happen
  // during AddComponent, without a frame.
  engine::LogCapture log(l.world.log());
  l.root->AddComponent<AutoLanguage>();
  EXPECT_EQ(l.start->text, "开始冒险") << "the string table's text for the label's name";
  EXPECT_EQ(l.missing->text, "design");
  EXPECT_EQ(l.plain->text, "design");
  EXPECT_EQ(log.Count("The String Key @missing is missing"), 1);
}

}  // namespace
