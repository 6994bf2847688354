#pragma once
// The actors' animator states that clear triggers or report their end. Such a state carries,
// in its animator controller file, the triggers it resets when entered and when left, and the
// exit message the model's relay (AnimControl) turns into OnAnimStateExit:
//
//   {"name": "Attack", "clip": "attack",
//    "clearTriggersOnEnter": [...], "clearTriggersOnExit": [...], "exitMessage": "OnFSMStateExit"}
//
// On leaving, the animator resets the exit list first, then sends the message to the model and
// its ancestors.
struct FSMListener {
  static constexpr const char* kStateExitMessage = "OnFSMStateExit";
};
