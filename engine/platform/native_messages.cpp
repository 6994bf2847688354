/*
 * Hands messages from posting threads to scene objects through a mutex-guarded queue that Tick
 * empties.
 */
#include "engine/platform/native_messages.hpp"

#include <utility>

#include "engine/core/world.hpp"

namespace engine {

void NativeMessageQueue::Post(NativeMessage message) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(message));
}

std::vector<NativeMessage> NativeMessageQueue::TakeAll() {
  std::vector<NativeMessage> taken;
  std::lock_guard lock(mutex_);
  // Swapping keeps the lock short and leaves an empty queue for later posts.
  taken.swap(pending_);
  return taken;
}

NativeMessages::NativeMessages(World& world) : world_(world) {
  world_.Subscribe(FramePhase::Input, this, SystemOrder::NativeMessages);
}

NativeMessages::~NativeMessages() { world_.Unsubscribe(this); }

void NativeMessages::Tick(FramePhase) {
  // The lock is already released here, so a handler that posts does not deadlock; its message
  // lands in the emptied queue.
  for (NativeMessage& message : queue_->TakeAll()) {
    GameObject* target = world_.Find(message.target);
    if (!target) {
      world_.log().EngineWarning("native message " + message.name + ": no active object named \"" +
                                 message.target + "\"");
      continue;
    }
    MessageArg arg;
    if (message.argument) arg = std::move(*message.argument);
    target->SendMessage(message.name, arg);
  }
}

}  // namespace engine
