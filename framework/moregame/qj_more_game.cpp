/*
 * Drives the cross-promotion service as a chain of steps, each starting the next. Fetch starts
 * LoadManifest, which fills the game list; Verifyfile then hashes the cached files one by one and
 * marks the matching ones Completed; OnLoadGif starts LoadGif for the first unmarked game and is
 * called again after each success until none is left. Failed requests re-enter the chain through
 * Retry. Show draws on the same list and needs just one Completed game, so it can work while
 * downloads are still running.
 */
#include "framework/moregame/qj_more_game.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "data/config/game_setting.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/net/web_client.hpp"
#include "engine/scene/instantiate.hpp"
#include "framework/moregame/qj_more_game_view.hpp"
#include "framework/utils/crypt_utils.hpp"
#include "framework/utils/system_language.hpp"

namespace {

// Kept in the world, so each world has its own service. Instance makes a new one whenever the
// handle is empty.
struct MoreGameServiceState {
  engine::Handle<QJMoreGame> instance;
};

// A web fetch a routine waits on: the answer lands here, whenever the routine looks.
using PendingAnswer = std::shared_ptr<std::optional<engine::WebResponse>>;

// Starts the request and returns a shared cell that stays empty until the answer arrives. The
// callback holds its own reference, so a late answer still has somewhere to land if the waiting
// routine is gone.
PendingAnswer Request(engine::World& world, std::string url, std::size_t maxBytes) {
  auto answer = std::make_shared<std::optional<engine::WebResponse>>();
  engine::WebRequest request;
  request.url = std::move(url);
  request.maxBodyBytes = maxBytes;
  world.Get<engine::WebClient>().Get(std::move(request),
                                     [answer](const engine::WebResponse& response) { *answer = response; });
  return answer;
}

}  // namespace

QJMoreGame* QJMoreGame::Instance() {
  engine::World* world = engine::World::Active();
  if (!world) return nullptr;
  MoreGameServiceState& state = world->Get<MoreGameServiceState>();
  if (!state.instance) {
    engine::GameObject* object = world->CreateGameObject(kObjectName);
    world->DontDestroyOnLoad(object);
    state.instance = object->AddComponent<QJMoreGame>();
  }
  return state.instance.get();
}

void QJMoreGame::Fetch(const std::string& gameID) { Fetch(gameID, GameSetting::Instance().moreGameHost); }

void QJMoreGame::Fetch(const std::string& gameID, const std::string& host) {
  // Refuses a failed fetch too, because the scheduled retry already owns the next attempt. The
  // state leaves none only after the host check, so a call with an empty host does not block a
  // later one with a host.
  if (mCurrentState != MoreGameState::none) return;
  if (host.empty()) {
    if (!offLogged_) world().log().Info("moregame: no manifest host is set; cross-promotion stays off");
    offLogged_ = true;
    return;
  }
  mCurrentState = MoreGameState::fetching;
  std::string language = SystemLanguageName();
  // Any language name containing "chinese" is folded into one, so the manifest keys tried are of
  // the form "name-chinese".
  if (language.find("chinese") != std::string::npos) language = "chinese";
  mSystemLanguage = "-" + language;
  mGameID = gameID;
  mHost = host.back() == '/' ? host : host + "/";
  StartRoutine(LoadManifest());
}

// 5 March 2024, 07:08:09 gives "20240305070809". Two requests within the same second get the same
// text.
std::string QJMoreGame::CacheBuster() const {
  // The local date and time as digits only, so the address needs no escaping.
  const engine::CivilTime now = engine::CivilFromTicks(world().services().wallClock->Now());
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
  return text;
}

std::string QJMoreGame::MoreGamePath() const {
  std::optional<std::filesystem::path> folder = world().resources().PersistentPath(kCacheFolder);
  if (!folder) return {};
  std::error_code error;
  std::filesystem::create_directories(*folder, error);
  if (error) world().log().Error("moregame: cannot make the cache folder: " + error.message());
  return folder->string() + "/";
}

// The current delay is used before it is doubled, so successive failures wait 8, 16, 32 and so on
// up to 1024 seconds. A success does not set it back.
void QJMoreGame::Retry(const char* name, void (QJMoreGame::*call)()) {
  Invoke(name, static_cast<float>(mNextReloadTime), [this, call] { (this->*call)(); });
  mNextReloadTime = std::min(mNextReloadTime * 2, kMaxReloadTime);
}

void QJMoreGame::OnLoadManifest() { StartRoutine(LoadManifest()); }

engine::Routine QJMoreGame::LoadManifest() {
  mMoreGameList.clear();
  PendingAnswer answer = Request(world(), mHost + "manifest.json?" + CacheBuster(), kManifestMaxBytes);
  while (!answer->has_value()) co_await engine::NextFrame();
  // Refers into the shared cell, which the local answer keeps alive for the rest of the routine.
  const engine::WebResponse& response = **answer;
  if (!response.ok) {
    world().log().Info("moregame manifest获取失败:" + response.error);
    mCurrentState = MoreGameState::fetchfailed;
    Retry("OnLoadManifest", &QJMoreGame::OnLoadManifest);
    co_return;
  }
  const MoreGameManifestContext context{mGameID, mHost, mSystemLanguage, MoreGamePath()};
  MoreGameManifest manifest = ParseMoreGameManifest(response.text(), context);
  for (const std::string& note : manifest.skipped) world().log().Warning("moregame manifest: " + note);
  mMoreGameList = std::move(manifest.games);
  if (!manifest.error.empty()) {
    // A broken manifest is not retried: the host serves the same text again.
    world().log().Error("moregame manifest unusable: " + manifest.error);
    co_return;
  }
  // The manifest itself may be long and is the host's business: only its size is logged.
  world().log().Info("moregame manifest 下载成功:" + std::to_string(response.body.size()) + " bytes");
  if (!mMoreGameList.empty()) Verifyfile();
}

