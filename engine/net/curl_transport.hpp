#pragma once
// Web fetches over libcurl's multi interface, advanced without blocking from the frame loop.
// Only http and https; redirects are followed only to https and at most as often as the
// request allows; TLS peers and host names are verified; a body past the request's cap ends
// the transfer with an error.
#include <memory>
#include <unordered_map>

#include "engine/net/web_transport.hpp"

namespace engine {

class CurlTransport final : public WebTransport {
 public:
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void Start(WebRequestId id, const WebRequest& request) override;
  void Cancel(WebRequestId id) override;
  std::vector<std::pair<WebRequestId, WebTransfer>> Poll() override;

  struct Transfer;  // one request in flight (its curl handle and the body so far)

 private:
  void* multi_ = nullptr;  // CURLM*
  std::unordered_map<WebRequestId, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::pair<WebRequestId, WebTransfer>> refused_;  // failed before they started
};

}  // namespace engine
