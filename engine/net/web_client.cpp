/*
 * Gives every fetch an id and keeps its request and callback in pending_ until an answer, a Cancel
 * or a transport swap removes it. Get either starts a transfer or queues a refusal. Tick gathers
 * both kinds of outcome into one list, passes finished transfers through Judge and then runs the
 * callbacks. An id missing from pending_ gets no callback, so erasing the entry is what cancels.
 */
#include "engine/net/web_client.hpp"

#include <cctype>

#include "engine/core/world.hpp"
#include "engine/net/curl_transport.hpp"

namespace engine {

bool IsWebAddress(std::string_view url) {
  auto startsWith = [url](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    // Only the url is lowered, so the prefixes passed in must be lower-case.
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  return (startsWith("http://") && url.size() > 7) || (startsWith("https://") && url.size() > 8);
}

WebClient::WebClient(World& world) : world_(world), transport_(std::make_unique<CurlTransport>()) {
  world_.Subscribe(FramePhase::Routines, this, SystemOrder::Web);
}

WebClient::~WebClient() { world_.Unsubscribe(this); }

WebRequestId WebClient::Get(WebRequest request, Done done) {
  const WebRequestId id = nextId_++;
  if (!IsWebAddress(request.url)) {
    refused_.push_back({id, WebResponse{false, 0, {}, "only http and https addresses are fetched"}});
    pending_[id] = Pending{std::move(request), std::move(done)};
    return id;
  }
  // Start must come before the move on the next line, which empties the request.
  transport_->Start(id, request);
  pending_[id] = Pending{std::move(request), std::move(done)};
  return id;
}

void WebClient::Cancel(WebRequestId id) {
  if (pending_.erase(id) == 0) return;
  std::erase_if(refused_, [id](const auto& entry) { return entry.first == id; });
  // A refused id also reaches this call although Start never saw it, so a transport has to accept
  // ids it does not know.
  transport_->Cancel(id);
}

void WebClient::SetTransport(std::unique_ptr<WebTransport> transport) {
  pending_.clear();
  refused_.clear();
  transport_ = std::move(transport);
}

WebResponse WebClient::Judge(const WebRequest& request, WebTransfer transfer) {
  WebResponse response;
  response.status = transfer.status;
  // The first failed test names the error: transfer, then status, then size. A body of exactly
  // maxBodyBytes passes. On failure the status is kept and the body stays empty.
  if (!transfer.error.empty()) {
    response.error = std::move(transfer.error);
  } else if (transfer.status < 200 || transfer.status > 299) {
    response.error = "HTTP status " + std::to_string(transfer.status);
  } else if (transfer.body.size() > request.maxBodyBytes) {
    response.error = "the body is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
  } else {
    response.ok = true;
    response.body = std::move(transfer.body);
  }
  return response;
}

void WebClient::Tick(FramePhase) {
  // Taking the list first means a refusal queued by a callback below waits for the next tick.
  std::vector<std::pair<WebRequestId, WebResponse>> answers = std::move(refused_);
  refused_.clear();
  if (!pending_.empty())
    for (auto& [id, transfer] : transport_->Poll()) {
      // An id with no entry was cancelled, so its late transfer is dropped.
      auto it = pending_.find(id);
      if (it != pending_.end()) answers.push_back({id, Judge(it->second.request, std::move(transfer))});
    }
  for (auto& [id, response] : answers) {
    auto it = pending_.find(id);
    if (it == pending_.end()) continue;  // cancelled by an earlier answer's callback
    // The callback is moved out and its entry erased before it runs, because it may call Get or
    // Cancel and change the map under the iterator.
    Done done = std::move(it->second.done);
    pending_.erase(it);
    if (done) done(response);
  }
}

}  // namespace engine
