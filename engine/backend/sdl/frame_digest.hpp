#pragma once
// A digest of everything a frame paints: the background, the world items and the interface
// items with the content their widgets show (a text's string, layout and outline; an image's
// sprite, fill and aspect). Two frames with the same digest paint the same pixels, so the
// window can leave an unchanged frame on the screen instead of drawing it again.
#include <cstdint>
#include <vector>

#include "engine/backend/sdl/world_draw_list.hpp"
#include "engine/ui/ui_draw_list.hpp"

namespace engine {

std::uint64_t DigestFrame(const WorldDrawList& world, const std::vector<UiDrawItem>& ui);

}  // namespace engine
