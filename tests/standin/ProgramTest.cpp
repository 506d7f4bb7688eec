#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <httplib.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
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

} // namespace

} // namespace Tovrin::Standin::Tests
