// The real transport against a server on the loopback interface: a complete answer, an
// error status, a redirect away from https, a body past the cap and a cut body.
#include "engine/net/curl_transport.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.hpp"
#include "engine/net/web_client.hpp"
#include "tests/engine/net/loopback_http_server.hpp"
#include "tests/engine/testing/frames_until.hpp"

namespace engine {
namespace {

class CurlTransportTest : public ::testing::Test {
 protected:
  // Frames until the answer is in; the transfers move on between frames.
  WebResponse Fetch(const std::string& path, std::size_t cap = 1024) {
    WebRequest request{server_.Url(path)};
    request.maxBodyBytes = cap;
    request.totalTimeoutMs = 20'000;
    std::optional<WebResponse> answer;
    world_.Get<WebClient>().Get(request, [&answer](const WebResponse& r) { answer = r; });
    EXPECT_TRUE(testing::FramesUntil(world_, [&answer] { return answer.has_value(); })) << path;
    return answer.value_or(WebResponse{});
  }

  testing::LoopbackHttpServer server_;
  World world_;
};

TEST_F(CurlTransportTest, EachAnswerOfTheServerGetsItsVerdict) {
  server_.RouteBody("/ok", "manifest text");
  server_.RouteBody("/gone", "<html>missing</html>", 404, "Not Found");
  server_.RouteRedirect("/to-file", "file:///etc/passwd");
  server_.RouteRedirect("/to-http", server_.Url("/ok"));
  server_.RouteBody("/big", std::string(4096, 'x'));
  server_.RouteCut("/cut", std::string(10, 'y'), 1000);
  struct Case {
    const char* path;
    bool ok;
    const char* body;
  } cases[] = {
      {"/ok?20240601", true, "manifest text"},
      {"/gone", false, ""},
      {"/to-file", false, ""},
      {"/to-http", false, ""},  // redirects lead to https only
      {"/big", false, ""},
      {"/cut", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    WebResponse response = Fetch(c.path);
    EXPECT_EQ(response.ok, c.ok) << response.error;
    EXPECT_EQ(response.text(), c.body);
    if (!c.ok) {
      EXPECT_FALSE(response.error.empty());
    }
  }
  EXPECT_EQ(server_.requested().front(), "/ok?20240601") << "the query reaches the host";
}

TEST_F(CurlTransportTest, TheErrorSaysWhatWentWrong) {
  server_.RouteBody("/big", std::string(4096, 'x'));
  server_.RouteBody("/gone", "nothing", 404, "Not Found");
  EXPECT_EQ(Fetch("/big", 100).error, "the body is larger than 100 bytes");
  EXPECT_EQ(Fetch("/gone").error, "HTTP status 404");
  EXPECT_EQ(Fetch("/big", 4096).text().size(), 4096u) << "a body of exactly the cap is whole";
}

}  // namespace
}  // namespace engine
