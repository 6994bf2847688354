/*
 * Feeds command lines to ParseAppOptions and checks both outcomes: the options read from a good
 * line, and the exact reason given for a refused one. Both tests go through the Parse helper,
 * which turns a list of strings into the argc and argv that a program's main receives. The
 * refusals are a table of arguments and messages, so a reworded message has to be changed there
 * too.
 */
#include "app/app_options.hpp"

#include <gtest/gtest.h>

#include "engine/platform/wall_clock.hpp"

#include <string>
#include <vector>

namespace {

// args is taken by value because argv needs writable characters. The pointers lead into these
// strings, which live until the call returns. No null pointer closes argv, so argc alone marks its
// end.
std::optional<AppOptions> Parse(std::vector<std::string> args, std::string& error) {
  std::vector<char*> argv{const_cast<char*>("gridblade")};
  for (std::string& a : args) argv.push_back(a.data());
  return ParseAppOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(AppOptions, ScriptsSeedsAndPicturesAreRead) {
  std::string error;
  // The seed is 2^64 - 1, the largest unsigned 64-bit value. The refusal table holds the next
  // number up, so the two tests pin the limit from both sides.
  std::optional<AppOptions> o = Parse({"--offscreen", "out", "--script", "play.txt", "--seed", "18446744073709551615"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->offscreenDir, "out");
  EXPECT_EQ(o->script, "play.txt");
  EXPECT_EQ(o->seed, 18446744073709551615ull);

  o = Parse({"--time", "2027-02-28T23:59:30"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->startTime, engine::TicksFromCivil({2027, 2, 28, 23, 59, 30}));

  o = Parse({"--script", "play.txt"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_FALSE(o->offscreenDir) << "a script in the window";

  // The times start one interval in, not at 0, and include the end: 0.5, 1.0, 1.5, 2.0. Multiples
  // of 0.5 are exact in binary, so comparing doubles for equality works here.
  o = Parse({"--offscreen", "out", "--every", "0.5", "--at", "2"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->PictureTimes(), (std::vector<double>{0.5, 1.0, 1.5, 2.0}));
}

TEST(AppOptions, BadOrClashingOptionsAreRefusedWithTheirReason) {
  // Some rows also fix which check speaks first. "--at -1" comes without --offscreen and must
  // still be refused for its value, and a last "--fast" is unknown, not short of a value. 2027 is
  // no leap year, so its 29 February is refused.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--offscreen", "out", "--fast"}, "unknown option --fast"},
      {{"--fast"}, "unknown option --fast"},
      {{"--fast", "1"}, "unknown option --fast"},
      {{"play.txt"}, "unknown argument play.txt"},
      {{"--script"}, "--script needs a value"},
      {{"--offscreen", "out", "--seed"}, "--seed needs a value"},
      {{"--seed", "x"}, "--seed takes a whole number from 0"},
      {{"--seed", "18446744073709551616"}, "--seed takes a whole number from 0"},
      {{"--seed", ""}, "--seed takes a whole number from 0"},
      {{"--time", "2027-02-29T10:00:00"}, "--time takes a local time as YYYY-MM-DDTHH:MM:SS"},
      {{"--time", "2027-01-05 10:00:00"}, "--time takes a local time as YYYY-MM-DDTHH:MM:SS"},
      {{"--time", "2027-01-05T10:00:00Z"}, "--time takes a local time as YYYY-MM-DDTHH:MM:SS"},
      {{"--time", "2027-01-05T24:00:00"}, "--time takes a local time as YYYY-MM-DDTHH:MM:SS"},
      {{"--time", "tomorrow"}, "--time takes a local time as YYYY-MM-DDTHH:MM:SS"},
      {{"--at", "-1"}, "--at takes a number of seconds"},
      {{"--offscreen", "o", "--every", "0"}, "--every takes a number of seconds above 0"},
      {{"--frames", "2.5"}, "--frames takes a whole number from 1"},
      {{"--offscreen", "o", "--screenshot", "x.png"}, "--screenshot is for the window; offscreen pictures go to DIR"},
      {{"--every", "1"}, "--every takes pictures offscreen only: add --offscreen DIR"},
      {{"--script", "s", "--screenshot", "x.png"},
       "--script takes its pictures with its own steps: leave out --at, --every, --frames and --screenshot"},
      {{"--offscreen", "o", "--script", "s", "--frames", "3"},
       "--script takes its pictures with its own steps: leave out --at, --every, --frames and --screenshot"},
  };
  // The trace names the row in a failure, since every row shares these lines. Each row starts with
  // an empty error, so no text can carry over from the row before.
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(message);
    std::string error;
    EXPECT_FALSE(Parse(args, error));
    EXPECT_EQ(error, message);
  }
}

}  // namespace
