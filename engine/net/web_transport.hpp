#pragma once
// What moves the bytes of a web fetch. The real one is libcurl's multi interface; tests put
// in a scripted one. The world's WebClient polls it once a frame on the main thread.
#include <utility>
#include <vector>

#include "engine/net/web_request.hpp"

namespace engine {

class WebTransport {
 public:
  virtual ~WebTransport() = default;
  virtual void Start(WebRequestId id, const WebRequest& request) = 0;
  virtual void Cancel(WebRequestId id) = 0;
  // Advances the transfers; the ones that ended since the last call.
  virtual std::vector<std::pair<WebRequestId, WebTransfer>> Poll() = 0;
};

}  // namespace engine
