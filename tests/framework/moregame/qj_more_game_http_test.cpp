// Cross-promotion against a real HTTP server on the loopback interface: the manifest and the
// GIFs travel through the real transport, and every kind of bad download leaves the cache
// without the file until the right one arrives.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/net/web_client.hpp"
#include "framework/moregame/qj_more_game.hpp"
#include "tests/engine/net/loopback_http_server.hpp"
#include "tests/engine/testing/frames_until.hpp"
#include "tests/framework/moregame/more_game_test_world.hpp"

namespace {

using moregame_test::MakePromoted;
using moregame_test::Manifest;
using moregame_test::Promoted;

class QJMoreGameHttpTest : public ::testing::Test {
 protected:
  // Frames until the condition holds; real transfers move on between frames.
  bool Until(const std::function<bool()>& condition) { return engine::testing::FramesUntil(driver_.world(), condition); }
  bool Cached(const std::string& id) {
    return std::filesystem::exists(QJMoreGame::Instance()->MoreGamePath() + id + ".gif");
  }

  engine::testing::LoopbackHttpServer server_;
  engine::testing::Driver driver_;
  engine::LogCapture log_{driver_.world().log()};
};

TEST_F(QJMoreGameHttpTest, OnlyTheRightFileReachesTheCache) {
  const Promoted good = MakePromoted("good", 1), bad = MakePromoted("bad", 2);
  server_.RouteBody("/promo/manifest.json", Manifest({good, bad}));
  server_.RouteBody("/promo/good/good.gif", engine::ToText(good.gif));
  QJMoreGame& service = *QJMoreGame::Instance();
  service.Fetch("self", server_.Url("/promo"));
  ASSERT_TRUE(Until([&] { return Cached("good"); }));

  const std::string path = "/promo/bad/bad.gif";
  struct Attempt {
    const char* name;
    std::function<void()> route;
    const char* logged;
  } attempts[] = {
      {"404", [&] { server_.RouteBody(path, "<html>not here</html>", 404, "Not Found"); }, "HTTP status 404"},
      {"redirect to file:", [&] { server_.RouteRedirect(path, "file:///etc/passwd"); }, "moregame gif获取失败:"},
      {"oversize", [&] { server_.RouteBody(path, std::string(QJMoreGame::kGifMaxBytes + 1, 'x')); },
       "the body is larger than"},
      {"cut", [&] { server_.RouteCut(path, engine::ToText(bad.gif).substr(0, 20), bad.gif.size()); },
       "moregame gif获取失败:"},
      {"hash mismatch", [&] { server_.RouteBody(path, engine::ToText(good.gif)); }, "the file's MD5"},
  };
  for (const Attempt& a : attempts) {
    SCOPED_TRACE(a.name);
    a.route();
    log_.Clear();
    // The first try, or the retry after the shared delay.
    driver_.Advance(static_cast<float>(service.mNextReloadTime));
    ASSERT_TRUE(Until([&] { return log_.Contains("moregame gif获取失败:"); }));
    EXPECT_TRUE(log_.Contains(a.logged));
    EXPECT_FALSE(Cached("bad"));
    EXPECT_FALSE(service.mMoreGameList[1].Completed);
  }
  server_.RouteBody(path, engine::ToText(bad.gif));
  driver_.Advance(static_cast<float>(service.mNextReloadTime));
  ASSERT_TRUE(Until([&] { return service.mCurrentState == QJMoreGame::MoreGameState::fetchsucceed; }));
  EXPECT_TRUE(Cached("bad"));
  for (const std::string& target : server_.requested())
    EXPECT_NE(target.find('?'), std::string::npos) << "every request carries the cache-buster: " << target;
}

}  // namespace
