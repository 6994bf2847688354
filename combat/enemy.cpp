#include "combat/enemy.hpp"

#include "framework/io/data_stream.hpp"

void Enemy::Serialize(DataStream& writer) const {
  Role::Serialize(writer);
  WriteTail(writer);
}

void Enemy::Deserialize(DataStream& reader) {
  Role::Deserialize(reader);
  ReadTail(reader);
}
