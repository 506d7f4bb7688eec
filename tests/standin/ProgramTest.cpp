#include <chrono>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <optional>
#include <spawn.h>
#include <stop_token>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "StandinClient.h"

extern char** environ;

namespace Tovrin::Standin::Tests {

namespace {

/// The program, started with a free port; its first line of output names its address.
class Program
{
public:
    explicit Program(std::vector<std::string> arguments)
    {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        arguments.insert(arguments.begin(), TOVRIN_STANDIN_PROGRAM);
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&_pid, TOVRIN_STANDIN_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        _output = fdopen(pipeEnds[0], "r");
    }
    ~Program()
    {
        if (_pid > 0)
            Stop(SIGKILL);
        if (_output != nullptr)
            fclose(_output);
    }

    std::string Line()
    {
        char buffer[512] = {};
        return fgets(buffer, sizeof buffer, _output) != nullptr ? std::string(buffer) : std::string();
    }

    int Stop(int signal)
    {
        kill(_pid, signal);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return ExitCode(status);
    }

    /// The exit code once the program has ended after the signal; nothing, and the program
    /// killed, when it is still there after `limit`.
    std::optional<int> StopWithin(int signal, std::chrono::seconds limit)
    {
        kill(_pid, signal);
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                Stop(SIGKILL);
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        _pid = -1;
        return ExitCode(status);
    }

private:
    static int ExitCode(int status)
    {
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    pid_t _pid = -1;
    FILE* _output = nullptr;
};

TEST(StandinProgram, PrintsItsAddressServesAndStopsCleanlyOnSignals)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        Program program({"--port", "0"});
        const auto line = program.Line();
        const auto at = line.find("http://127.0.0.1:");
        ASSERT_NE(at, std::string::npos) << line;
        const auto address = line.substr(at, line.find_first_of(" \n", at) - at);

        httplib::Client client(address);
        const auto result = client.Get("/nothing-here");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 404);

        EXPECT_EQ(program.Stop(signal), 0);
    }
}

TEST(StandinProgram, RefusesUnknownArgumentsAndAMissingDataFolder)
{
    Program unknown({"--colour", "red"});
    EXPECT_EQ(unknown.Stop(0), 2);
    Program noData({"--port", "0", "--data", "/nonexistent/standin-data"});
    EXPECT_EQ(noData.Stop(0), 1);
    Program badFaults({"--port", "0", "--faults", "7:2"});
    EXPECT_EQ(badFaults.Stop(0), 2);
    Program badSpeechFault({"--port", "0", "--speech-fault", "drop"});
    EXPECT_EQ(badSpeechFault.Stop(0), 2);
    Program badDelay({"--port", "0", "--startup-delay", "-5"});
    EXPECT_EQ(badDelay.Stop(0), 2);
}

TEST(StandinProgram, MisbehavesOnPurposeWhenAskedTo)
{
    Program program({"--port", "0", "--faults", "5:1"});
    const auto line = program.Line();
    const auto at = line.find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_EQ(program.Line(), "tovrin-standin: misbehaving on purpose with seed 5 at rate 1\n");

    // At rate 1 every request misbehaves; a delayed one still gets its 404, the others do not.
    httplib::Client client(line.substr(at, line.find_first_of(" \n", at) - at));
    client.set_read_timeout(10);
    int plain = 0;
    for (int i = 0; i < 10; ++i) {
        const auto result = client.Get("/nothing-here");
        plain += result && result->status == 404 && result->body == "nothing is served at /nothing-here";
    }
    EXPECT_LT(plain, 10);
    EXPECT_EQ(program.Stop(SIGTERM), 0);
}

/// The port at the end of the line "tovrin-standin: ... at http://127.0.0.1:PORT" or "... at 127.0.0.1:PORT".
std::uint16_t PortOf(const std::string& line)
{
    const auto colon = line.rfind(':');
    return colon == std::string::npos ? 0 : static_cast<std::uint16_t>(std::stoi(line.substr(colon + 1)));
}

// Whatever its clients leave behind, the program ends as soon as it is told to, and answers none
// of it: a request on a held path, the largest pictures while they are drawn (each takes long), an
// idle connection, a request whose bytes keep trickling in, and a recognition connection that has
// said nothing since its upgrade.
TEST(StandinProgram, StopsAtOnceWhateverItsClientsLeftBehind)
{
    Program program({"--port", "0", "--hold", "/converter/rates"});
    const auto port = PortOf(program.Line());
    const auto speechPort = PortOf(program.Line());
    ASSERT_GT(port, 0);
    ASSERT_GT(speechPort, 0);

    std::vector<std::unique_ptr<RawConnection>> unanswered;
    const auto request = [&](const std::string& target) {
        unanswered.push_back(std::make_unique<RawConnection>(port));
        EXPECT_TRUE(unanswered.back()->Send("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    };
    request("/converter/rates");
    for (const char* name : {"harbour", "old-town", "station", "airport"})
        request(std::string("/pictures/map/") + name + ".png?w=1600&h=1600");
    RawConnection idle(port);
    RawConnection trickling(port);
    ASSERT_TRUE(trickling.Send("GET /search/suggest?part="));
    // One byte every 50 ms, until the connection is gone (bounded, should it never be).
    const std::jthread trickle([&trickling](const std::stop_token& stop) {
        for (int i = 0; i < 1200 && !stop.stop_requested() && trickling.Send("a"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    RawConnection speech(speechPort);
    ASSERT_TRUE(
        speech.Send("GET /asr_partial_checked HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n\r\n"));
    EXPECT_TRUE(speech.ReadUntil("\r\n\r\n").starts_with("HTTP/1.1 101 ")) << speech.ReadUntil();
    // The server takes connections up in the order they came: once the last one has its answer,
    // it has begun on all of them.
    RawConnection last(port);
    ASSERT_TRUE(last.Send("GET /nothing-here HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    EXPECT_TRUE(last.ReadUntil().starts_with("HTTP/1.1 404 ")) << last.ReadUntil();

    EXPECT_EQ(program.StopWithin(SIGTERM, std::chrono::seconds(20)), 0);
    for (const auto& connection : unanswered)
        EXPECT_EQ(connection->ReadUntil(), "");
}

} // namespace

} // namespace Tovrin::Standin::Tests
