#pragma once
// Facings as turns: a model facing Up has yaw 0 degrees, Right 90, Down 180, Left 270.
#include <optional>
#include <string_view>

#include "data/records/face_dir.hpp"
#include "data/records/grid_pos.hpp"

// The yaw of a facing; empty for a value outside the four.
std::optional<float> FaceDirYaw(FaceDir dir);
// The facing that looks back at `dir`; empty for a value outside the four.
std::optional<FaceDir> OppositeFaceDir(FaceDir dir);
// "Up", "Down", "Left", "Right"; empty for a value outside the four.
std::string_view FaceDirName(FaceDir dir);
// One cell that way: Up (0, 1), Down (0, -1), Left (-1, 0), Right (1, 0); (0, 0) for a value
// outside the four.
GridPos FaceDirStep(FaceDir dir);
