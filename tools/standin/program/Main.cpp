// tovrin-standin: serves the stand-in backend on 127.0.0.1 until SIGINT or SIGTERM.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "standin/Server.h"
#ifdef TOVRIN_STANDIN_ANALYTICS
#include "AnalyticsEndpoints.h"
#endif
#ifdef TOVRIN_STANDIN_SPEECH
#include "RecognitionServer.h"
#endif

namespace {

constexpr const char* Usage =
    "usage: tovrin-standin [--port N] [--tls] [--data DIR] [--log-salt TEXT] [--log-iv HEX]\n"
    "                      [--faults SEED[:RATE]] [--startup-delay MS] [--startup-without-speech]\n"
    "                      [--speech-fault reset|vanish|mute] [--hold PATH]...\n"
    "  --port N    listen on 127.0.0.1:N (default 8080; 0 picks a free port)\n"
    "  --tls       serve HTTPS with a self-signed certificate made at start\n"
    "  --data DIR  read the sample data from DIR (default: the installed data)\n"
    "  --log-salt TEXT  the deployment's search-log salt, 7 characters (default: example)\n"
    "  --log-iv HEX     its initialisation vector, 32 hexadecimal digits\n"
    "                   (default: 000102030405060708090a0b0c0d0e0f)\n"
    "  --faults SEED[:RATE]  misbehave on purpose: delay, cut, garble or fail each request\n"
    "                   with probability RATE (default 0.1), chosen from SEED\n"
    "  --startup-delay MS      hold every start-up answer back for MS milliseconds\n"
    "  --startup-without-speech  leave the speech engine's section out of the start-up answer\n"
    "  --speech-fault KIND  the recognition server resets every connection (reset), resets the\n"
    "                   first and refuses every later one (vanish), or never answers a\n"
    "                   connection request (mute)\n"
    "  --hold PATH  answer no request for PATH (/converter/rates, ...): each waits until the\n"
    "               stand-in stops, as at a backend that never answers; may be given again\n";

struct Arguments
{
    Tovrin::Standin::Server::Options server;
#ifdef TOVRIN_STANDIN_SPEECH
    Tovrin::Standin::Speech::ServerOptions speech;
#endif
    std::vector<std::string> held;
};

[[noreturn]] void Fail(const std::string& message)
{
    std::cerr << "tovrin-standin: " << message << "\n" << Usage;
    std::exit(2);
}

Arguments ParseArguments(int argc, char** argv)
{
    Arguments arguments;
    auto& options = arguments.server;
    options.port = 8080;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                Fail(std::string(argument) + " needs a value");
            return argv[++i];
        };
        if (argument == "--port") {
            const auto text = value();
            char* end = nullptr;
            const long port = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || port < 0 || port > 65535)
                Fail("--port takes a number from 0 to 65535, not '" + text + "'");
            options.port = static_cast<std::uint16_t>(port);
        } else if (argument == "--tls") {
            options.tls = true;
        } else if (argument == "--data") {
            options.dataDirectory = value();
        } else if (argument == "--log-salt") {
            options.searchLog.salt = value();
        } else if (argument == "--log-iv") {
            options.searchLog.iv = value();
        } else if (argument == "--faults") {
            const auto text = value();
            options.faults = Tovrin::Standin::FaultPlan::Parse(text);
            if (!options.faults)
                Fail("--faults takes SEED or SEED:RATE (a rate from 0 to 1), not '" + text + "'");
        } else if (argument == "--startup-delay") {
            const auto text = value();
            char* end = nullptr;
            const long delay = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || delay < 0 || delay > 600000)
                Fail("--startup-delay takes milliseconds from 0 to 600000, not '" + text + "'");
            options.startup.delay = std::chrono::milliseconds(delay);
        } else if (argument == "--startup-without-speech") {
            options.startup.withoutSpeechSection = true;
        } else if (argument == "--speech-fault") {
            const auto kind = value();
#ifdef TOVRIN_STANDIN_SPEECH
            auto& script = arguments.speech.defaultScript;
            if (kind == "reset") {
                script.resetAfterChunks = 2;
            } else if (kind == "vanish") {
                script.resetAfterChunks = 2;
                script.thenRefuse = true;
            } else if (kind == "mute") {
                script.silentHandshake = true;
            } else {
                Fail("--speech-fault takes reset, vanish or mute, not '" + kind + "'");
            }
#else
            Fail("--speech-fault needs the recognition server, which this build lacks");
#endif
        } else if (argument == "--hold") {
            auto path = value();
            if (!path.starts_with('/'))
                Fail("--hold takes a path that starts with '/', not '" + path + "'");
            arguments.held.push_back(std::move(path));
        } else if (argument == "--help" || argument == "-h") {
            std::cout << Usage;
            std::exit(0);
        } else {
            Fail("unknown argument '" + std::string(argument) + "'");
        }
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    const auto arguments = ParseArguments(argc, argv);
    const auto& options = arguments.server;

    // The signals are taken by sigwait below; blocked before any thread starts, so all inherit it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::optional<Tovrin::Standin::Server> server;
    try {
        server.emplace(options);
    } catch (const std::invalid_argument& error) {
        // A malformed --log-salt or --log-iv.
        Fail(error.what());
    } catch (const std::exception& error) {
        std::cerr << "tovrin-standin: " << error.what() << "\n";
        return 1;
    }
    // A stopping server cuts a delayed answer short: the request waits until then.
    for (const auto& path : arguments.held) {
        auto never = Tovrin::Standin::Answer::Text(503, "held");
        never.delay = std::chrono::hours(24 * 365);
        server->Script("", path, std::move(never));
    }
#ifdef TOVRIN_STANDIN_ANALYTICS
    Tovrin::Standin::Analytics::AddAnalyticsEndpoints(*server);
#endif
#ifdef TOVRIN_STANDIN_SPEECH
    // Voice search: the start-up answer sends the speech engine to this recognition server.
    Tovrin::Standin::Speech::RecognitionServer recognition(arguments.speech);
    server->SetSpeechAddress(recognition.Address());
#endif
    std::cout << "tovrin-standin: serving sample data at " << server->Address() << '\n' << std::flush;
    if (options.faults)
        std::cout << "tovrin-standin: misbehaving on purpose with seed " << options.faults->seed
                  << " at rate " << options.faults->rate << '\n'
                  << std::flush;
#ifdef TOVRIN_STANDIN_SPEECH
    std::cout << "tovrin-standin: recognizing speech at " << recognition.Address() << '\n' << std::flush;
#endif

    int received = 0;
    sigwait(&signals, &received);
    server->Stop();
    std::cout << "tovrin-standin: stopped\n" << std::flush;
    return 0;
}
