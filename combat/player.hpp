#pragma once
// The hero: a combat actor of the game layer. The level reads its cell and facing through
// the grid object it is.
#include "combat/role.hpp"

class Player : public Role {};
