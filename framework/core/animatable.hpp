#pragma once
// Something advanced in steps by the managers' frame step.
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  virtual void AdvanceTime() = 0;
};
