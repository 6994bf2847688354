#pragma once
// The cross-promotion manifest: one JSON object whose property names are game ids, each
// value an object of texts ("open", "name", "title", "play", their per-language forms such
// as "name-english", "gif-hash", "gif", "url"). Read in the order written.
//  - The entry of the game itself, and entries whose "open" is absent or false, are not
//    listed.
//  - A game id becomes a cache file name, so an id that is not made of letters, digits, "_",
//    "." and "-" (or is "." or "..", or longer than kMaxGameIdLength) is skipped with a note.
//  - Text that is not JSON or not an object, an "open" that is no boolean, or an open entry
//    without "gif-hash", "gif" or "url" stops the reading with an error; the entries read
//    before it stay.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct MoreGameInfo {
  std::string GameID;
  std::string Name;
  std::string Title;
  std::string GifLocalPath;
  std::string GifHostPath;
  std::string GifHash;
  std::string ButtonText;
  std::string URL;
  bool Completed = false;
};

struct MoreGameManifestContext {
  std::string gameID;          // the current game, never listed
  std::string host;            // ends in "/"
  std::string systemLanguage;  // the suffix of localised keys, such as "-english"
  std::string cacheFolder;     // ends in "/"
};

struct MoreGameManifest {
  std::vector<MoreGameInfo> games;
  std::vector<std::string> skipped;  // why each unsafe id was left out
  std::string error;                 // empty when the whole text was read
};

inline constexpr std::size_t kMaxGameIdLength = 64;

bool IsSafeGameId(std::string_view id);
// "http://..." and "https://..." are absolute; anything else names a file below the host's
// folder of that game.
std::string GifAddress(const MoreGameManifestContext& context, std::string_view gameID, std::string_view gif);
MoreGameManifest ParseMoreGameManifest(std::string_view text, const MoreGameManifestContext& context);
