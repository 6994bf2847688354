#pragma once
// Fades and gates a whole subtree: its alpha multiplies the alpha of everything below it,
// and blocksRaycasts = false lets pointer events pass through every graphic below it.
// Values combine down the hierarchy (alphas multiply, flags and) unless a group ignores
// its parent groups. interactable is carried for the game to read; the event system itself
// does not look at it (pointer events reach non-interactable objects, as on the phone).
#include "engine/core/component.hpp"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;  // read clamped to 0..1
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The values in effect here, through the enabled groups at and above this object.
  float effectiveAlpha() const;
  bool effectiveInteractable() const;
  bool effectiveBlocksRaycasts() const;
};

}  // namespace engine
