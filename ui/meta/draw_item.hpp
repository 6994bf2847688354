#pragma once
// The reward cell: one reward's picture, "X " and its amount, a frame for its rarity, and,
// when an item the player already owns was paid out in gold instead, a marker with the gold.
//
// It keeps nothing of its own and looks its children up at each call: "ico" (image) and
// "title" (text) anywhere below the cell, "rare" (its children are the frames of rarity 0, 1,
// 2, exactly one shown) and "replace" (the marker, hidden in the template) as direct children.
// The template is "UI/Prefabs/DrawItem"; panels may also carry cells in their own templates.
#include <string>

#include "data/pools/draw_data.hpp"
#include "data/records/item_type.hpp"
#include "engine/core/component.hpp"

class DrawItem : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "UI/Prefabs/DrawItem";

  // A prize-pool entry or a gacha result: a coin prize (a DrawCoinTemplate row), equipment or
  // a skill. Other kinds show no picture, the first frame and "X 1".
  void InitWithData(const DrawData& drawData);
  // A reward as a kind and an id, where gold and diamonds carry their amount as the id
  // ("120"); equipment and skills as in InitWithData.
  void InitWithDropTypeAndId(ItemType type, const std::string& id);
  // An owned prize turned into gold: the marker shows and the text reads "X " + replaceNum;
  // picture and frame stay.
  void ShowReplaceCoin(int replaceNum);

 private:
  struct Look {
    std::string picture;  // sprite path; empty: no picture
    int rarity = 0;
    int amount = 1;
  };
  static Look ItemLook(ItemType type, const std::string& id);
  static Look CurrencyLook(const char* picture, const std::string& id);
  void Show(const Look& look);
  void SetTitle(int amount);
};
