/*
 * Serves the fixture's ServiceHost over loopback HTTP and checks it from three sides: the handler
 * from MakeHttpHandler, a plain httplib client, and raw sockets for requests a library would not
 * send. The server runs on its own thread for as long as the fixture lives. The last two tests
 * need no server; they check address parsing and the decoding of answers.
 */
#include "services/http/http_server.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "service_fixture.h"
#include "services/http/wire.h"
#include "services/transport/embedded_transport.h"

namespace cardfort {
namespace {

// The services served over loopback HTTP on a free port.
class OverHttp : public ServiceTest {
 protected:
  // Port 0 lets the system pick a free port. The number is known only once Bind has succeeded, so
  // the address is put together after it.
  OverHttp() : server(*host_, {"127.0.0.1", 0, {}, {}}) {
    std::string error;
    EXPECT_TRUE(server.Bind(error)) << error;
    serving = std::thread([this] { server.Serve(); });
    address = "http://127.0.0.1:" + std::to_string(server.Port());
  }
  ~OverHttp() override {
    // Stop has to come first: join waits until Serve returns, and a thread still joinable when
    // destroyed would end the process.
    server.Stop();
    serving.join();
  }
  int RawPost(const std::string& path, const std::string& body, httplib::Headers headers = {}) {
    httplib::Client client("127.0.0.1", server.Port());
    auto result = client.Post(path, headers, body, "application/json");
    return result ? result->status : -1;
  }
  // Sends raw bytes and returns the status of the answer, for requests no well-behaved client makes.
  int RawBytes(const std::string& bytes) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return -1;
    // MSG_NOSIGNAL turns a write to a connection the server has closed into an error return;
    // otherwise SIGPIPE could end the test program.
    send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    char answer[256] = {};
    ssize_t got = recv(fd, answer, sizeof answer - 1, 0);
    close(fd);
    int status = -1;
    // "HTTP/1.1 413" is twelve characters, so a longer answer holds a complete status. The %*d
    // reads the minor version and drops it.
    if (got > 12) std::sscanf(answer, "HTTP/1.%*d %d", &status);
    return status;
  }
  HttpServer server;
  std::thread serving;
  std::string address;
};

TEST_F(OverHttp, CallsTravelAsTheyDoInsideTheGame) {
  auto call = MakeHttpHandler(address);
  Response login = call({"backend", "Login", "", {{"customId", "player-one"}, {"createAccount", true}}});
  ASSERT_TRUE(login.ok()) << login.error;
  std::string ticket = login.body.value("ticket", "");
  EXPECT_TRUE(call({"backend", "GetServerTime", ticket, nlohmann::json::object()}).ok());
  Response refused = call({"backend", "GetServerTime", "not-a-ticket", nlohmann::json::object()});
  EXPECT_EQ(refused.status, 401);
  EXPECT_EQ(refused.error, "NotAuthorized");

  EmbeddedTransport transport(MakeHttpHandler(address));
  bool answered = false;
  transport.Send({"backend", "GetServerTime", ticket, nlohmann::json::object()},
                 [&](const Response& r) { answered = r.ok(); });
  transport.Settle();
  transport.Poll();
  EXPECT_TRUE(answered);
}

TEST_F(OverHttp, RefusesWhatItCannotReadSafelyWithAClear4xx) {
  const std::string call = "/v1/backend/GetServerTime";
  struct Case {
    const char* name;
    std::string path, body;
    httplib::Headers headers;
    int status;
  };
  const Case cases[] = {
      {"malformed JSON", call, "{not json", {}, 400},
      {"not an object", call, "[1, 2]", {}, 400},
      {"a path with ..", "/v1/files/../Get", "{}", {}, 400},
      {"an unknown path", "/v2/backend/Login", "{}", {}, 404},
      {"a compressed body", call, "{}", {{"Content-Encoding", "gzip"}}, 415},
  };
  for (const Case& c : cases) EXPECT_EQ(RawPost(c.path, c.body, c.headers), c.status) << c.name;

  const std::string head = "POST " + call + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n";
  // Only two body bytes follow the huge length, so the 413 must come from the head alone and not
  // from reading the body.
  EXPECT_EQ(RawBytes(head + "Content-Length: 999999999\r\n\r\n{}"), 413) << "oversized";
  EXPECT_EQ(RawBytes(head + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"), 411) << "chunked";
  EXPECT_EQ(RawBytes(head + "\r\n"), 411) << "no length";
}

// A refused call's body is never read as a call of its own, even when it holds one: connections are
// kept between calls, so what follows a refused head on the same connection is refused unread.
TEST_F(OverHttp, ARefusedCallsBodyIsNeverReadAsACall) {
  const std::string padding(10000, ' ');  // beyond what the server reads ahead with a head
  auto post = [](const std::string& path, const std::string& body, const std::string& extra = "") {
    return "POST " + path + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n" + extra +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  };
  // The inner request is complete and would create its player if the server took it for a new
  // call, so each case uses an id of its own.
  auto login = [&](const std::string& player) {
    return post("/v1/backend/Login", R"({"customId": ")" + player + R"(", "createAccount": true})");
  };
  auto chunked = [](const std::string& body) {
    // A chunk starts with its size in hexadecimal: a body of 10000 bytes would be announced as
    // 2710.
    char size[32];
    std::snprintf(size, sizeof size, "%zx", body.size());
    return "POST /v1/backend/Login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" +
           std::string(size) + "\r\n" + body + "\r\n0\r\n\r\n";
  };
  struct Case {
    const char* name;
    std::string bytes;
    int status;
  };
  const Case cases[] = {
      {"compressed", post("/v1/backend/Login", padding + login("p1"), "Content-Encoding: gzip\r\n"), 415},
      {"a path with ..", post("/v1/files/../Get", padding + login("p2")), 400},
      {"an unknown path", post("/v2/backend/Login", padding + login("p3")), 404},
      {"chunked", chunked(padding + login("p4")), 411},
      {"oversized",
       "POST /v1/backend/Login HTTP/1.1\r\nHost: x\r\nContent-Length: 999999999\r\n\r\n" + padding +
           login("p5"),
       413},
      {"not a POST",
       "PUT /v1/backend/Login HTTP/1.1\r\nHost: x\r\nContent-Length: " +
           std::to_string(padding.size() + login("p6").size()) + "\r\n\r\n" + padding + login("p6"),
       405},
  };
  // Sends the bytes and reads what comes back until the server goes quiet, so that it reads on.
  auto exchange = [&](const std::string& bytes) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
      // Half a second without data ends the read loop below. Waiting that long gives the server
      // time to take up leftover bytes as another request, if it were to do so.
      timeval quiet{0, 500'000};
      setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &quiet, sizeof quiet);
      send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      char chunk[4096];
      for (ssize_t got; (got = recv(fd, chunk, sizeof chunk, 0)) > 0;) answer.append(chunk, got);
    }
    close(fd);
    int status = -1;
    // Only the first status is parsed; whether a second call ran is judged by the account it would
    // have made.
    if (answer.size() > 12) std::sscanf(answer.c_str(), "HTTP/1.%*d %d", &status);
    return status;
  };
  // The counter follows the order of cases, so the first looks for p1 and the sixth for p6; the
  // list and the ids have to stay in step.
  int player = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(exchange(c.bytes), c.status) << c.name;
    const std::string id = "p" + std::to_string(++player);
    // This login leaves out createAccount, so it can find an account but makes none:
    // AccountNotFound means the login hidden in the body never ran.
    EXPECT_EQ(Call("backend", "Login", "", {{"customId", id}}).error, "AccountNotFound") << c.name;
  }
}

TEST(ServerAddress, PlainHttpOnlyToThisMachine) {
  EXPECT_NO_THROW(ParseServerAddress("http://127.0.0.1:8765"));
  EXPECT_NO_THROW(ParseServerAddress("http://localhost:8765"));
  // Without a port in the address, https gives 443.
  EXPECT_EQ(ParseServerAddress("https://play.example.org").port, 443);
  EXPECT_THROW(ParseServerAddress("http://play.example.org"), std::invalid_argument);
  EXPECT_THROW(ParseServerAddress("ftp://127.0.0.1"), std::invalid_argument);
  EXPECT_THROW(ParseServerAddress("https://host/path?x"), std::invalid_argument);
}

TEST(Answers, AMalformedAnswerIsAnOrdinaryServiceError) {
  // Status 200 does not make an answer good: the body has to parse as well. When it does not,
  // backend and documents each report it under an error name of their own.
  Response backend = DecodeAnswer("backend", 200, "<html>");
  EXPECT_FALSE(backend.ok());
  EXPECT_EQ(backend.error, "ServiceUnavailable");
  EXPECT_EQ(DecodeAnswer("documents", 200, "").error, "Internal");
  EXPECT_TRUE(DecodeAnswer("backend", 200, R"({"error": "", "body": {"time": "x"}})").ok());
}

}  // namespace
}  // namespace cardfort