// Walks the list from mVerifyIndex to the first file that exists, starts its hash and returns; the
// callback calls back in for the next. With three games and the second file missing, it hashes 0,
// steps over 1, hashes 2, then goes on to OnLoadGif. Missing or mismatching files simply stay not
// Completed, which is what makes OnLoadGif fetch them.
void QJMoreGame::Verifyfile() {
  while (mVerifyIndex < static_cast<int>(mMoreGameList.size())) {
    // Advanced before the hash starts, so the callback's call resumes at the next game instead of
    // repeating this one.
    const std::size_t index = static_cast<std::size_t>(mVerifyIndex++);
    const std::string path = mMoreGameList[index].GifLocalPath;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    // The hash may finish after the component is destroyed; the handle then yields null and the
    // chain ends there.
    engine::Handle<QJMoreGame> self(this);
    CryptUtils::Md5FromFileAsyn(path, [self, index](const std::string& hash) {
      QJMoreGame* service = self.get();
      if (!service) return;
      if (index < service->mMoreGameList.size() && hash == service->mMoreGameList[index].GifHash)
        service->mMoreGameList[index].Completed = true;
      service->Verifyfile();
    });
    return;
  }
  world().log().Info("moregame 文件验证完成 开始同步GIF");
  OnLoadGif();
}

// Looks for the first unfinished game anew on each call. After a failure the retry therefore picks
// the same game again, and the ones behind it wait until it succeeds.
void QJMoreGame::OnLoadGif() {
  auto next = std::find_if(mMoreGameList.begin(), mMoreGameList.end(), [](const MoreGameInfo& i) { return !i.Completed; });
  if (next == mMoreGameList.end()) {
    mCurrentState = MoreGameState::fetchsucceed;
    world().log().Info("moregame GIF 同步完毕!");
    return;
  }
  StartRoutine(LoadGif(static_cast<std::size_t>(next - mMoreGameList.begin())));
}

engine::Routine QJMoreGame::LoadGif(std::size_t index) {
  // A copy, because the routine is suspended for several frames and a reference into the list
  // would dangle if the list changed. The index is checked again at the end for the same reason.
  const MoreGameInfo info = mMoreGameList[index];
  PendingAnswer answer = Request(world(), info.GifHostPath + "?" + CacheBuster(), kGifMaxBytes);
  while (!answer->has_value()) co_await engine::NextFrame();
  const engine::WebResponse& response = **answer;
  // Carries the first failure through the steps below: the hash check and the write each run only
  // while it is empty, and all failures share one retry path.
  std::string failure = response.ok ? std::string() : response.error;
  if (failure.empty()) {
    // What the host sent must be the file the manifest promised: an error page or a cut
    // transfer never reaches the cache as a complete GIF. Hashed off the main thread.
    auto hash = std::make_shared<std::optional<std::string>>();
    CryptUtils::Md5Asyn(response.body, [hash](const std::string& md5) { *hash = md5; });
    while (!hash->has_value()) co_await engine::NextFrame();
    // An exact text comparison, so the letter case of the manifest's hash matters.
    if (**hash != info.GifHash) failure = "the file's MD5 " + **hash + " is not " + info.GifHash;
  }
  if (failure.empty()) {
    // Written beside the cache file and renamed over it, so a crash leaves the old file or
    // the new one, never half of one.
    const std::string relative = std::string(kCacheFolder) + "/" + info.GameID + ".gif";
    if (!world().resources().WritePersistent(relative, response.body)) failure = "cannot write " + info.GifLocalPath;
  }
  if (!failure.empty()) {
    world().log().Info("moregame gif获取失败:" + failure);
    Retry("OnLoadGif", &QJMoreGame::OnLoadGif);
    co_return;
  }
  if (index < mMoreGameList.size()) mMoreGameList[index].Completed = true;
  world().log().Info("moregame GIF 下载成功:" + info.GifLocalPath);
  OnLoadGif();
}

// False while a tile exists, which keeps Show from making a second one.
bool QJMoreGame::CanShow() const {
  if (QJMoreGameView::LastMoreGameView()) return false;
  return std::any_of(mMoreGameList.begin(), mMoreGameList.end(), [](const MoreGameInfo& i) { return i.Completed; });
}

QJMoreGameView* QJMoreGame::Show(const std::string& path, engine::Transform* parent) {
  if (!CanShow()) return nullptr;
  engine::GameObject* tile = engine::Instantiate(world(), path, parent);
  if (!tile) {
    world().log().Error("moregame: no tile template \"" + path + "\"");
    return nullptr;
  }
  auto* view = tile->AddComponent<QJMoreGameView>();
  // The pointers lead into mMoreGameList, so the list must not change before the pick is used.
  // CanShow has ensured at least one entry here.
  std::vector<const MoreGameInfo*> completed;
  for (const MoreGameInfo& info : mMoreGameList)
    if (info.Completed) completed.push_back(&info);
  const MoreGameInfo& pick = *completed[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(completed.size())))];
  view->SetInformation(pick.GifLocalPath, pick.Name, pick.Title, pick.ButtonText, pick.URL);
  return view;
}

void QJMoreGame::Hide() {
  if (QJMoreGameView* view = QJMoreGameView::LastMoreGameView()) world().Destroy(view->gameObject());
}
