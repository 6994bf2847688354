// Cross-promotion played through with a scripted web host on the manual clock: the fetch,
// the shared retry delay, the verification of the cache, the downloads, and the one tile.
#include "framework/moregame/qj_more_game.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "data/config/game_setting.hpp"
#include "engine/net/scripted_web_transport.hpp"
#include "engine/net/web_client.hpp"
#include "engine/ui/gif_player.hpp"
#include "engine/ui/image.hpp"
#include "framework/moregame/qj_more_game_view.hpp"
#include "tests/engine/testing/frames_until.hpp"
#include "tests/framework/moregame/more_game_test_world.hpp"

namespace {

using moregame_test::MakePromoted;
using moregame_test::Manifest;
using moregame_test::Promoted;
using State = QJMoreGame::MoreGameState;

// Every test starts with a fresh world whose web client talks to a scripted host, so a request
// stays open until the test answers it. The usual path is Fetch, the manifest answer, the hashing
// of cached files, then one answer per GIF request.
class QJMoreGameTest : public ::testing::Test {
 protected:
  QJMoreGameTest() {
    // The raw pointer is taken before the move, because the client owns the transport afterwards
    // and the local unique_ptr is empty. host_ is therefore a borrowed pointer and must not be
    // deleted here.
    auto transport = std::make_unique<engine::ScriptedWebTransport>();
    host_ = transport.get();
    world().Get<engine::WebClient>().SetTransport(std::move(transport));
    canvas_ = moregame_test::MakeCanvas(world());
  }

