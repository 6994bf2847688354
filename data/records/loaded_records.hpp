#pragma once
// The player record for an operation that needs it: null, with an error line naming the
// operation, before the first LoadData of the world.
#include <string_view>

class PlayerData;

PlayerData* LoadedPlayerData(std::string_view operation);

// An error line on the game log of the active world.
void ReportRecordError(std::string_view text);
