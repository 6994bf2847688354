/*
 * Walks the first-charge table once while the panel wakes: a row's reward goes into the player's
 * records and, where it has a picture, into a cell. One flag, read before the loop, decides
 * whether the records change, while the cells are filled either way. The mask then becomes the
 * close button, which plays the out state and destroys the panel after a delay in real time.
 */
#include "ui/meta/first_charge_result_panel.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/cell_reader.hpp"
#include "data/config/first_charge_template.hpp"
#include "data/records/record_util.hpp"
#include "data/records/time_util.hpp"
#include "data/records/top_bar_refresh.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/ui/panel_manager.hpp"
#include "framework/utils/qj_utils.hpp"
#include "ui/meta/draw_item.hpp"

namespace {

// Empty parts are kept: "a,,b" gives three parts with an empty one in the middle, and an empty
// text gives one empty part, so the result has at least one element.
std::vector<std::string> SplitAtComma(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    parts.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

}  // namespace

FirstChargeResultPanel* FirstChargeResultPanel::Open(engine::World& world) {
  engine::GameObject* canvas = world.Find("Canvas");
  if (!canvas) {
    world.log().Error("FirstChargeResultPanel: no Canvas to open on");
    return nullptr;
  }
  return PanelManager::Create<FirstChargeResultPanel>(kPath, canvas->transform());
}

// Callers test the result for null, so a template without the cell still lets the row be granted.
DrawItem* FirstChargeResultPanel::Cell(const char* name) {
  DrawItem* cell = QJUtils::FindComponent<DrawItem>(gameObject(), name);
  if (!cell) world().log().Warning(std::string("FirstChargeResultPanel: the template has no cell \"") + name + "\"");
  return cell;
}

void FirstChargeResultPanel::SuperOnAwake() {
  engine::Log& log = world().log();
  // Claimed already (another shop's answer came first): show the rows, grant nothing.
  const bool grant = !RecordUtil::hasFirstCharge();
  if (!grant) log.Warning("FirstChargeResultPanel: the first-charge offer is claimed already; nothing is granted");
  const auto badParam = [&log](const FirstChargeTemplate& row) {
    log.Error("FirstChargeResultPanel: row \"" + row.key + "\" has the parameter \"" + row.param +
              "\" its type cannot read; it grants nothing");
  };

  bool firstSkill = true;
  for (const FirstChargeTemplate* row : FirstChargeTemplate::Lis()) {
    switch (row->type) {
      case 1: {
        const std::vector<std::string> ids = SplitAtComma(row->param);
        // The ids are read by position as helmet, armor, arms, and a fourth is ignored. The count
        // is tested before the loop, so a short list grants none of the pieces instead of some.
        if (ids.size() < 3) {
          badParam(*row);
          break;
        }
        const struct {
          const char* cell;
          ItemType item;
          EquipType slot;
        } pieces[] = {{"DrawItem1", ItemType::Helmet, EquipType::Helmet},
                      {"DrawItem2", ItemType::Armor, EquipType::Armor},
                      {"DrawItem3", ItemType::Arms, EquipType::Arms}};
        for (int i = 0; i < 3; ++i) {
          if (grant) RecordUtil::GetNewEquip(pieces[i].slot, ids[i]);
          if (DrawItem* cell = Cell(pieces[i].cell)) cell->InitWithData(DrawData(pieces[i].item, ids[i]));
        }
        break;
      }
      case 2: {
        const std::optional<int> extra = ReadInteger(row->param);
        if (!extra) {
          badParam(*row);
          break;
        }
        if (grant) {
          // The new value is stored before the top bar is told to update, so a refresh that reads
          // the records finds it.
          RecordUtil::SetExtraEnergy(*extra);
          RecordUtil::TopBar().UpdateEnergy();
        }
        break;
      }
      case 3: {
        if (DrawItem* cell = Cell(firstSkill ? "DrawItem4" : "DrawItem5"))
          cell->InitWithData(DrawData(ItemType::Skill, row->param));
        // The flag falls even when the cell was missing, so the second skill row goes to
        // "DrawItem5" in any case; a third would fill that cell again.
        firstSkill = false;
        if (grant) RecordUtil::GetNewSkill(row->param);
        break;
      }
      case 4:
      case 5: {
        const std::optional<float> factor = ReadReal(row->param);
        if (!factor) {
          badParam(*row);
          break;
        }
        if (!grant) break;
        // Each factor is stored together with time under its own key, so the two bonuses run out
        // separately.
        if (row->type == 4) {
          RecordUtil::SetExtraDiscount(*factor);
          TimeUtil::addToOneTime(kBonusSeconds, RecordUtil::kExtraDiscountTimeKey);
        } else {
          RecordUtil::SetExtraExpRatio(*factor);
          TimeUtil::addToOneTime(kBonusSeconds, RecordUtil::kExtraExpTimeKey);
        }
        break;
      }
      default:
        break;
    }
  }
  // Set after the loop, so that a panel made later takes the path that grants nothing.
  if (grant) RecordUtil::SetHasFirstCharge();

  mAnimator = gameObject()->GetComponent<engine::Animator>();
  // Unscaled time keeps the animation running while the game's time scale is 0, in line with the
  // real-time delay before the panel is destroyed.
  if (mAnimator) mAnimator->SetUpdateMode(engine::AnimatorUpdateMode::Unscaled);
  if (engine::GameObject* mask = QJUtils::FindObjectByNameInAllChildren(gameObject(), "mask")) {
    CustomButton* button = mask->GetComponent<CustomButton>();
    if (!button) button = mask->AddComponent<CustomButton>();
    button->NeedClickScale = false;
    // A button already on the mask is reused; clearing its handlers first leaves one close call
    // for each tap.
    button->onClick.Clear();
    button->onClick += [self = engine::Handle<FirstChargeResultPanel>(this)] {
      if (self) self->OnCloseBtnClick();
    };
  }
}

void FirstChargeResultPanel::OnCloseBtnClick() {
  if (closing_) return;
  // Never set back: a second tap would restart the out state and start a second routine to destroy
  // the panel.
  closing_ = true;
  if (mAnimator) mAnimator->Play(kOutState);
  StartRoutine(GameHelper::DelayRealToInvokeDo(
      [self = engine::Handle<FirstChargeResultPanel>(this)] {
        if (self) self->DirectDestroy();
      },
      kCloseSeconds));
}
