#pragma once
// The map-object classes that add nothing to the record: ground tiles, water, and the
// container objects of the two grid layers.
#include "level/objects/zr_base_object.hpp"

class Ground : public ZRBaseObject {};
class Water : public ZRBaseObject {};
class GroundLayer : public ZRBaseObject {};
class GameLayer : public ZRBaseObject {};
