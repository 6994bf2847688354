#pragma once
// The tutorial's steps, in order; LevelData::curGuideState holds the current one as an int.
enum class LevelGuideState {
  MoveSlide = 0,
  CheckDoor = 1,
  ShowMonster = 2,
  AttackGuide = 3,
  HitMonster = 4,
  OneMonsterKill = 5,
  MonsterAttack = 6,
  DefenceMonster = 7,
  DefenceSuccess1 = 8,
  DefenceSuccess2 = 9,
  CounterPerpare = 10,
  CounterMonster = 11,
  Finish = 12,
};