  engine::World& world() { return driver_.world(); }
  QJMoreGame& service() { return *QJMoreGame::Instance(); }
  // No separator is added, so MoreGamePath() has to end in one. The result must also name the same
  // file as the relative path used in WriteCache, or the cache tests would look in the wrong
  // place.
  std::string CachePath(const std::string& id) { return service().MoreGamePath() + id + ".gif"; }
  std::string ReadCache(const std::string& id) {
    std::ifstream in(CachePath(id), std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("<none>");
  }
  // The helper returns void because ASSERT_TRUE needs that. A failure leaves the helper but not
  // the test that called it; the same goes for RunToSuccess.
  void WriteCache(const std::string& id, const engine::Bytes& bytes) {
    ASSERT_TRUE(world().resources().WritePersistent("QJMoreGame/" + id + ".gif", bytes));
  }

  // Frames until the condition holds; hashes run on a worker thread meanwhile.
  bool Settle(const std::function<bool()>& condition) { return engine::testing::FramesUntil(world(), condition); }
  // Frames until the host has a request open.
  bool AwaitRequest() {
    return Settle([this] { return !host_->open().empty(); });
  }
  // With no open request this gives an empty string, so a comparison fails with a message instead
  // of front() being called on an empty list.
  std::string OpenAddress() { return host_->open().empty() ? "" : host_->open().front().request.url; }
  void AnswerGif(const Promoted& game) { host_->AnswerOk(engine::ToText(game.gif)); }

  // Answers the manifest, then each GIF request with its own file, until the service is done.
  void RunToSuccess(const std::vector<Promoted>& games) {
    service().Fetch("self", "https://host.test/");
    ASSERT_TRUE(AwaitRequest());
    host_->AnswerOk(Manifest(games));
    while (service().mCurrentState != State::fetchsucceed) {
      // Two outcomes end the wait: another GIF request, or success. Waiting for a request alone
      // would fail after the last GIF, since nothing is asked after it.
      ASSERT_TRUE(Settle([this] { return !host_->open().empty() || service().mCurrentState == State::fetchsucceed; }));
      if (host_->open().empty()) break;
      const std::string url = OpenAddress();
      // GIF requests are matched by the id and the slash behind it, so an id such as "alpha"
      // cannot also match a folder named "alpha2". Requests may then come in any order, and files
      // already cached are simply never asked for.
      auto game = std::find_if(games.begin(), games.end(),
                               [&](const Promoted& g) { return url.starts_with("https://host.test/" + g.id + "/"); });
      ASSERT_NE(game, games.end()) << url;
      AnswerGif(*game);
    }
  }

  // The order of these members matters: log_ is built from world(), which reads driver_, and
  // members are initialised in the order they are declared.
  engine::testing::Driver driver_;
  engine::LogCapture log_{world().log()};
  engine::ScriptedWebTransport* host_ = nullptr;
  engine::Transform* canvas_ = nullptr;
};

// The second Instance() call must return the object the first one gave. The 8 checked here is the
// wait in seconds that the first failure will use.
TEST_F(QJMoreGameTest, TheServiceLivesOnItsOwnPersistentObject) {
  QJMoreGame* first = QJMoreGame::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "__qj_moregame__");
  EXPECT_TRUE(first->gameObject()->persistent());
  EXPECT_EQ(QJMoreGame::Instance(), first);
  EXPECT_EQ(first->mCurrentState, State::none);
  EXPECT_EQ(first->mNextReloadTime, 8);
}

// Both spellings of the host must lead to the same manifest address, with exactly one slash before
// the file name. The second Fetch, with another id and host, must change nothing once the first
// has started.
TEST_F(QJMoreGameTest, FetchStartsOnceAndTheHostGetsItsSlash) {
  struct Case {
    const char* host;
    const char* manifest;
  } cases[] = {
      {"https://host.test/promo", "https://host.test/promo/manifest.json?20240601120000"},
      {"https://host.test/promo/", "https://host.test/promo/manifest.json?20240601120000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    // A started service ignores later Fetch calls, so each row needs its own world and, with it,
    // an unstarted service.
    engine::testing::Driver driver;
    auto transport = std::make_unique<engine::ScriptedWebTransport>();
    engine::ScriptedWebTransport* host = transport.get();
    driver.world().Get<engine::WebClient>().SetTransport(std::move(transport));
    QJMoreGame::Instance()->Fetch("self", c.host);
    QJMoreGame::Instance()->Fetch("other", "https://elsewhere.test/");
    driver.Frames(2);
    // Comparing the whole list checks the address and also that the second Fetch sent no request
    // to the other host.
    EXPECT_EQ(host->asked(), std::vector<std::string>{c.manifest});
    EXPECT_EQ(QJMoreGame::Instance()->mCurrentState, State::fetching);
    EXPECT_EQ(QJMoreGame::Instance()->mGameID, "self");
    EXPECT_EQ(QJMoreGame::Instance()->mSystemLanguage, "-chinese");
  }
}

// A left-out host and an empty one are treated alike: the state stays none and nothing is asked.
// The count of 1 covers both calls, so the message is not repeated for the second.
TEST_F(QJMoreGameTest, WithoutAHostCrossPromotionStaysOffWithOneLine) {
  service().Fetch("self");
  service().Fetch("self", "");
  // A minute is well past the first retry delay of 8 s, so a retry scheduled by mistake would show
  // up in asked().
  driver_.Advance(60);
  EXPECT_EQ(service().mCurrentState, State::none);
  EXPECT_TRUE(host_->asked().empty());
  EXPECT_EQ(log_.Count("moregame: no manifest host is set; cross-promotion stays off"), 1);
}

TEST_F(QJMoreGameTest, TheSettingNamesTheHost) {
  GameSetting setting;
  setting.moreGameHost = "https://setting.test/promo";
  // The setting is put in place before Fetch, which falls back on it when no host is passed. It
  // has no final slash, so the slash is added on this route too.
  GameSetting::SetInstance(setting);
  service().Fetch("self");
  driver_.Frames(1);
  ASSERT_EQ(host_->asked().size(), 1u);
  EXPECT_TRUE(host_->asked()[0].starts_with("https://setting.test/promo/manifest.json?"));
}

// Manifest and GIF failures share one delay, and a manifest that arrives in between does not set
// it back to 8. Each round checks just before and just after the delay: for the first, nothing is
// open after 7.9 s more, and one request is open 0.2 s later.
TEST_F(QJMoreGameTest, OneDelayServesEveryFailureDoublingEachTime) {
  const Promoted a = MakePromoted("alpha", 1);
  service().Fetch("self", "https://host.test/");
  ASSERT_TRUE(AwaitRequest());
  host_->AnswerError("Could not resolve host: host.test");
  // Manifest failure, then two GIF failures: 8, 16 and 32 s in the order they happen.
  struct Failure {
    float wait;
    const char* what;
  } failures[] = {{8, "manifest.json?"}, {16, "alpha/alpha.gif?"}, {32, "alpha/alpha.gif?"}};
  bool manifestAnswered = false;
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.what);
    driver_.Frames(2);
    EXPECT_EQ(service().mCurrentState, State::fetchfailed);
    EXPECT_TRUE(host_->open().empty());
    driver_.Advance(f.wait - 0.1f);
    EXPECT_TRUE(host_->open().empty()) << "not before the delay";
    driver_.Advance(0.2f);
    ASSERT_EQ(host_->open().size(), 1u) << "asked again once the delay passed";
    EXPECT_NE(OpenAddress().find(f.what), std::string::npos) << OpenAddress();
    // In the first round the open request is the manifest. Answering it leads to the GIF request,
    // and that is the one failed at the end of the round.
    if (!manifestAnswered) {
      host_->AnswerOk(Manifest({a}));
      manifestAnswered = true;
      ASSERT_TRUE(AwaitRequest());
    }
    // The request of the last round stays open, so it can be answered with the right file after
    // the loop.
    if (f.wait < 32) host_->AnswerError("HTTP status 503");
  }
  // Three failures have doubled the delay from 8 to 16, 32 and 64. The 64 is what a fourth failure
  // would wait.
  EXPECT_EQ(service().mNextReloadTime, 64);
  AnswerGif(a);
  ASSERT_TRUE(Settle([this] { return service().mCurrentState == State::fetchsucceed; }));
  EXPECT_EQ(log_.Count("moregame manifest获取失败:Could not resolve host: host.test"), 1);
  EXPECT_EQ(log_.Count("moregame gif获取失败:HTTP status 503"), 2);
  EXPECT_EQ(log_.Count("moregame GIF 同步完毕!"), 1);
}

