// Two installations of the game hand a save over through the real server program, on loopback.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "cloud_fixture.h"
#include "services/http/http_server.h"

namespace cardfort::testing {
namespace {

// The program is looked up in the bin folder two levels above the asset root, so it has to be
// built before these tests run.
std::filesystem::path ServerProgram() {
  return std::filesystem::path(CARDFORT_ASSET_ROOT).parent_path().parent_path() / "bin" / "cardfort-server";
}

// Single quotes keep a path with spaces in one piece for the shell; an argument must not contain a
// single quote itself. The result is the status from std::system, where 0 means that the command
// ran and succeeded.
int Run(const std::vector<std::string>& arguments) {
  std::string command;
  for (const auto& argument : arguments) command += "'" + argument + "' ";
  return std::system((command + ">/dev/null 2>&1").c_str());
}

// The server program as an operator starts it, stopped with SIGTERM at the end.
class ServerProcess {
 public:
  ServerProcess(const std::filesystem::path& database, int port) : port_(port) {
    // This command runs to its end before the fork, so the version is already in the database when
    // the server opens it.
    EXPECT_EQ(Run({ServerProgram().string(), "--db", database.string(), "set-latest-version", "1.000"}), 0);
    pid_ = fork();
    if (pid_ == 0) {
      const std::string listen = "127.0.0.1:" + std::to_string(port);
      const std::string program = ServerProgram().string(), db = database.string();
      freopen("/dev/null", "w", stdout);
      execl(program.c_str(), program.c_str(), "--db", db.c_str(), "--listen", listen.c_str(), nullptr);
      // Reached only when execl fails. _exit ends the child without running the exit handlers it
      // inherited from the test process.
      _exit(127);
    }
  }
  ~ServerProcess() { Stop(SIGTERM); }
  // Ends the server with the signal, SIGKILL for a death without any clean-up.
  void Stop(int signal) {
    // After the first stop pid_ is -1, so the destructor does nothing more. Without this check
    // kill(-1) would signal every process the user may reach.
    if (pid_ <= 0) return;
    kill(pid_, signal);
    int status = 0;
    // Waits until the process has really ended, so that another server can take over the same
    // database and port.
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int port_;
  pid_t pid_ = -1;
};

// Gives a port from 20000 to 39999 based on the process id: 45123 leads to 25123.
int FreePort() { return 20000 + static_cast<int>(getpid() % 20000); }

// Waits until the server at `call` answers.
bool Answers(const EmbeddedTransport::Handler& call) {
  // Tries up to 100 times with 50 ms between tries, so the sleeps add up to about five seconds
  // before it gives up.
  for (int i = 0; i < 100; ++i) {
    if (call({"platform", "CheckDependencies", "", nlohmann::json::object()}).ok()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// The running server, made before the installations that reach it.
struct RunningServer {
  RunningServer() : server(folder / "server.db", FreePort()), handler(MakeHttpHandler(server.Address())) {
    Answers(handler);
  }
  // Declared before the server, so the folder exists when the server starts and is removed only
  // after the server has stopped.
  TempFolder folder;
  ServerProcess server;
  EmbeddedTransport::Handler handler;
};

// Bases are built in the order written, so the handler is ready when CloudTest receives it. They
// are destroyed in reverse, so the installations go before the server does.
class RealServerTest : private RunningServer, public CloudTest {
 protected:
  RealServerTest() : CloudTest(handler) {}
};

TEST_F(RealServerTest, TheSecondDeviceTakesOverAndTheFirstIsRefusedAsOutOfDate) {
  ASSERT_TRUE(std::filesystem::exists(ServerProgram())) << ServerProgram();
  Install(0);
  gm->SD.myJem = 4321;
  ASSERT_TRUE(Ok(cloud->LinkStart(kEmail, kPassword)));
  const std::string player = gm->SD.playerIdSD;

  Install(1);
  ASSERT_TRUE(Ok(cloud->RestoreStart(kEmail, kPassword)));
  EXPECT_EQ(gm->SD.playerIdSD, player);
  EXPECT_EQ(gm->SD.myJem, 4321);
  Seconds(11);
  gm->SD.myJem = 9999;  // played on
  ASSERT_TRUE(Upload());

  Open(0);
  StartUp();
  window.shown.clear();
  EXPECT_FALSE(Upload());
  EXPECT_EQ(window.shown, (std::vector<int>{RecordingWindow::kOutdated}));
}

TEST(RealServer, AnAnsweredWriteSurvivesKillingTheServer) {
  TempFolder folder;
  const auto database = folder / "server.db";
  const int port = FreePort() + 1;
  // The same customId is used before and after the restart, so the second login reaches the
  // account that was written to.
  const Request login{"backend", "Login", "", {{"customId", "player-one"}, {"createAccount", true}}};
  {
    ServerProcess server(database, port);
    auto call = MakeHttpHandler(server.Address());
    ASSERT_TRUE(Answers(call));
    const std::string ticket = call(login).body.value("ticket", "");
    for (int n = 1; n <= 50; ++n) {
      const Request write{
          "backend", "UpdateUserData", ticket, {{"data", {{"saveUploadCount", std::to_string(n)}}}}};
      ASSERT_TRUE(call(write).ok()) << n;
    }
    // Follows directly on the last answered write, so the server gets no orderly shutdown in which
    // to save anything. Reading 50 afterwards shows that the write was stored by the time it was
    // answered.
    server.Stop(SIGKILL);
  }
  ServerProcess again(database, port);
  auto call = MakeHttpHandler(again.Address());
  ASSERT_TRUE(Answers(call));
  const std::string ticket = call(login).body.value("ticket", "");
  const Response read = call({"backend", "GetUserData", ticket, {{"keys", {"saveUploadCount"}}}});
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.body["data"]["saveUploadCount"]["value"], "50");
}

}  // namespace
}  // namespace cardfort::testing
