// Addresses handed to the browser: http and https only, exactly as given, recorded each time.
#include "engine/platform/url_opener.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "engine/platform/platform_recorder.hpp"

namespace engine {
namespace {

TEST(UrlOpenerTest, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  } cases[] = {
      {"https://store.example.test/app?id=1&x=2", true},
      {"http://example.test/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"https://example.test/\n; rm -rf /", false},
      {"", false},
      {"https:example.test", false},
  };
  // One world serves every case, so the handed list and the log are cleared per case while the
  // recorder keeps adding up.
  World world;
  LogCapture log(world.log());
  std::vector<std::string> handed;
  // Stands in for the browser: it keeps each address it gets and reports success, so a false from
  // Open in this test comes from the address check.
  world.Get<UrlOpener>().SetBackend([&handed](const std::string& url) {
    handed.push_back(url);
    return true;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    handed.clear();
    log.Clear();
    EXPECT_EQ(world.Get<UrlOpener>().Open(c.url), c.opened);
    // An accepted address arrives once and unchanged, query included; a refused one never reaches
    // the backend.
    EXPECT_EQ(handed, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(log.Contains("only http and https"), !c.opened);
  }
  // Two of the eight cases are opened, so refused addresses leave no record.
  EXPECT_EQ(world.Get<PlatformRecorder>().Count("OpenURL"), 2);
}

TEST(UrlOpenerTest, AHeadlessWorldRecordsTheAddressAndAFailingPlatformIsLogged) {
  World world;
  LogCapture log(world.log());
  // No backend is set yet, and Open still succeeds and records the address.
  EXPECT_TRUE(world.Get<UrlOpener>().Open("https://example.test/a"));
  ASSERT_NE(world.Get<PlatformRecorder>().Last("OpenURL"), nullptr);
  EXPECT_EQ(world.Get<PlatformRecorder>().Last("OpenURL")->args, std::vector<std::string>{"https://example.test/a"});
  world.Get<UrlOpener>().SetBackend([](const std::string&) { return false; });
  // The address is a valid one, so the false is the backend's own answer passed on.
  EXPECT_FALSE(world.Get<UrlOpener>().Open("https://example.test/b"));
  EXPECT_TRUE(log.Contains("could not open"));
}

}  // namespace
}  // namespace engine
