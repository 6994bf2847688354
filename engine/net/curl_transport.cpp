/*
 * Runs web requests on one libcurl multi handle that moves forward only when polled. Start
 * configures a transfer and attaches it, Collect gathers its body during a poll, and Poll hands
 * out each finished result once and frees its handle. Requests that fail during setup wait in a
 * separate list and come out of the next Poll, so callers learn of success and failure in the same
 * way.
 */
#include "engine/net/curl_transport.hpp"

#include <curl/curl.h>

#include <mutex>
#include <string>

namespace engine {

// libcurl keeps raw pointers to this object and to errorText, so it must stay at one address until
// its easy handle is cleaned up; the map therefore holds it by unique_ptr.
struct CurlTransport::Transfer {
  CURL* easy = nullptr;
  std::size_t cap = 0;
  Bytes body;
  bool overflow = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<CurlTransport::Transfer*>(user);
  const std::size_t n = size * count;
  // The body never exceeds the cap, so the subtraction cannot wrap. With a cap of 100 and 90 bytes
  // held, a chunk of 20 exceeds the 10 left and is refused whole.
  if (n > transfer->cap - transfer->body.size()) {
    transfer->overflow = true;
    return 0;  // anything but n aborts the transfer
  }
  transfer->body.insert(transfer->body.end(), data, data + n);
  return n;
}

}  // namespace

CurlTransport::CurlTransport() {
  GlobalInit();
  multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
  // Each easy handle is detached before its cleanup, and the multi handle goes last.
  for (auto& [id, transfer] : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    curl_easy_cleanup(transfer->easy);
  }
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlTransport::Start(WebRequestId id, const WebRequest& request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->cap = request.maxBodyBytes;
  CURL* easy = multi_ ? curl_easy_init() : nullptr;
  if (!easy) {
    refused_.push_back({id, WebTransfer{0, {}, "cannot set up the transfer"}});
    return;
  }
  transfer->easy = easy;
  // libcurl copies string options, so the request need not outlive this call.
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, request.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Stops a body whose announced size is too large; Collect enforces the same cap when no size is
  // announced.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "gridblade");
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    refused_.push_back({id, WebTransfer{0, {}, "cannot start the transfer"}});
    return;
  }
  transfers_[id] = std::move(transfer);
}

void CurlTransport::Cancel(WebRequestId id) {
  // A refusal not yet polled is dropped too, so a cancelled id is not reported later. An unknown
  // id is ignored.
  std::erase_if(refused_, [id](const auto& entry) { return entry.first == id; });
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  curl_easy_cleanup(it->second->easy);
  transfers_.erase(it);
}

std::vector<std::pair<WebRequestId, WebTransfer>> CurlTransport::Poll() {
  std::vector<std::pair<WebRequestId, WebTransfer>> done = std::move(refused_);
  refused_.clear();
  if (transfers_.empty()) return done;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    // Copied out now, because the message is no longer valid once its handle is removed.
    const CURLcode code = message->data.result;
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
      if (it->second->easy != easy) continue;
      Transfer& t = *it->second;
      WebTransfer result;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
      // Tested first, since a refused chunk otherwise shows up as a plain write error. A status
      // such as 404 is no error here and keeps its body.
      if (t.overflow || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the body is larger than " + std::to_string(t.cap) + " bytes";
      } else if (code != CURLE_OK) {
        result.error = t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(code));
      }
      // A failed transfer delivers no partial body.
      if (result.error.empty()) result.body = std::move(t.body);
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      done.push_back({it->first, std::move(result)});
      // This invalidates `it` and `t`, so the search has to end here.
      transfers_.erase(it);
      break;
    }
  }
  return done;
}

}  // namespace engine
