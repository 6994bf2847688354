#pragma once
// The views the camera manager switches between.
enum class CameraMode {
  Normal = 0,
  Fight = 1,
  WorldFight = 2,
  Dead = 3,
  HomeRole = 4,
  SkillRole = 5,
  LevelSkill = 6,
};
