// The small injectable settings: language, reachability, remote switches.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/language.hpp"
#include "engine/platform/reachability.hpp"
#include "engine/platform/remote_switches.hpp"

namespace engine {
namespace {

// The encoding after a dot and the modifier after an at sign are cut off, the underscore becomes a
// hyphen, and the case is normalised, so "EN_us" gives "en-US". An empty region is dropped, as in
// "en_". Without a usable language part, as in "_US" or "12", the result falls back to "en", which
// the C and POSIX locales also give.
TEST(LanguageTest, LocaleBecomesATag) {
  struct Case {
    const char* locale;
    const char* tag;
  } cases[] = {
      {"zh_CN.UTF-8", "zh-CN"}, {"zh_TW.Big5", "zh-TW"}, {"en_US", "en-US"}, {"de", "de"},
      {"sr_RS@latin", "sr-RS"}, {"C", "en"},             {"C.UTF-8", "en"},  {"POSIX", "en"},
      {"", "en"},               {"EN_us", "en-US"},      {"_US", "en"},      {"en_", "en"},
      {"12", "en"},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.tag) << '"' << c.locale << '"';
}

// LC_ALL beats LC_MESSAGES, which beats LANG, whatever order the variables are listed in.
TEST(LanguageTest, EnvironmentFollowsTheCLibraryOrder) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* tag;
  } cases[] = {
      {{}, "en"},
      {{{"LANG", "zh_CN.UTF-8"}}, "zh-CN"},
      {{{"LANG", "zh_CN.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr-FR"},
      {{{"LANG", "zh_CN.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP"}}, "ja-JP"},
      {{{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", ""}}, "zh-CN"},  // set but empty counts as unset
  };
  for (const auto& c : cases) {
    // Returns nullopt for an absent variable but an empty string for one that is set and empty, so
    // the last row really tests the second situation.
    auto lookup = [&c](const char* name) -> std::optional<std::string> {
      auto it = c.env.find(name);
      if (it == c.env.end()) return std::nullopt;
      return it->second;
    };
    EXPECT_EQ(LanguageFromEnvironment(lookup), c.tag);
  }
}

TEST(ReachabilityTest, DesktopIsOnALocalNetwork) {
  EXPECT_EQ(kDesktopReachability, NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_STREQ(ToString(NetworkReachability::NotReachable), "NotReachable");
}

TEST(RemoteSwitchesTest, UnsetSwitchesReadTheirDefault) {
  RemoteSwitches switches;
  EXPECT_TRUE(switches.Get("show_ads", true));
  EXPECT_FALSE(switches.Get("show_ads", false));
  switches.Set("show_ads", false);
  // A stored false must win over a default of true; the default counts only while nothing is
  // stored.
  EXPECT_FALSE(switches.Get("show_ads", true));
  EXPECT_TRUE(switches.Has("show_ads"));
  switches.Unset("show_ads");
  EXPECT_TRUE(switches.Get("show_ads", true));
  switches.Set("a", true);
  switches.Clear();
  // The default is false here, so a true that survived Clear would show.
  EXPECT_FALSE(switches.Get("a", false));
}

}  // namespace
}  // namespace engine
