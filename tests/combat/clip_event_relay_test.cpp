// Clip events on an actor's model reach the actor on its root under the relayed name, and only
// the actor the event is meant for handles it; events of the other actor's relay go nowhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/fsm_listener.hpp"
#include "engine/platform/log.hpp"
#include "engine/world/renderer.hpp"
#include "tests/combat/actor_test_world.hpp"
#include "tests/level/map_object_test_world.hpp"

namespace {

using actor_test::ActorWorld;

// A table of events and two scripted scenes check the path of a message from the model object,
// through the relay beside it, to the root. The table rows each build their own ActorWorld, send
// one event to the model and compare what the probe on the root heard with the relayed name. The
// later tests look at what the hero does with its events, let a playing clip send them in place of
// the test, and check that objects built from templates carry a relay of the right kind.
struct RelayCase {
  bool hero;
  const char* event;
  // Left empty for events that carry nothing; the derive rows pass a string, so the message is
  // sent with the kind of argument its receiver reads.
  engine::MessageArg arg;
  const char* relayed;  // null: nothing reaches the root
  // Read only when relayed is set, so the rows with a null name simply hold false here.
  bool actorHandles;    // the actor has a receiver for it
};

std::string Describe(const RelayCase& c) { return std::string(c.hero ? "hero " : "enemy ") + c.event; }

const std::vector<RelayCase>& Table() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for every caller.
  static const std::vector<RelayCase> table{
      {true, "OnAttackSound", {}, "OnPlayAttackSound", true},
      {false, "OnAttackSound", {}, "OnPlayAttackSound", false},
      {true, "OnHit", {}, "OnCastSkill", true},
      {false, "OnHit", {}, "OnCastSkill", true},
      {true, "OnDeriveStart", std::string("1002"), "OnDeriveEnter", true},
      {true, "OnDeriveEnd", std::string("1002"), "OnDeriveExit", true},
      {true, "OnInvincibleStart", {}, "OnInvincibleEnter", true},
      {true, "OnInvincibleEnd", {}, "OnInvincibleExit", true},
      {true, "OnReadyFightEnd", {}, "OnReadyFightExit", true},
      {true, "OnEndFightEnd", {}, "OnEndFightExit", true},
      {true, "OnInjureEnd", {}, "OnInjureExit", true},
      {true, "OnCounterCheckStart", {}, "OnCounterCheckEnter", true},
      {true, "OnCounterCheckEnd", {}, "OnCounterCheckExit", true},
      {false, "OnCounterCheck", {}, "OnCounterCheckStart", true},
      {true, FSMListener::kStateExitMessage, {}, "OnAnimStateExit", false},
      {false, FSMListener::kStateExitMessage, {}, "OnAnimStateExit", true},
      // Each relay knows only its own actor's events.
      {true, "OnCounterCheck", {}, nullptr, false},
      {false, "OnDeriveStart", std::string("1002"), nullptr, false},
      {false, "OnInvincibleStart", {}, nullptr, false},
      {false, "OnCounterCheckEnd", {}, nullptr, false},
  };
  return table;
}

TEST(ClipEventRelay, EveryEventReachesExactlyItsReceiver) {
  for (const RelayCase& c : Table()) {
    SCOPED_TRACE(Describe(c));
    // A new world for each row keeps the probe's list down to what this one event caused.
    ActorWorld w(c.hero);
    w.model->SendMessage(c.event, c.arg);
    // The null check has to come first, because building a std::string from a null pointer is
    // undefined.
    if (c.relayed) {
      // The whole list is compared, so a message relayed twice or along with another one fails as
      // well.
      EXPECT_EQ(w.probe->heard, std::vector<std::string>{c.relayed});
      // Asked separately because the probe hears a name even if the actor has no receiver: the
      // enemy's OnAttackSound arrives as OnPlayAttackSound, yet false is expected here.
      EXPECT_EQ(w.role->HandlesMessage(c.relayed), c.actorHandles);
    } else {
      EXPECT_TRUE(w.probe->heard.empty());
    }
  }
}

