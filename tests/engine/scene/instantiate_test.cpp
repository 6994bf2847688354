/*
 * Builds object trees from JSON templates held in memory and checks the live result: names, rects,
 * components, nesting, placement and wake order. Templates reach Instantiate by path through the
 * `files` map of TemplateWorld, as parsed JSON, or as a live object to clone. Faults are observed
 * in two ways, by the returned pointer and by a LogCapture that has to exist before the call it
 * watches. The Probe components record what they saw in Awake, which is how the tests tell that
 * fields were loaded before anything woke.
 */
#include "engine/scene/instantiate.hpp"

#include <gtest/gtest.h>

#include "engine/scene/save_template.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/engine/scene/scene_test_support.hpp"

namespace engine::test {
namespace {

// Keeps the order in which the components sit on the object, so a comparison checks their order as
// well as their values.
std::vector<float> Speeds(const GameObject& o) {
  std::vector<float> out;
  for (Probe* p : o.GetComponents<Probe>()) out.push_back(p->speed);
  return out;
}

// Gives null for an object with a plain transform, which is how the tests tell the two kinds
// apart.
RectTransform* Rect(const GameObject* o) { return dynamic_cast<RectTransform*>(o->transform()); }

TEST(Instantiate, NestedTemplatesWithOverridesRoundTrip) {
  TemplateWorld tw;
  // Gem sits in Badge and Badge sits twice in Panel, so the overrides pass through two levels of
  // nesting.
  tw.files["Parts/Gem"] = json::parse(R"({"name": "Gem", "transform": {"position": [0, 1, 0]},
      "components": [{"type": "Probe", "speed": 2, "label": "gem"}]})");
  tw.files["Parts/Badge"] = json::parse(R"({"name": "Badge", "tag": "Badge", "layer": 5,
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "anchoredPosition": [1, 2],
               "sizeDelta": [40, 40]},
      "components": [{"type": "Probe", "speed": 1, "label": "badge"}],
      "children": [{"template": "Parts/Gem", "name": "Jewel", "transform": {"scale": [2, 2, 2]}}]})");
  // The first Badge overrides its name, active state and one rect field and adds a component. The
  // second overrides nothing, so it shows whether the first one's changes leaked into the shared
  // template.
  tw.files["UI/Panel"] = json::parse(R"({"name": "Panel",
      "rect": {"anchorMin": [0.1, 0.2], "anchorMax": [0.9, 0.8], "pivot": [0.5, 0], "anchoredPosition": [0, -30],
               "sizeDelta": [-20, -40], "position": [0, 0, 5], "rotation": [10, 30, 20], "scale": [1, 2, 1]},
      "components": [{"type": "Partner", "power": 7}],
      "children": [
        {"template": "Parts/Badge", "name": "BadgeA", "active": false, "rect": {"anchoredPosition": [10, 20]},
         "components": [{"type": "Probe", "speed": 5, "label": "extra"}]},
        {"template": "Parts/Badge"},
        {"name": "Plain", "transform": {"position": [3, 4, 5]}}]})");

  GameObject* panel = Instantiate(tw.world, "UI/Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name(), "Panel");
  RectTransform* pr = Rect(panel);
  ASSERT_NE(pr, nullptr);
  EXPECT_EQ(pr->anchorMin, (Vec2{0.1f, 0.2f}));
  EXPECT_EQ(pr->anchorMax, (Vec2{0.9f, 0.8f}));
  EXPECT_EQ(pr->pivot, (Vec2{0.5f, 0}));
  EXPECT_EQ(pr->anchoredPosition, (Vec2{0, -30}));
  EXPECT_EQ(pr->sizeDelta, (Vec2{-20, -40}));
  EXPECT_EQ(pr->localPosition(), (Vec3{0, 0, 5}));
  EXPECT_TRUE(Near(pr->localEulerAngles(), {10, 30, 20}));
  EXPECT_EQ(pr->localScale(), (Vec3{1, 2, 1}));
  EXPECT_EQ(panel->GetComponent<Partner>()->power, 7);

  ASSERT_EQ(panel->transform()->childCount(), 3);
  GameObject* a = panel->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(a->name(), "BadgeA") << "the nesting object's name overrides the nested root's";
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->tag(), "Badge");
  EXPECT_EQ(a->layer(), 5);
  ASSERT_NE(Rect(a), nullptr);
  EXPECT_EQ(Rect(a)->anchoredPosition, (Vec2{10, 20})) << "overridden";
  EXPECT_EQ(Rect(a)->sizeDelta, (Vec2{40, 40})) << "kept from the nested template";
  EXPECT_EQ(Rect(a)->pivot, (Vec2{0, 1}));
  EXPECT_EQ(Speeds(*a), (std::vector<float>{1, 5})) << "override components come after the nested template's";
  EXPECT_EQ(a->GetComponents<Probe>()[1]->label, "extra");

  // Overrides merge field by field: the position [0, 1, 0] comes from Gem, while the scale and the
  // name come from the entry in Badge.
  GameObject* jewel = a->transform()->Find("Jewel")->gameObject();
  EXPECT_EQ(jewel->transform()->localPosition(), (Vec3{0, 1, 0}));
  EXPECT_EQ(jewel->transform()->localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(Speeds(*jewel), (std::vector<float>{2}));

  GameObject* b = panel->transform()->GetChild(1)->gameObject();
  EXPECT_EQ(b->name(), "Badge");
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(Rect(b)->anchoredPosition, (Vec2{1, 2}));
  EXPECT_EQ(Speeds(*b), (std::vector<float>{1}));

  GameObject* plain = panel->transform()->GetChild(2)->gameObject();
  // A plain child stays plain even under a parent with a rect.
  EXPECT_EQ(Rect(plain), nullptr);
  EXPECT_EQ(plain->transform()->localPosition(), (Vec3{3, 4, 5}));

  // Saves the live tree, builds a second one from the result and saves that again. The two JSON
  // values must agree within a tolerance, since floats pass through the conversion. Both of the
  // first child's components, its template's own and the added one, appear in the saved list.
  json saved = SaveTemplate(*panel);
  EXPECT_EQ(saved["children"][0]["components"].size(), 2u);
  EXPECT_EQ(saved["children"][0]["active"], false);
  EXPECT_FALSE(saved["children"][2].contains("rect"));
  GameObject* copy = Instantiate(tw.world, saved);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(JsonNear(saved, SaveTemplate(*copy)));
  // The speed comes from Gem, two nestings down, so it shows that nested content survives the
  // round trip.
  EXPECT_EQ(Speeds(*copy->transform()->Find("BadgeA/Jewel")->gameObject()), (std::vector<float>{2}));
}

