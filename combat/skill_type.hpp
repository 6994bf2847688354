#pragma once
// The type of a blow or a stance. Cut beats Beat, Beat beats Stab, Stab beats Cut; Counter
// beats the four plain types; Defense and equal types are neutral.
enum class SkillType { None = 0, Cut = 1, Beat = 2, Stab = 3, Counter = 4, Defense = 5 };
