/*
 * Feeds malformed JSON to the template parser and checks both the log lines and what is built in
 * spite of them. The first three tests put a template in a TemplateWorld's file map, capture the
 * world's log and then call Instantiate, so loading, parsing and building are covered together.
 * The last one calls ParseTemplate directly with its own Log, which needs no world. A wrong type
 * is expected as an Error and an unknown key as a Warning.
 */
#include "engine/scene/template_parser.hpp"

#include <gtest/gtest.h>

#include "engine/scene/instantiate.hpp"
#include "tests/engine/scene/scene_test_support.hpp"

namespace engine::test {
namespace {

TEST(TemplateShape, WrongTypesNameThePathAndPointerAndAreSkipped) {
  struct Case {
    const char* tmpl;
    const char* message;
  };
  // Messages are matched as substrings, so the first row alone pins the "template 'Bad/T'" prefix
  // and the others start at the pointer. Array elements appear in a pointer by index: the bad
  // rotation of the first child is /children/0/transform/rotation.
  const Case cases[] = {
      {R"({"name": 5})", "template 'Bad/T' at /name: expected a string"},
      {R"({"active": "yes"})", "at /active: expected true or false"},
      {R"({"layer": 1.5})", "at /layer: expected an integer"},
      {R"({"tag": null})", "at /tag: expected a string"},
      {R"({"transform": [1, 2, 3]})", "at /transform: expected an object"},
      {R"({"transform": {"position": [1, "a", 3]}})", "at /transform/position: expected [x, y, z]"},
      {R"({"transform": {"scale": [1, 2]}})", "at /transform/scale: expected [x, y, z]"},
      {R"({"rect": {"sizeDelta": [1, 2, 3]}})", "at /rect/sizeDelta: expected [x, y]"},
      {R"({"components": {"type": "Probe"}})", "at /components: expected an array"},
      {R"({"components": [{"speed": 1}]})", "at /components/0/type: expected the component's type name"},
      {R"({"components": [7]})", "at /components/0: expected a component object"},
      {R"({"components": [{"type": "Probe", "enabled": 0}]})", "at /components/0/enabled: expected true or false"},
      {R"({"children": [3]})", "at /children/0: expected an object"},
      {R"({"children": [{"template": 4}]})", "at /children/0/template: expected a string"},
      {R"({"children": [{"name": "c", "transform": {"rotation": "up"}}]})",
       "at /children/0/transform/rotation: expected [x, y, z]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpl);
    // The rows share the path Bad/T, so each gets its own world and log; a line logged for one row
    // cannot satisfy the next.
    TemplateWorld tw;
    tw.files["Bad/T"] = json::parse(c.tmpl);
    LogCapture log(tw.world.log());
    GameObject* o = Instantiate(tw.world, "Bad/T");
    EXPECT_NE(o, nullptr) << "the bad part is skipped, the object is still made";
    EXPECT_TRUE(log.Contains(c.message)) << (log.lines().empty() ? "no log" : log.lines()[0].text);
    for (const auto& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Error);
  }
}

TEST(TemplateShape, OnlyTheBadPartIsSkipped) {
  TemplateWorld tw;
  tw.files["Bad/T"] = json::parse(R"({"name": "T",
      "transform": {"position": "here", "rotation": [0, 90, 0], "scale": [3, 3, 3]},
      "components": [{"type": 1}, {"type": "Probe", "speed": 2}],
      "children": [{"name": "a"}, false, {"name": "b", "layer": "x"}]})");
  LogCapture log(tw.world.log());
  GameObject* o = Instantiate(tw.world, "Bad/T");
  ASSERT_NE(o, nullptr);
  // One error for each bad part: the position string, the component type 1, the child false and
  // the layer "x".
  EXPECT_EQ(log.lines().size(), 4u);
  EXPECT_EQ(o->transform()->localPosition(), Vec3::zero());
  EXPECT_TRUE(Near(o->transform()->localEulerAngles(), {0, 90, 0}));
  EXPECT_EQ(o->transform()->localScale(), (Vec3{3, 3, 3}));
  ASSERT_EQ(o->GetComponents<Probe>().size(), 1u);
  EXPECT_EQ(o->GetComponent<Probe>()->speed, 2.0f);
  // The false between the two children leaves no gap, so "b" is at index 1. Its bad layer costs it
  // only that field, which reads 0.
  ASSERT_EQ(o->transform()->childCount(), 2);
  EXPECT_EQ(o->transform()->GetChild(1)->gameObject()->name(), "b");
  EXPECT_EQ(o->transform()->GetChild(1)->gameObject()->layer(), 0);
}

TEST(TemplateShape, NonObjectTemplateIsRefused) {
  TemplateWorld tw;
  tw.files["Bad/T"] = json::parse("[1, 2]");
  LogCapture log(tw.world.log());
  EXPECT_EQ(Instantiate(tw.world, "Bad/T"), nullptr);
  EXPECT_TRUE(log.Contains("template 'Bad/T' at /: a template is a JSON object"));
  // A refused template must not leave a half-made object among the world's roots.
  EXPECT_TRUE(tw.world.roots().empty());
}

TEST(TemplateShape, UnknownKeysWarnAndCommentsDoNot) {
  Log logger;
  LogCapture log(logger);
  auto node = ParseTemplate(json::parse(R"({"name": "n", "postion": [1, 2, 3], "_note": "a comment",
      "rect": {"pivot": [0, 0], "anchor": [1, 1]}, "transform": {}})"),
                            "UI/N", logger);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->name, "n");
  EXPECT_TRUE(node->rect);
  EXPECT_TRUE(log.Contains("template 'UI/N' at /postion: unknown key ignored"));
  EXPECT_TRUE(log.Contains("at /rect/anchor: unknown key ignored"));
  EXPECT_TRUE(log.Contains("at /transform: the object also has a \"rect\""));
  // The three are postion, anchor and the transform beside a rect. A warning for "_note" would
  // make a fourth.
  EXPECT_EQ(log.lines().size(), 3u);
  for (const auto& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Warning);
}

}  // namespace
}  // namespace engine::test
