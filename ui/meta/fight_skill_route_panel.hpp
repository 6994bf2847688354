#pragma once
// The skill-chain display: the hero's chain of four skills ("Skill/branch01/Skill01" to
// "Skill04") and its idle skill ("Skill_S") as skill cells, with the link bars
// "Skill01_02", "Skill02_03" and "Skill03_04" between the chain cells.
//
// In a fight it follows the hero's attack chain through the event bus: the slot of the next
// skill lights up, a slot whose skill lands is punched and goes dark 0.2 s later, and the bar
// after it fills over that skill's duration on scaled game time. In the skill screen all chain
// slots stay lit and the screen refreshes the cells after each change.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "framework/core/event_mgr.hpp"

class FightSkillRoutePanel : public engine::Component {
 public:
  static constexpr const char* kPath = "UI/Prefabs/FightSkillRoutePanel";
  static constexpr int kChainSlots = 4;
  static constexpr float kPunchSeconds = 0.2f;
  static constexpr engine::Color kLit{1, 1, 1, 1};
  static constexpr engine::Color kDark{0.5f, 0.5f, 0.5f, 1};

  engine::Handle<engine::GameObject> _skillBranchA;  // "Skill/branch01"
  engine::Handle<engine::GameObject> _skillIdle;     // "Skill_S"
  engine::Handle<engine::Transform> _skillBranchA_01_02;
  engine::Handle<engine::Transform> _skillBranchA_02_03;
  engine::Handle<engine::Transform> _skillBranchA_03_04;
  bool _updateProgress = false;
  engine::Handle<engine::Transform> _curProgressTran;
  float _curTime = 0;
  float _curDuration = 0;
  int _curUseSkillIdx = -1;

  void InitUI();
  void RefreshBranchAItem();
  void RefreshIdleItem();
  void EnableAllSkillSlot();
  void DisableAllSkillSlot();
  void EnableSkillSlot(int branchIdx, int skillIdx);
  void UseSkillSlot(int branchIdx, int skillIdx);
  void RegisterListener();
  void UnRegisterListener();

  // The chain slot of position 0 to 3, or null.
  engine::GameObject* ChainSlot(int skillIdx) const;
  // The link bar after position 0 to 2, or null.
  engine::Transform* LinkBar(int skillIdx) const;

 protected:
  void Awake() override { InitUI(); }
  void Start() override;
  void Update() override;
  void OnDestroy() override { UnRegisterListener(); }

 private:
  void TintAllChainSlots(engine::Color tint);
  void ActiveSingleSlot(int skillIdx);
  void ResetAllProgress();

  EventMgr onDisableAll_;
  EventMgr onEnableSlot_;
  EventMgr onUseSlot_;
};
