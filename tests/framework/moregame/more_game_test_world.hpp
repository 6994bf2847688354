#pragma once
// A headless world for cross-promotion: a canvas, the service, GIF files made in memory and
// their manifest entries.
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/testing/driver.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/moregame/qj_more_game.hpp"
#include "framework/utils/crypt_utils.hpp"
#include "tests/engine/media/gif_fixture.hpp"

namespace moregame_test {

// A promoted game: its GIF and the manifest entry that describes it.
struct Promoted {
  std::string id;
  engine::Bytes gif;
  std::string url;
  std::string hash() const { return CryptUtils::Md5(gif); }
  std::string Entry() const {
    return "\"" + id + "\": {\"open\": \"true\", \"name\": \"" + id + " name\", \"name-chinese\": \"" + id +
           " 名字\", \"title\": \"" + id + " title\", \"play\": \"Play\", \"gif-hash\": \"" + hash() +
           "\", \"gif\": \"" + id + ".gif\", \"url\": \"" + url + "\"}";
  }
};

inline Promoted MakePromoted(const std::string& id, int colour) {
  return {id,
          engine::testing::MakeGif(4, 4, {{.colour = colour, .delayCentiseconds = 10}, {.colour = 3, .delayCentiseconds = 10}}),
          "https://" + id + ".test/store"};
}

inline std::string Manifest(const std::vector<Promoted>& games) {
  std::string text = "{";
  for (std::size_t i = 0; i < games.size(); ++i) text += (i ? ", " : "") + games[i].Entry();
  return text + "}";
}

inline engine::Transform* MakeCanvas(engine::World& world) {
  engine::GameObject* canvas = world.CreateGameObject<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  return canvas->transform();
}

}  // namespace moregame_test