TEST(ClipEventRelay, TheReceiversOfTheHeroActOnTheirEvents) {
  ActorWorld w(true);
  // The cast is unchecked and relies on the world having been built with true, which makes the
  // role a Player.
  auto* hero = static_cast<Player*>(w.role);
  engine::LogCapture log(w.world().log());

  w.model->SendMessage("OnInvincibleStart");
  EXPECT_TRUE(hero->isInInvincible());
  w.model->SendMessage("OnInvincibleEnd");
  EXPECT_FALSE(hero->isInInvincible());

  // The flag is raised by hand so that both halves show: the start must leave it true and only the
  // end may clear it.
  hero->SetIsInCounter(true);
  w.model->SendMessage("OnCounterCheckStart");
  EXPECT_TRUE(hero->GetIsInCounter()) << "the window's start changes nothing";
  w.model->SendMessage("OnCounterCheckEnd");
  EXPECT_FALSE(hero->GetIsInCounter());

  // The two ids differ, so each log line proves that its own argument came through, not one
  // remembered from the earlier event.
  w.model->SendMessage("OnDeriveStart", std::string("1002"));
  w.model->SendMessage("OnDeriveEnd", std::string("1003"));
  EXPECT_EQ(log.Count("1002 OnDeriveStart"), 1);
  EXPECT_EQ(log.Count("1003 OnDeriveEnd"), 1);

  w.model->SendMessage("OnEndFightEnd");
  EXPECT_TRUE(w.animator->IsTriggerSet("player_Idle")) << "the weapon put away, the idle follows";
}

TEST(ClipEventRelay, ClipsPlayingOnTheModelReachTheActor) {
  ActorWorld w(false);
  w.driver.Frames(1);
  w.relay->Play("Attack");
  // Raised by hand so that the last check can see it cleared when the attack state is left.
  w.animator->SetTrigger("B");
  ASSERT_TRUE(w.driver.Advance(0.8f));
  EXPECT_EQ(w.probe->heard, (std::vector<std::string>{"OnCounterCheckStart", "OnCastSkill"}));
  // Gives up after 2 seconds, so a model that never returns to Idle fails here instead of hanging
  // the test.
  ASSERT_TRUE(w.driver.RunUntil([&] { return w.animator->IsInState("Idle"); }, 2.0f));
  // The probe's list is not cleared in between, so the first two names appear again, followed by
  // the second hit and the exit.
  EXPECT_EQ(w.probe->heard,
            (std::vector<std::string>{"OnCounterCheckStart", "OnCastSkill", "OnCastSkill", "OnAnimStateExit"}));
  EXPECT_FALSE(w.animator->IsTriggerSet("B")) << "the state's exit list is reset as it is left";
}

// The shipped templates carry the relays on the object that holds each model.
TEST(ClipEventRelay, TheShippedHeroAndEnemiesCarryTheirRelays) {
  map_object_test::TemplateWorld w;
  engine::GameObject* hero = w.Build("1_1_Player");
  ASSERT_NE(hero, nullptr);
  auto* relay = hero->GetComponentInChildren<PlayerAnimControl>(true);
  ASSERT_NE(relay, nullptr);
  EXPECT_EQ(relay->gameObject()->name(), "Swordsman");
  EXPECT_NE(relay->animator(), nullptr) << "the relay sits next to the model's animator";
  relay->gameObject()->SendMessage("OnInvincibleStart");
  EXPECT_TRUE(hero->GetComponent<Player>()->isInInvincible());

  for (const char* id : {"1_1_Enemy", "1_1_SlimBlue", "2_2_BossKnight"}) {
    SCOPED_TRACE(id);
    engine::GameObject* enemy = w.Build(id);
    ASSERT_NE(enemy, nullptr);
    int models = 0;
    for (engine::GameObject* o : map_object_test::Subtree(*enemy)) {
      if (!o->GetComponent<engine::Renderer>() || o->name() == "MiniKey") continue;
      // Only direct children of an object named Model count; the parent is tested for null before
      // its name is read.
      if (o->transform()->parent() == nullptr || o->transform()->parent()->gameObject()->name() != "Model") continue;
      ++models;
      EXPECT_NE(o->GetComponent<EnemyAnimControl>(), nullptr) << o->name();
    }
    // Without this the loop would pass for an enemy in which no object got through the filters.
    EXPECT_GT(models, 0);
  }
}

}  // namespace
