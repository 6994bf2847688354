#pragma once
// A transport for tests: requests wait until the test answers them, by address or in order;
// nothing touches the network.
#include <deque>
#include <string>
#include <string_view>

#include "engine/net/web_transport.hpp"

namespace engine {

class ScriptedWebTransport final : public WebTransport {
 public:
  struct Open {
    WebRequestId id;
    WebRequest request;
  };

  void Start(WebRequestId id, const WebRequest& request) override {
    open_.push_back({id, request});
    asked_.push_back(request.url);
  }
  void Cancel(WebRequestId id) override {
    std::erase_if(open_, [id](const Open& o) { return o.id == id; });
  }
  std::vector<std::pair<WebRequestId, WebTransfer>> Poll() override {
    auto out = std::move(answered_);
    answered_.clear();
    return out;
  }

  const std::deque<Open>& open() const { return open_; }
  // Every address asked for, in order.
  const std::vector<std::string>& asked() const { return asked_; }

  // Answers the oldest open request; false when none is open.
  bool Answer(WebTransfer transfer) {
    if (open_.empty()) return false;
    answered_.push_back({open_.front().id, std::move(transfer)});
    open_.pop_front();
    return true;
  }
  bool AnswerOk(std::string_view body) { return Answer(WebTransfer{200, Bytes(body.begin(), body.end()), {}}); }
  bool AnswerError(std::string error) { return Answer(WebTransfer{0, {}, std::move(error)}); }

 private:
  std::deque<Open> open_;
  std::vector<std::pair<WebRequestId, WebTransfer>> answered_;
  std::vector<std::string> asked_;
};

}  // namespace engine
