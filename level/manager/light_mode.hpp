#pragma once
// The level's two lightings: the whole world lit, or only a spot over the hero (while it lies
// fallen).
enum class LightMode {
  WorldLight = 0,
  FocusLight = 1,
};
