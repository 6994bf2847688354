#pragma once
// A web fetch as game code asks for it, and what comes back. Every request is bounded: a
// body cap (each caller picks its own), a connect and a total timeout, and at most
// `maxRedirects` redirects, each of which must lead to https.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/bytes.hpp"

namespace engine {

using WebRequestId = std::uint64_t;

struct WebRequest {
  std::string url;  // http:// or https:// only
  std::size_t maxBodyBytes = 1024 * 1024;
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 60'000;
  long maxRedirects = 3;
};

// What the transport saw: the final status and the body, or why there is none.
struct WebTransfer {
  long status = 0;
  Bytes body;
  std::string error;  // empty when the transfer itself completed
};

// The verdict the caller gets: ok only for a complete transfer with a 2xx status and a body
// within the cap.
struct WebResponse {
  bool ok = false;
  long status = 0;
  Bytes body;
  std::string error;  // why not ok
  std::string text() const { return ToText(body); }
};

// The scheme test every request passes: "http://" or "https://", letters in any case.
bool IsWebAddress(std::string_view url);

}  // namespace engine
