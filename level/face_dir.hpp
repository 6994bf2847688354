#pragma once
// Facings as turns: a model facing Up has yaw 0 degrees, Right 90, Down 180, Left 270.
#include <optional>
#include <string_view>

#include "data/records/face_dir.hpp"

// The yaw of a facing; empty for a value outside the four.
std::optional<float> FaceDirYaw(FaceDir dir);
// The facing that looks back at `dir`; empty for a value outside the four.
std::optional<FaceDir> OppositeFaceDir(FaceDir dir);
// "Up", "Down", "Left", "Right"; empty for a value outside the four.
std::string_view FaceDirName(FaceDir dir);
