#pragma once
// The equipment slots; the number is the key of the equipped-set dictionary.

enum class EquipType : int { Arms = 0, Helmet = 1, Armor = 2 };
