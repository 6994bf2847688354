#include "combat/enemy.hpp"

#include "framework/io/data_stream.hpp"

void Enemy::Awake() {
  RegisterMessage("OnCastSkill", [this](const engine::MessageArg&) { OnCastSkill(); });
  RegisterMessage("OnCounterCheckStart", [this](const engine::MessageArg&) { OnCounterCheckStart(); });
  RegisterMessage("OnAnimStateExit", [this](const engine::MessageArg&) { OnAnimStateExit(); });
}

void Enemy::Start() { _isPlayer = false; }

void Enemy::Serialize(DataStream& writer) const {
  Role::Serialize(writer);
  WriteTail(writer);
}

void Enemy::Deserialize(DataStream& reader) {
  Role::Deserialize(reader);
  ReadTail(reader);
}

void Enemy::OnCastSkill() {}

void Enemy::OnCounterCheckStart() {}