// Without a limit, fourteen doublings from 8 would give 131072. The time limit passed to RunUntil
// has to be longer than the largest delay, or a round would give up before the retry.
TEST_F(QJMoreGameTest, TheDelayStopsDoublingAtItsCap) {
  service().Fetch("self", "https://host.test/");
  for (int i = 0; i < 14; ++i) {
    ASSERT_TRUE(driver_.RunUntil([this] { return !host_->open().empty(); }, 3000.0f));
    host_->AnswerError("down");
    driver_.Frames(2);
  }
  EXPECT_EQ(service().mNextReloadTime, QJMoreGame::kMaxReloadTime);
}

TEST_F(QJMoreGameTest, TheCacheIsVerifiedAndOnlyWhatIsMissingOrWrongIsDownloaded) {
  const Promoted right = MakePromoted("right", 1), wrong = MakePromoted("wrong", 2), missing = MakePromoted("missing", 0);
  WriteCache("right", right.gif);
  // The file exists under the right name but holds another GIF, so a check for existence alone
  // would wrongly accept it.
  WriteCache("wrong", MakePromoted("x", 3).gif);
  RunToSuccess({right, wrong, missing});
  std::vector<std::string> gifs;
  for (const std::string& url : host_->asked())
    if (url.find(".gif?") != std::string::npos) gifs.push_back(url);
  // The two downloads follow the order of the manifest, and "right" is absent because its cached
  // bytes already have the promised hash.
  EXPECT_EQ(gifs, (std::vector<std::string>{"https://host.test/wrong/wrong.gif?20240601120000",
                                            "https://host.test/missing/missing.gif?20240601120000"}));
  EXPECT_EQ(ReadCache("wrong"), engine::ToText(wrong.gif)) << "replaced";
  EXPECT_EQ(ReadCache("missing"), engine::ToText(missing.gif));
  // Completed must also be set for "right", which was verified in the cache and not downloaded.
  for (const auto& info : service().mMoreGameList) EXPECT_TRUE(info.Completed) << info.GameID;
  EXPECT_EQ(log_.Count("moregame 文件验证完成 开始同步GIF"), 1);
  EXPECT_EQ(log_.Count("moregame GIF 下载成功:" + CachePath("missing")), 1);
  // The objects that did the hashing must be gone once the synchronisation is over, or they would
  // pile up in the world.
  EXPECT_EQ(world().FindObjectsOfType<CryptUtils::MD5Thread>().size(), 0u);
}

