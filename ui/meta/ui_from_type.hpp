#pragma once
// Where the equipment and skill screens were opened from: the home screen or a level's save
// point. A screen opened in a level leads back to the level when it closes.
enum class UIFromType { Home = 0, Level = 1 };
