#pragma once
// One cross-promotion tile: the game's GIF playing in "GifPlay", its texts in "Name",
// "Title" and "PlayText", and a click on the tile or on "Play" opening the game's address.
// There is at most one (LastMoreGameView); it registers on creation and is forgotten when
// destroyed.
#include <string>

#include "engine/core/component.hpp"

class QJMoreGameView : public engine::Component {
 public:
  // The tile that exists, or null.
  static QJMoreGameView* LastMoreGameView();

  std::string mUrl;
  std::string mMoregameName;

  // `gifPath` is the cached file, below the persistent-data folder.
  void SetInformation(const std::string& gifPath, const std::string& name, const std::string& title,
                      const std::string& buttonText, const std::string& url);
  void OnClick();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