TEST_F(QJMoreGameTest, AHashIsComparedExactlyCaseIncluded) {
  Promoted lower = MakePromoted("lower", 1);
  WriteCache("lower", lower.gif);
  std::string manifest = Manifest({lower});
  std::string hash = lower.hash();
  std::transform(hash.begin(), hash.end(), hash.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
  // Lowering the case keeps the length, so the new hash fits exactly over the old one. The cached
  // file itself is correct; the download request below therefore comes from the case difference
  // alone.
  manifest.replace(manifest.find(lower.hash()), hash.size(), hash);
  service().Fetch("self", "https://host.test/");
  ASSERT_TRUE(AwaitRequest());
  host_->AnswerOk(manifest);
  ASSERT_TRUE(AwaitRequest());
  EXPECT_EQ(OpenAddress(), "https://host.test/lower/lower.gif?20240601120000") << "a lower-case hash does not match";
}

// A successful HTTP status is not enough: the body is hashed, and a mismatch counts as a failed
// download. It leaves no file behind and goes through the same 8 s delay as a network error.
TEST_F(QJMoreGameTest, ADownloadThatIsNotThePromisedFileIsNeverCached) {
  const Promoted a = MakePromoted("alpha", 1);
  service().Fetch("self", "https://host.test/");
  ASSERT_TRUE(AwaitRequest());
  host_->AnswerOk(Manifest({a}));
  ASSERT_TRUE(AwaitRequest());
  host_->AnswerOk("<html>Service temporarily unavailable</html>");  // a 200 error page
  // The mismatch is known only after the hash has been worked out on its thread, so the test waits
  // for the log line and not for a fixed number of frames.
  ASSERT_TRUE(Settle([this] { return log_.Contains("moregame gif获取失败:the file's MD5"); }));
  EXPECT_EQ(ReadCache("alpha"), "<none>");
  EXPECT_FALSE(service().mMoreGameList[0].Completed);
  EXPECT_FALSE(service().CanShow());
  driver_.Advance(8.1f);
  ASSERT_EQ(host_->open().size(), 1u) << "tried again after the delay";
  AnswerGif(a);
  ASSERT_TRUE(Settle([this] { return service().mCurrentState == State::fetchsucceed; }));
  EXPECT_EQ(ReadCache("alpha"), engine::ToText(a.gif));
}

TEST_F(QJMoreGameTest, TheManifestIsNotLoggedOnlyItsLength) {
  const Promoted a = MakePromoted("alpha", 1);
  RunToSuccess({a});
  const std::string manifest = Manifest({a});
  EXPECT_EQ(log_.Count("moregame manifest 下载成功:" + std::to_string(manifest.size()) + " bytes"), 1);
  // The hash is part of the manifest text, so finding it in a log line would mean that manifest
  // content was logged.
  for (const engine::LogLine& line : log_.lines()) EXPECT_EQ(line.text.find(a.hash()), std::string::npos) << line.text;
}

TEST_F(QJMoreGameTest, ABrokenManifestKeepsItsFirstEntriesAndIsNotRetried) {
  const Promoted a = MakePromoted("alpha", 1);
  service().Fetch("self", "https://host.test/");
  ASSERT_TRUE(AwaitRequest());
  // The entry for alpha is valid, while "maybe" is not a usable value for "open". Reading stops at
  // beta, and the list keeps the one entry read before it.
  host_->AnswerOk("{" + a.Entry() + R"(, "beta": {"open": "maybe"}})");
  driver_.Advance(120);
  EXPECT_EQ(host_->asked().size(), 1u) << "no verification, no download, no retry";
  ASSERT_EQ(service().mMoreGameList.size(), 1u);
  // A manifest that cannot be used is neither a failure nor a success here: the state remains
  // fetching, so no delay is started.
  EXPECT_EQ(service().mCurrentState, State::fetching);
  EXPECT_TRUE(log_.Contains("moregame manifest unusable"));
}

// The single entry has the id passed to Fetch, and the game does not advertise itself. The list
// ends up empty, the state never reaches fetchsucceed, and Show returns null.
TEST_F(QJMoreGameTest, AManifestWithoutOtherGamesLeavesNothingToShow) {
  service().Fetch("self", "https://host.test/");
  ASSERT_TRUE(AwaitRequest());
  host_->AnswerOk(Manifest({MakePromoted("self", 1)}));
  driver_.Advance(60);
  EXPECT_EQ(service().mCurrentState, State::fetching);
  EXPECT_TRUE(service().mMoreGameList.empty());
  EXPECT_FALSE(service().CanShow());
  EXPECT_EQ(service().Show(canvas_), nullptr);
}

TEST_F(QJMoreGameTest, OneTileAtATimeShowsAGameAndItsClickOpensTheGame) {
  const Promoted a = MakePromoted("alpha", 1), b = MakePromoted("beta", 2);
  RunToSuccess({a, b});
  ASSERT_TRUE(service().CanShow());
  world().random().Script({1.0f});  // the last of the cached games
  QJMoreGameView* tile = service().Show(canvas_);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(QJMoreGameView::LastMoreGameView(), tile);
  EXPECT_FALSE(service().CanShow());
  EXPECT_EQ(service().Show(canvas_), nullptr) << "one tile at a time";
  driver_.Frames(1);
  EXPECT_EQ(driver_.Text("Canvas/MoreGameTemplate/Name"), "beta 名字");
  EXPECT_EQ(driver_.Text("Canvas/MoreGameTemplate/Title"), "beta title");
  EXPECT_EQ(driver_.Text("Canvas/MoreGameTemplate/Play/PlayText"), "Play");
  EXPECT_EQ(tile->mMoregameName, "beta 名字");

  // The GIF plays in the tile, in opaque white so its colours show as they are.
  engine::GameObject* gif = driver_.Find("Canvas/MoreGameTemplate/GifPlay");
  ASSERT_NE(gif, nullptr);
  auto* player = gif->GetComponent<engine::GifPlayer>();
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(player->frameCount(), 2);
  EXPECT_EQ(gif->GetComponent<engine::Image>()->color, engine::Color::white());
  EXPECT_EQ(gif->GetComponent<engine::Image>()->sprite()->pixels->at(0), 0) << "beta's first frame is green";
  driver_.AdvanceReal(0.15f);
  EXPECT_EQ(player->frameIndex(), 1);

  ASSERT_TRUE(driver_.Click("Canvas/MoreGameTemplate/Play"));
  ASSERT_TRUE(driver_.Click("Canvas/MoreGameTemplate"));
  // One click on the button and one on the tile give two calls. A third would mean that the click
  // on Play had also reached the tile that holds it.
  EXPECT_EQ(driver_.platform().Count("OpenURL"), 2);
  EXPECT_EQ(driver_.platform().Last("OpenURL")->args, std::vector<std::string>{b.url});

  // No frame runs between Hide and the checks, so the tile must stop counting as the current one
  // at once, and the next Show can follow directly.
  service().Hide();
  EXPECT_EQ(QJMoreGameView::LastMoreGameView(), nullptr);
  EXPECT_TRUE(service().CanShow());
  world().random().Script({0.0f});
  QJMoreGameView* next = service().Show(canvas_);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->mUrl, a.url) << "a new tile may show another game";
}

// The address is not checked while fetching: the game is still cached and its tile shown. The
// click is where a scheme other than http or https is refused.
TEST_F(QJMoreGameTest, AClickOpensOnlyWebAddresses) {
  Promoted a = MakePromoted("alpha", 1);
  a.url = "file:///etc/passwd";
  RunToSuccess({a});
  ASSERT_NE(service().Show(canvas_), nullptr);
  driver_.Frames(1);
  ASSERT_TRUE(driver_.Click("Canvas/MoreGameTemplate/Play"));
  EXPECT_EQ(driver_.platform().Count("OpenURL"), 0);
  EXPECT_TRUE(log_.Contains("only http and https addresses are opened"));
}

TEST_F(QJMoreGameTest, AnEnglishDeviceReadsTheEnglishTexts) {
  // The language is set before Fetch, which turns it into the suffix straight away; no frame or
  // answer is needed.
  world().services().language = "en-US";
  service().Fetch("self", "https://host.test/");
  EXPECT_EQ(service().mSystemLanguage, "-english");
}

}  // namespace
