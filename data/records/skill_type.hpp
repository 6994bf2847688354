#pragma once
// The kinds of blows: the three plain attacks beat one another in a circle (Cut beats Beat,
// Beat beats Stab, Stab beats Cut), the counter beats them all and the defence is neutral.
// Skill rows carry it as their `type` number.

enum class SkillType : int {
  None = 0,
  Cut = 1,
  Beat = 2,
  Stab = 3,
  Counter = 4,
  Defense = 5,
};
