#pragma once
// Facing on the grid: Up is one cell towards +y (world +z), Right one cell towards +x.
// A model facing Up has yaw 0 degrees, Right 90, Down 180, Left 270.
#include <optional>

enum class FaceDir { Up = 0, Down = 1, Left = 2, Right = 3 };

// The yaw of a facing; empty for a value outside the four.
std::optional<float> FaceDirYaw(FaceDir dir);
// The facing that looks back at `dir`; empty for a value outside the four.
std::optional<FaceDir> OppositeFaceDir(FaceDir dir);
