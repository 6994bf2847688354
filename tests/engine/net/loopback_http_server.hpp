/*
 * Answers HTTP requests from a background thread, looking each one up in a table of raw responses
 * that the test fills in. The constructor has the socket listening and the port known before the
 * thread starts, so a test can build URLs and connect at once. The test thread and the serving
 * thread share the routes and the log of requested targets, both under one mutex. Destruction
 * wakes the thread out of its wait and joins it before the members go away.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 at a port the system picks, serving fixed raw answers by
// path (the query is ignored), one connection at a time, each closed after its answer. For
// tests of the real web transport; nothing leaves the machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

class LoopbackHttpServer {
 public:
  LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname below reads back which it was.
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Started last, in the body: Serve uses the listener as well as the mutex, routes and log,
    // which are declared after thread_ and would not exist yet in an initializer.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    // Set before the shutdown, so that when accept fails in Serve the loop sees the flag and
    // returns instead of trying again.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // The raw bytes sent for `path`: status line, headers and body as given.
  void Route(const std::string& path, std::string raw) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(raw);
  }
  // A complete answer with the right length.
  void RouteBody(const std::string& path, const std::string& body, int status = 200,
                 const std::string& reason = "OK") {
    Route(path, "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
  }
  void RouteRedirect(const std::string& path, const std::string& location) {
    Route(path, "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  }
  // Promises `promised` bytes and sends only `body` before closing.
  void RouteCut(const std::string& path, const std::string& body, std::size_t promised) {
    Route(path, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(promised) + "\r\nConnection: close\r\n\r\n" + body);
  }

  std::vector<std::string> requested() const {
    std::lock_guard lock(mutex_);
    return requested_;
  }

 private:
  void Serve() {
    while (!stopping_) {
      int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) {
        if (stopping_) return;
        continue;
      }
      std::string request;
      char buffer[4096];
      // A request may come in several pieces, so read on until the blank line that ends the
      // headers. A peer that closes early leaves what came so far, perhaps nothing, which is then
      // logged as an empty target.
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      std::string target;
      // In "GET /ok?1 HTTP/1.1" the spaces are at 3 and 9, so the target is the 5 characters from
      // 4: "/ok?1". The log keeps the query; the route lookup drops it.
      if (auto first = request.find(' '); first != std::string::npos)
        target = request.substr(first + 1, request.find(' ', first + 1) - first - 1);
      std::string path = target.substr(0, target.find('?'));
      std::string answer;
      {
        // The answer is copied under the lock, so the slow sending below does not hold up Route or
        // requested.
        std::lock_guard lock(mutex_);
        requested_.push_back(target);
        auto it = routes_.find(path);
        answer = it != routes_.end() ? it->second
                                     : "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
      }
      std::size_t sent = 0;
      while (sent < answer.size()) {
        // A client may hang up early, for instance once a body passes its cap; MSG_NOSIGNAL turns
        // that into an error return instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
      }
      ::shutdown(client, SHUT_WR);
      // Reads until the client closes too. Closing with unread input can reset the connection and
      // lose the end of the answer.
      while (::recv(client, buffer, sizeof buffer, 0) > 0) {
      }
      ::close(client);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> routes_;
  std::vector<std::string> requested_;
};

}  // namespace engine::testing
