/*
 * Answers each question about a facing with a switch that has no default, so a number cast from
 * outside the enum drops to the empty result below it.
 */
#include "level/face_dir.hpp"

std::optional<float> FaceDirYaw(FaceDir dir) {
  switch (dir) {
    case FaceDir::Up: return 0.0f;
    case FaceDir::Down: return 180.0f;
    case FaceDir::Left: return 270.0f;
    case FaceDir::Right: return 90.0f;
  }
  return std::nullopt;
}

std::optional<FaceDir> OppositeFaceDir(FaceDir dir) {
  switch (dir) {
    case FaceDir::Up: return FaceDir::Down;
    case FaceDir::Down: return FaceDir::Up;
    case FaceDir::Left: return FaceDir::Right;
    case FaceDir::Right: return FaceDir::Left;
  }
  return std::nullopt;
}

std::string_view FaceDirName(FaceDir dir) {
  switch (dir) {
    case FaceDir::Up: return "Up";
    case FaceDir::Down: return "Down";
    case FaceDir::Left: return "Left";
    case FaceDir::Right: return "Right";
  }
  // This view's data() is null, so check empty() before using it as a C string.
  return {};
}
