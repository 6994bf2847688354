// Reading the cross-promotion manifest: which games are listed, with which texts and
// addresses, and where reading stops.
#include "framework/moregame/more_game_manifest.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The game's own id, the host address, the language suffix and the local folder. Host and folder
// both end in a slash here, and the expected paths below continue directly with the game's id.
const MoreGameManifestContext kChinese{"self", "https://host.test/", "-chinese", "/data/QJMoreGame/"};

// Reduces a manifest to its ids in list order, so that one comparison covers which games are
// listed and in what order.
std::vector<std::string> Ids(const MoreGameManifest& manifest) {
  std::vector<std::string> ids;
  for (const MoreGameInfo& info : manifest.games) ids.push_back(info.GameID);
  return ids;
}

// An entry that is closed, lacks "open" or is no object is passed over without an error, and
// reading goes on. "open" may be text in any case shown here or a real boolean. The order is that
// of the text, not alphabetical: zeta comes before alpha.
TEST(MoreGameManifestTest, OpenGamesOtherThanThisOneAreListedInTheOrderWritten) {
  const MoreGameManifest manifest = ParseMoreGameManifest(R"({
    "zeta":   {"open": "true",  "gif-hash": "H1", "gif": "z.gif", "url": "https://z.test/"},
    "self":   {"open": "true",  "gif-hash": "H2", "gif": "s.gif", "url": "https://s.test/"},
    "closed": {"open": "false", "gif-hash": "H3", "gif": "c.gif", "url": "https://c.test/"},
    "nokey":  {"gif-hash": "H4", "gif": "n.gif", "url": "https://n.test/"},
    "notobj": 5,
    "alpha":  {"open": "TRUE",  "gif-hash": "H5", "gif": "a.gif", "url": "https://a.test/"},
    "bool":   {"open": true,    "gif-hash": "H6", "gif": "b.gif", "url": "https://b.test/"}
  })", kChinese);
  EXPECT_TRUE(manifest.error.empty()) << manifest.error;
  EXPECT_EQ(Ids(manifest), (std::vector<std::string>{"zeta", "alpha", "bool"}));
  const MoreGameInfo& zeta = manifest.games[0];
  // The local file is named after the game's id, while the remote address keeps the manifest's own
  // file name below a folder of that id: zeta.gif here, zeta/z.gif on the host.
  EXPECT_EQ(zeta.GifLocalPath, "/data/QJMoreGame/zeta.gif");
  EXPECT_EQ(zeta.GifHostPath, "https://host.test/zeta/z.gif");
  EXPECT_EQ(zeta.GifHash, "H1");
  EXPECT_EQ(zeta.URL, "https://z.test/");
  EXPECT_FALSE(zeta.Completed);
}

TEST(MoreGameManifestTest, TextsFollowTheLanguageThenTheDefaultThenNothing) {
  const char* text = R"({"g": {"open": "true", "gif-hash": "H", "gif": "g.gif", "url": "https://g.test/",
      "name": "Name", "name-chinese": "名字", "name-english": "English name",
      "title": "Title", "play-english": "Play now"}})";
  // The suffix is appended to the key, so "-chinese" looks for "name-chinese", then "name". "play"
  // exists only as "play-english", which leaves the button text empty for the other two languages
  // instead of borrowing the English one.
  struct Case {
    const char* language;
    const char* name;
    const char* title;
    const char* play;
  } cases[] = {
      {"-chinese", "名字", "Title", ""},
      {"-english", "English name", "Title", "Play now"},
      {"-japanese", "Name", "Title", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    MoreGameManifestContext context = kChinese;
    context.systemLanguage = c.language;
    const MoreGameManifest manifest = ParseMoreGameManifest(text, context);
    ASSERT_EQ(manifest.games.size(), 1u) << manifest.error;
    EXPECT_EQ(manifest.games[0].Name, c.name);
    EXPECT_EQ(manifest.games[0].Title, c.title);
    EXPECT_EQ(manifest.games[0].ButtonText, c.play);
  }
}

