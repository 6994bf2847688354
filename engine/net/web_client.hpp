#pragma once
// The world's web fetches: `world.Get<WebClient>().Get(request, done)`. Transfers advance once
// a frame, at the start of the Routines phase, so a routine waiting on an answer resumes in
// the frame the answer came. `done` always runs later on the main thread, never inside Get,
// and exactly once unless the request is cancelled; an address that is not http or https, a
// failed transfer, a status other than 2xx or a body past the cap reach it as an error.
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/frame_system.hpp"
#include "engine/net/web_transport.hpp"

namespace engine {

class World;

class WebClient final : public FrameSystem {
 public:
  using Done = std::function<void(const WebResponse&)>;

  explicit WebClient(World& world);  // over libcurl until another transport is set
  ~WebClient() override;
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  WebRequestId Get(WebRequest request, Done done);
  void Cancel(WebRequestId id);
  std::size_t pending() const { return pending_.size(); }

  // Replaces the transport (pending requests are dropped).
  void SetTransport(std::unique_ptr<WebTransport> transport);
  WebTransport& transport() { return *transport_; }

  void Tick(FramePhase phase) override;

  // The verdict on a finished transfer.
  static WebResponse Judge(const WebRequest& request, WebTransfer transfer);

 private:
  struct Pending {
    WebRequest request;
    Done done;
  };
  World& world_;
  std::unique_ptr<WebTransport> transport_;
  std::unordered_map<WebRequestId, Pending> pending_;
  std::vector<std::pair<WebRequestId, WebResponse>> refused_;  // answered at the next tick
  WebRequestId nextId_ = 1;
};

}  // namespace engine
