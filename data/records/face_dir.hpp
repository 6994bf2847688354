#pragma once
// The four facings on the grid: Up is one cell towards +y, Right one towards +x. Saved as its
// number under "lastFaceDir".

enum class FaceDir : int { Up = 0, Down = 1, Left = 2, Right = 3 };