// The scheme has to be complete: "httpcat.gif" merely begins with the same letters and is treated
// as a file name. Anything else, a file: address included, is appended to the host and the game's
// id, so it still leads to the host.
TEST(MoreGameManifestTest, OnlyHttpAndHttpsGifAddressesAreAbsolute) {
  struct Case {
    const char* gif;
    const char* address;
  } cases[] = {
      {"https://cdn.test/a.gif", "https://cdn.test/a.gif"},
      {"http://cdn.test/a.gif", "http://cdn.test/a.gif"},
      {"httpcat.gif", "https://host.test/g/httpcat.gif"},
      {"file:///etc/passwd", "https://host.test/g/file:///etc/passwd"},
      {"anim/a.gif", "https://host.test/g/anim/a.gif"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gif);
    EXPECT_EQ(GifAddress(kChinese, "g", c.gif), c.address);
  }
}

// The id becomes part of a local file path, so separators, "..", an empty id and non-ASCII letters
// are turned down. Such an entry is recorded in skipped and reading continues, which is why the
// sixth game is still listed.
TEST(MoreGameManifestTest, AGameIdThatIsNoSafeFileNameIsSkipped) {
  const MoreGameManifest manifest = ParseMoreGameManifest(R"({
    "../../prefs":  {"open": "true", "gif-hash": "H", "gif": "a.gif", "url": "https://a.test/"},
    "..":           {"open": "true", "gif-hash": "H", "gif": "a.gif", "url": "https://a.test/"},
    "a/b":          {"open": "true", "gif-hash": "H", "gif": "a.gif", "url": "https://a.test/"},
    "":             {"open": "true", "gif-hash": "H", "gif": "a.gif", "url": "https://a.test/"},
    "名字":          {"open": "true", "gif-hash": "H", "gif": "a.gif", "url": "https://a.test/"},
    "Good_game-2.0": {"open": "true", "gif-hash": "H", "gif": "a.gif", "url": "https://a.test/"}
  })", kChinese);
  EXPECT_TRUE(manifest.error.empty()) << manifest.error;
  EXPECT_EQ(Ids(manifest), std::vector<std::string>{"Good_game-2.0"});
  EXPECT_EQ(manifest.skipped.size(), 5u);
  // The length limit is inclusive: exactly kMaxGameIdLength characters pass, one more does not.
  EXPECT_FALSE(IsSafeGameId(std::string(kMaxGameIdLength + 1, 'a')));
  EXPECT_TRUE(IsSafeGameId(std::string(kMaxGameIdLength, 'a')));
}

// An entry that cannot be understood ends the reading with an error, unlike one that is merely
// closed. In the "yes" case a is kept, b stops the parser, and c is not listed although it is
// complete. A missing gif-hash or url in an open entry has the same effect.
TEST(MoreGameManifestTest, ReadingStopsAtABrokenEntryAndKeepsWhatCameBefore) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> listed;
  } cases[] = {
      {"not JSON", "<html>502 Bad Gateway</html>", {}},
      {"not an object", R"(["a", "b"])", {}},
      {"open is not a boolean",
       R"({"a": {"open": "true", "gif-hash": "H", "gif": "a.gif", "url": "u"}, "b": {"open": "yes"},
           "c": {"open": "true", "gif-hash": "H", "gif": "c.gif", "url": "u"}})",
       {"a"}},
      {"open is a number", R"({"b": {"open": 1}})", {}},
      {"no gif-hash", R"({"a": {"open": "true", "gif": "a.gif", "url": "u"}})", {}},
      {"no url",
       R"({"a": {"open": "true", "gif-hash": "H", "gif": "a.gif", "url": "u"}, "b": {"open": "true", "gif-hash": "H", "gif": "b.gif"}})",
       {"a"}},
      {"a gif that is not text", R"({"a": {"open": "true", "gif-hash": "H", "gif": 3, "url": "u"}})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MoreGameManifest manifest = ParseMoreGameManifest(c.text, kChinese);
    EXPECT_FALSE(manifest.error.empty());
    EXPECT_EQ(Ids(manifest), c.listed);
  }
}

}  // namespace