TEST(Instantiate, CycleOfNestedTemplatesIsRefused) {
  struct Case {
    const char* what;
    std::map<std::string, json> files;
  };
  // In the last case A is not part of the loop: A leads to B, B to C and C back to B. A check that
  // looked only for the starting template would miss it.
  const Case cases[] = {
      {"itself", {{"A", json::parse(R"({"children": [{"template": "A"}]})")}}},
      {"through another", {{"A", json::parse(R"({"children": [{"template": "B"}]})")},
                           {"B", json::parse(R"({"children": [{"template": "A"}]})")}}},
      {"deep below", {{"A", json::parse(R"({"children": [{"name": "x", "children": [{"template": "B"}]}]})")},
                      {"B", json::parse(R"({"children": [{"template": "C"}]})")},
                      {"C", json::parse(R"({"children": [{"template": "B"}]})")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TemplateWorld tw;
    // The world is new for each case, so an empty root list below means that this call left
    // nothing behind.
    tw.files = c.files;
    LogCapture log(tw.world.log());
    EXPECT_EQ(Instantiate(tw.world, "A"), nullptr);
    EXPECT_TRUE(log.Contains("cycle"));
    EXPECT_TRUE(tw.world.roots().empty()) << "nothing is built";
  }
}

TEST(Instantiate, SameTemplateTwiceIsNotACycle) {
  TemplateWorld tw;
  tw.files["Leaf"] = json::parse(R"({"name": "Leaf"})");
  tw.files["Mid"] = json::parse(R"({"name": "Mid", "children": [{"template": "Leaf"}]})");
  // Leaf is reached three times, once through each Mid and once directly. A check that remembered
  // each template it had met would refuse this; a cycle needs a template that contains itself.
  tw.files["Top"] = json::parse(R"({"children": [{"template": "Mid"}, {"template": "Mid"}, {"template": "Leaf"}]})");
  LogCapture log(tw.world.log());
  GameObject* top = Instantiate(tw.world, "Top");
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(top->transform()->childCount(), 3);
  EXPECT_NE(top->transform()->Find("Mid/Leaf"), nullptr);
  // The three uses of Leaf cost a single read.
  EXPECT_EQ(tw.reads["Leaf"], 1) << "parsed templates are cached";
}

TEST(Instantiate, MissingTemplatesAreLogged) {
  TemplateWorld tw;
  tw.files["UI/Holder"] =
      json::parse(R"({"name": "Holder", "children": [{"template": "Gone"}, {"name": "Stays"}]})");
  LogCapture log(tw.world.log());

  // When the requested template itself is missing there is nothing to build, so the result is
  // null. The nested case below is milder.
  EXPECT_EQ(Instantiate(tw.world, "Nope"), nullptr);
  EXPECT_TRUE(log.Contains("'Nope'"));
  EXPECT_TRUE(tw.world.roots().empty());

  GameObject* holder = Instantiate(tw.world, "UI/Holder");
  ASSERT_NE(holder, nullptr) << "a missing nested template drops only that child";
  EXPECT_EQ(holder->transform()->childCount(), 1);
  EXPECT_NE(holder->transform()->Find("Stays"), nullptr);
  // The path counts children as the file lists them. In the built tree child 0 is "Stays", because
  // the missing one took no place.
  EXPECT_TRUE(log.Contains("template 'UI/Holder' at /children/0: nested template 'Gone'"));
}

TEST(Instantiate, UnknownComponentTypeIsLeftOutAndTheRestBuilds) {
  TemplateWorld tw;
  // The unknown type stands before the Probe, so the Probe's speed shows that loading goes on past
  // it.
  tw.files["FX/Hit"] = json::parse(R"({"name": "Hit", "components": [{"type": "Sparkle"},
      {"type": "Probe", "speed": 3}], "children": [{"name": "Ring"}]})");
  LogCapture log(tw.world.log());
  GameObject* hit = Instantiate(tw.world, "FX/Hit");
  ASSERT_NE(hit, nullptr);
  // One warning and nothing else: the Probe and the child must load without messages.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(log.Contains("'Sparkle'"));
  EXPECT_TRUE(log.Contains("'FX/Hit'"));
  EXPECT_EQ(Speeds(*hit), (std::vector<float>{3}));
  EXPECT_NE(hit->transform()->Find("Ring"), nullptr);
}

TEST(Instantiate, UnreadableComponentFieldsAreLoggedAndKeepDefaults) {
  TemplateWorld tw;
  LogCapture log(tw.world.log());
  // A string where a number belongs. The component is still added, with the speed it was
  // constructed with, and the message gives its place in the JSON.
  GameObject* o = Instantiate(tw.world, json::parse(R"({"components": [{"type": "Probe", "speed": "fast"}]})"));
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(log.Contains("at /components/0: fields of 'Probe'"));
  ASSERT_NE(o->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(o->GetComponent<Probe>()->speed, 0.0f);
}

TEST(Instantiate, AwakeSeesEveryFieldOfTheTree) {
  TemplateWorld tw;
  // The Partner comes after the Probe, and another Probe sits in a child. If each component woke
  // as soon as its own fields were read, the first Probe would see neither the power 9 nor the
  // child.
  tw.files["Units/Hero"] = json::parse(R"({"name": "Hero",
      "components": [{"type": "Probe", "speed": 4}, {"type": "Partner", "power": 9}],
      "children": [{"name": "Weapon", "components": [{"type": "Probe", "speed": 1}]}]})");
  GameObject* hero = Instantiate(tw.world, "Units/Hero");
  ASSERT_NE(hero, nullptr);
  Probe* p = hero->GetComponent<Probe>();
  EXPECT_EQ(p->speedAtAwake, 4.0f);
  EXPECT_EQ(p->partnerPowerAtAwake, 9) << "a later sibling's fields are loaded before the first Awake";
  EXPECT_EQ(p->childProbesAtAwake, 1);
  EXPECT_EQ(hero->transform()->Find("Weapon")->gameObject()->GetComponent<Probe>()->speedAtAwake, 1.0f);
  // Just two entries: each Probe wakes once.
  EXPECT_EQ(tw.journal(), (Journal{"Hero:Awake", "Weapon:Awake"})) << "parents wake before children";

  // Added one by one at run time, Awake runs inside AddComponent, before any field is set.
  Probe* late = tw.world.CreateGameObject("late")->AddComponent<Probe>();
  late->speed = 4;
  // The recorded value is from before the assignment above, so it is still the default.
  EXPECT_EQ(late->speedAtAwake, 0.0f);
}

TEST(Instantiate, InactiveTemplateWakesAtActivation) {
  TemplateWorld tw;
  // The second Probe is switched off by its own flag, which is separate from the object's active
  // state.
  GameObject* o = Instantiate(tw.world, json::parse(R"({"name": "Sleeper", "active": false,
      "components": [{"type": "Probe", "speed": 6}, {"type": "Probe", "enabled": false}]})"));
  ASSERT_NE(o, nullptr);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_FALSE(o->GetComponent<Probe>()->awoke);
  // Awake was put off, not skipped: it runs now and finds the speed that was loaded while the
  // object was inactive.
  o->SetActive(true);
  EXPECT_EQ(o->GetComponent<Probe>()->speedAtAwake, 6.0f);
  // Activating the object does not enable a component that the template disabled.
  EXPECT_FALSE(o->GetComponents<Probe>()[1]->enabled());
}

TEST(Instantiate, KeepWorldDecidesHowTemplatePlacementIsRead) {
  TemplateWorld tw;
  GameObject* parent = tw.world.CreateGameObject("parent");
  // The parent is moved, turned and scaled, so reading the template as local or as world placement
  // gives different results for position, rotation and scale alike.
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalEulerAngles({0, 90, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  const json tmpl = json::parse(R"({"transform": {"position": [1, 0, 0], "rotation": [0, 0, 0]}})");

  // With false the numbers are local to the parent: x = 1 is doubled by its scale, so the object
  // stands two units from the parent, in the turned direction.
  GameObject* local = Instantiate(tw.world, tmpl, parent->transform(), false);
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->transform()->parent(), parent->transform());
  EXPECT_TRUE(Near(local->transform()->localPosition(), {1, 0, 0}));
  EXPECT_TRUE(Near(local->transform()->position(), parent->transform()->TransformPoint({1, 0, 0})));
  EXPECT_TRUE(Near(local->transform()->lossyScale(), {2, 2, 2}));

  // With true the same numbers are world placement. To keep a world scale of 1 under a parent
  // scaled by 2, the local scale has to become 0.5.
  GameObject* world = Instantiate(tw.world, tmpl, parent->transform(), true);
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->transform()->parent(), parent->transform());
  EXPECT_TRUE(Near(world->transform()->position(), {1, 0, 0}));
  EXPECT_TRUE(Near(world->transform()->lossyScale(), {1, 1, 1}));
  EXPECT_LT(Angle(world->transform()->rotation(), Quat::identity()), 0.01f);

  // Without a parent the two readings coincide.
  GameObject* root = Instantiate(tw.world, tmpl);
  EXPECT_EQ(root->transform()->parent(), nullptr);
  EXPECT_TRUE(Near(root->transform()->position(), {1, 0, 0}));
}

// A component type that no template can name; it stands for what cloning has to leave out.
class Unregistered : public Component {};

TEST(Instantiate, CloneOfALiveObject) {
  TemplateWorld tw;
  tw.files["Units/Hero"] = json::parse(R"({"name": "Hero", "tag": "Player",
      "components": [{"type": "Probe", "speed": 4}],
      "children": [{"name": "Weapon", "components": [{"type": "Probe", "speed": 1}]}]})");
  GameObject* holder = tw.world.CreateGameObject("holder");
  holder->transform()->SetLocalPosition({0, 3, 0});
  // The hero hangs under a holder at y = 3, so its local position (5, 0, 0) set below is (5, 3, 0)
  // in the world.
  GameObject* hero = Instantiate(tw.world, "Units/Hero", holder->transform());
  hero->transform()->SetLocalPosition({5, 0, 0});
  // Differs from the template's 4, so the clone shows whether the live object was copied or the
  // template was built again.
  hero->GetComponent<Probe>()->speed = 42;
  hero->AddComponent<Unregistered>();
  hero->transform()->Find("Weapon")->gameObject()->GetComponent<Probe>()->SetEnabled(false);

  LogCapture log(tw.world.log());
  // Without a parent the clone becomes a root and takes the original's world position, as its
  // local one would drop the holder's offset.
  GameObject* clone = Instantiate(tw.world, *hero);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, hero);
  EXPECT_TRUE(log.Contains("unregistered")) << "what cannot be copied is named";
  EXPECT_EQ(clone->GetComponent<Unregistered>(), nullptr);
  EXPECT_EQ(clone->name(), "Hero");
  EXPECT_EQ(clone->tag(), "Player");
  EXPECT_EQ(clone->transform()->parent(), nullptr);
  EXPECT_TRUE(Near(clone->transform()->position(), {5, 3, 0})) << "a root copy stands where the original does";
  EXPECT_EQ(clone->GetComponent<Probe>()->speedAtAwake, 42.0f) << "run-time field values are copied";
  GameObject* weapon = clone->transform()->Find("Weapon")->gameObject();
  // A component's enabled flag is copied too, also below the root.
  EXPECT_FALSE(weapon->GetComponent<Probe>()->enabled());

  GameObject* other = tw.world.CreateGameObject("other");
  other->transform()->SetLocalPosition({100, 0, 0});
  // Given a parent but no flag, the local position is kept: (5, 0, 0) under x = 100 stands at x =
  // 105.
  GameObject* local = Instantiate(tw.world, *hero, other->transform());
  EXPECT_TRUE(Near(local->transform()->localPosition(), {5, 0, 0}));
  // With the flag the world position is kept instead, so the local x becomes 5 - 100 = -95.
  GameObject* kept = Instantiate(tw.world, *hero, other->transform(), true);
  EXPECT_TRUE(Near(kept->transform()->position(), {5, 3, 0}));
}

}  // namespace
}  // namespace engine::test
