/*
 * Passes the caller's world straight to BootGame and keeps nothing itself.
 */
#include "app/boot.hpp"

#include "framework/app/boot_game.hpp"

void BootFirstScene(engine::World& world) { BootGame(world); }
