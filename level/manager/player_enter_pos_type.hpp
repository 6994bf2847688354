#pragma once
// Where a level load puts the hero.
enum class PlayerEnterPosType {
  MapDefault = 0,          // the hero's record in the level file
  MainLevelTransport = 1,  // back on the transport road it left the main level by
  Record = 2,              // the saved cell
};
