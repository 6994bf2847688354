// The world's web fetches: only http and https go out, every answer arrives in a later frame
// on the main thread, and anything but a complete 2xx answer within the cap is an error.
#include "engine/net/web_client.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.hpp"
#include "engine/net/scripted_web_transport.hpp"

namespace engine {
namespace {

class WebClientTest : public ::testing::Test {
 protected:
  WebClientTest() {
    auto transport = std::make_unique<ScriptedWebTransport>();
    // The raw pointer is taken before the move hands ownership to the client; the tests use it to
    // see what was asked and to script answers.
    transport_ = transport.get();
    client().SetTransport(std::move(transport));
  }
  WebClient& client() { return world_.Get<WebClient>(); }

  // Fetches `url` and returns what came back after one frame (empty when nothing did).
  std::optional<WebResponse> Fetch(const WebRequest& request) {
    std::optional<WebResponse> answer;
    client().Get(request, [&answer](const WebResponse& r) { answer = r; });
    EXPECT_FALSE(answer.has_value()) << "never answered inside Get";
    return answer;
  }

  World world_;
  ScriptedWebTransport* transport_ = nullptr;
};

// The scheme is matched whatever its case, but has to be exactly http or https: "httpx" is
// refused, and so are an address with no host and one with a leading space. A refused address
// still gets its answer, an error, and no sooner than a sent one would.
TEST_F(WebClientTest, OnlyHttpAndHttpsAddressesReachTheTransport) {
  struct Case {
    const char* url;
    bool sent;
  } cases[] = {
      {"http://example.test/manifest.json", true}, {"https://example.test/a.gif", true},
      {"HTTPS://example.test/a.gif", true},        {"file:///etc/passwd", false},
      {"ftp://example.test/a.gif", false},         {"javascript:alert(1)", false},
      {"httpx://example.test/", false},            {"https://", false},
      {"", false},                                 {" https://example.test/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::optional<WebResponse> answer;
    // The list of asked requests grows over the whole table, so each case counts only what it
    // added.
    const std::size_t before = transport_->asked().size();
    client().Get({c.url}, [&answer](const WebResponse& r) { answer = r; });
    EXPECT_EQ(transport_->asked().size() - before, c.sent ? 1u : 0u);
    EXPECT_FALSE(answer.has_value());
    // Only a sent request needs a scripted answer; for a refused one the frame alone has to
    // deliver the error.
    if (c.sent) transport_->AnswerOk("fine");
    world_.Frame();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->ok, c.sent) << answer->error;
  }
}

TEST_F(WebClientTest, OnlyACompleteTwoHundredAnswerWithinTheCapIsOk) {
  struct Case {
    const char* name;
    // Status, body and transport error, in that order. An error text wins over the status, so a
    // 200 with "Connection reset" fails with that text. The cap is inclusive: 16 bytes pass under
    // a cap of 16 and 17 do not.
    WebTransfer transfer;
    std::size_t cap;
    bool ok;
    const char* error;
  } cases[] = {
      {"200", {200, Bytes{'h', 'i'}, ""}, 16, true, ""},
      {"204", {204, {}, ""}, 16, true, ""},
      {"404 page", {404, Bytes{'n', 'o'}, ""}, 16, false, "HTTP status 404"},
      {"301 not followed", {301, {}, ""}, 16, false, "HTTP status 301"},
      {"500", {500, {}, ""}, 16, false, "HTTP status 500"},
      {"transport error", {200, Bytes{'h'}, "Connection reset"}, 16, false, "Connection reset"},
      {"over the cap", {200, Bytes(17, 'x'), ""}, 16, false, "the body is larger than 16 bytes"},
      {"exactly the cap", {200, Bytes(16, 'x'), ""}, 16, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WebRequest request{"https://example.test/x"};
    request.maxBodyBytes = c.cap;
    std::optional<WebResponse> answer;
    client().Get(request, [&answer](const WebResponse& r) { answer = r; });
    // This only completes the transfer at the transport; the callback is expected once the next
    // frame has run.
    transport_->Answer(c.transfer);
    world_.Frame();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->ok, c.ok);
    EXPECT_EQ(answer->error, c.error);
    if (!c.ok) {
      EXPECT_TRUE(answer->body.empty()) << "an error carries no body to cache";
    }
  }
}

// Cancel has to reach the transport as well as the client: the transfer is no longer open, so a
// late Answer finds nothing to complete and returns false.
TEST_F(WebClientTest, ACancelledRequestIsNeverAnswered) {
  int answers = 0;
  WebRequestId id = client().Get({"https://example.test/x"}, [&answers](const WebResponse&) { ++answers; });
  client().Cancel(id);
  EXPECT_TRUE(transport_->open().empty());
  EXPECT_FALSE(transport_->Answer({200, {}, ""}));
  // An ordinary answer arrives within one frame, so two leave room for a stray one to show up.
  world_.RunFrames(2);
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(client().pending(), 0u);
}

}  // namespace
}  // namespace engine
