#pragma once
// The key bubble a door or chest floats over itself while it is shown and closed: made by the
// panel factory under the key bar, placed over its object, destroyed with it.
#include <string>

#include "engine/core/object.hpp"
#include "framework/core/delegates.hpp"

class KeyTipsPanel;
class ZRBaseObject;

class KeyBubble {
 public:
  // Makes the bubble over `owner` showing `keyId` idle, then `createDoneCb`; with a bubble
  // already there just `createDoneCb`. Without a key bar nothing is made.
  void Create(ZRBaseObject& owner, const std::string& keyId, ED_Void createDoneCb);
  void Destroy();
  // Shows a status on the bubble, when there is one.
  void Show(const std::string& keyId, int status);
  KeyTipsPanel* panel() const { return panel_.get(); }

 private:
  engine::Handle<KeyTipsPanel> panel_;
};
