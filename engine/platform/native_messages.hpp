#pragma once
// Messages from the phone's native side to a named scene object ("__qjapplication__",
// "callback_didHideAdWithTag", "rewarded"). The native side posts them on any thread of its
// own; the world delivers them on the main thread, in the order posted, in the Input phase of
// the next frame, so no game code ever runs on a foreign thread or in the middle of a frame.
//
//   std::shared_ptr<NativeMessageQueue> queue = world.Get<NativeMessages>().queue();  // main thread
//   queue->Post({"__qjapplication__", "callback_failedTransaction", std::nullopt});  // any thread
//
// The queue is taken on the main thread (the world itself is not for other threads) and handed
// to the posting side.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_system.hpp"

namespace engine {

class World;

struct NativeMessage {
  std::string target;                   // the object's name
  std::string name;                     // the message, the handlers' name
  std::optional<std::string> argument;  // one text, or none
};

// Shared between the threads that post and the world that takes.
class NativeMessageQueue {
 public:
  void Post(NativeMessage message);
  std::vector<NativeMessage> TakeAll();

 private:
  std::mutex mutex_;
  std::vector<NativeMessage> pending_;
};

class NativeMessages final : public FrameSystem {
 public:
  explicit NativeMessages(World& world);
  ~NativeMessages() override;
  NativeMessages(const NativeMessages&) = delete;
  NativeMessages& operator=(const NativeMessages&) = delete;

  const std::shared_ptr<NativeMessageQueue>& queue() const { return queue_; }

  // Delivers what was posted before this frame to the active objects of the target names.
  // A message for a missing object is dropped with a warning; one posted while delivering
  // waits for the next frame.
  void Tick(FramePhase phase) override;

 private:
  World& world_;
  std::shared_ptr<NativeMessageQueue> queue_ = std::make_shared<NativeMessageQueue>();
};

}  // namespace engine
