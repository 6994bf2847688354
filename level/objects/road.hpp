#pragma once
// A walkable road cell, possibly carrying a trigger (save point, transport, level exit...),
// the random-event mark, and one of its looks: plain "ground", "checkPoint" or "transport".
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "level/objects/map_object_tails.hpp"
#include "level/objects/zr_base_object.hpp"

class Road : public ZRBaseObject, public RoadTail {
 public:
  static constexpr const char* kMarkPath = "Entities/Prefabs/mark";
  static constexpr float kMarkRemoveDelay = 1.0f;

  int transportLevel = -1;  // the level the road carries the hero to; 0 or less for none
  bool isEventTrigger = false;
  engine::Handle<engine::GameObject> eventMarkGo;

  void Serialize(DataStream& writer) const override;
  void Deserialize(DataStream& reader) override;

  void AddEvent();
  // The mark plays its way out and goes a second later, whether or not the road stays shown.
  void RemoveEvent();
  // 0 or less: the plain look; a level: the transport look.
  void SetTransportLevel(int level);
  void ShowCheckPointEffect();

 private:
  void SetLook(bool ground, bool checkPoint, bool transport);
};
