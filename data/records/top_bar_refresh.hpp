#pragma once
// What the records ask of the top bar when a value it shows changes (the bar's own update
// operations). The top bar is a screen of the home and level scenes; while it exists it
// registers itself with RecordUtil::SetTopBar, and while none is registered, or after the
// registered one was destroyed, every call does nothing.

class TopBarRefresh {
 public:
  virtual ~TopBarRefresh() = default;

  virtual void UpdateGold() {}
  virtual void UpdateDiamond() {}
  virtual void UpdateEnergy() {}
  virtual void UpdateExp() {}
  virtual void UpdatePlayerLevel() {}
};
