#pragma once
// Cross-promotion: advertises other games inside this one. Fetch(gameID, host) reads the
// manifest at host + "manifest.json?" + a cache-buster, keeps each open game's GIF in the
// cache folder (persistent data + "/QJMoreGame/"), verified once per process against the
// manifest's MD5 one file at a time on a worker thread, downloads what is missing or wrong,
// and Show() makes one tile of a cached game picked at random, whose click opens the game's
// address. Failures are retried after a delay shared by the manifest and the GIFs: 8 s,
// doubled after each failure, capped. Without a host (the setting "moreGameHost" empty)
// cross-promotion stays off, with one log line. Nothing in the game calls Fetch.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"
#include "engine/routine/routine.hpp"
#include "framework/moregame/more_game_manifest.hpp"

class QJMoreGameView;

class QJMoreGame : public engine::Component {
 public:
  enum class MoreGameState { none = 0, fetching = 1, fetchsucceed = 2, fetchfailed = 3 };
  using MoreGameInfo = ::MoreGameInfo;

  static constexpr const char* kObjectName = "__qj_moregame__";
  static constexpr const char* kTemplatePath = "Prefabs/MoreGameTemplate";
  static constexpr const char* kCacheFolder = "QJMoreGame";
  static constexpr int kFirstReloadTime = 8;
  static constexpr int kMaxReloadTime = 1024;
  static constexpr std::size_t kManifestMaxBytes = 256 * 1024;
  static constexpr std::size_t kGifMaxBytes = 8 * 1024 * 1024;

  // The world's service, made on first use as the persistent object "__qj_moregame__".
  static QJMoreGame* Instance();

  MoreGameState mCurrentState = MoreGameState::none;
  std::vector<MoreGameInfo> mMoreGameList;
  int mVerifyIndex = 0;
  int mNextReloadTime = kFirstReloadTime;
  std::string mGameID;
  std::string mHost;
  std::string mSystemLanguage;

  // Starts the one fetch; later calls do nothing. An empty host leaves the service off.
  void Fetch(const std::string& gameID, const std::string& host);
  // The same with the host of the setting "moreGameHost".
  void Fetch(const std::string& gameID);

  bool CanShow() const;
  QJMoreGameView* Show(const std::string& path, engine::Transform* parent);
  QJMoreGameView* Show(engine::Transform* parent) { return Show(kTemplatePath, parent); }
  void Hide();

  // The cache folder, made when missing; ends in "/" (empty when it cannot be placed).
  std::string MoreGamePath() const;

 private:
  engine::Routine LoadManifest();
  engine::Routine LoadGif(std::size_t index);
  void OnLoadManifest();
  void Verifyfile();
  void OnLoadGif();
  // Schedules `call` after the shared delay and doubles the delay.
  void Retry(const char* name, void (QJMoreGame::*call)());
  std::string CacheBuster() const;

  bool offLogged_ = false;
};
