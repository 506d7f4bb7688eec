/*
 * Times two hand-overs between threads, each from the moment a result is sent or raised until the
 * receiving side has counted it. The first uses a real loopback socket and a listener that blocks
 * on a condition variable; the second uses a fake engine, real navigation and the Qt event loop.
 * Both take their own clock readings and report them as manual time. The second needs the
 * application object that main creates before it runs the benchmarks.
 */
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>

#include "app/ViewModels/SearchMessage.h"
#include "speech-bridge/FakeRecognizer.h"
#include "speech-bridge/FakeSpeechPage.h"
#include "speech-bridge/Parlotune/TcpConnection.h"
#include "speech-bridge/ViewModels/SpeechRecognizerViewModel.h"

// The two app-side legs between the recognition server's final answer and the search request:
// the connection hands the answer's bytes to the engine, and the engine's final result becomes a
// search on the UI thread. Neither may wait for the other thread's work or for a timer.
namespace {

using namespace Tovrin;
using namespace Tovrin::Parlotune;
using Clock = std::chrono::steady_clock;

/// Waits for the reports of a connection.
class WaitingListener final : public IRequestListener
{
public:
    // Zero bytes is the signal for "opened", which lets one Note serve both reports.
    void OnOpened() override { Note(0); }
    void OnResponseReceived(const std::vector<StringPair>&, int32_t, int32_t) override {}
    void OnDataReceived(const ByteArray& data) override { Note(data.size()); }
    void OnClosed(int32_t) override {}
    void OnError() override {}

    // TCP may deliver an answer in pieces, so this waits for a byte total and not for a number of
    // reports. With 3000 bytes arriving as 2000 and 1000, the first wake-up goes back to sleep and
    // the second passes. The subtraction happens under the same lock and keeps any surplus for the
    // next call.
    void WaitFor(size_t bytes)
    {
        std::unique_lock lock(_sync);
        _changed.wait(lock, [&] { return _received >= bytes; });
        _received -= bytes;
    }
    void WaitOpened()
    {
        std::unique_lock lock(_sync);
        _changed.wait(lock, [&] { return _opened; });
    }

private:
    void Note(size_t bytes)
    {
        // The waiters test their conditions under this mutex, so a change made between their test
        // and their sleep cannot be missed.
        const std::lock_guard lock(_sync);
        if (bytes == 0)
            _opened = true;
        _received += bytes;
        _changed.notify_all();
    }

    std::mutex _sync;
    std::condition_variable _changed;
    bool _opened = false;
    size_t _received = 0;
};

// The server's final answer (a few hundred bytes) leaves its socket; the engine's listener has it.
void ServerAnswerToEngine(benchmark::State& state)
{
    // The port stays zero in the address, so bind picks a free one; getsockname then reads it back
    // for the client to connect to.
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(server, 1);
    socklen_t length = sizeof address;
    ::getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);

    auto listener = std::make_shared<WaitingListener>();
    auto connection = std::make_shared<TcpConnection>(listener);
    connection->Open(Endpoint("127.0.0.1", ntohs(address.sin_port), false));
    // The listen backlog lets the client's connect complete before this accept. Waiting for the
    // opened report as well keeps connection setup out of the first iteration.
    const int peer = ::accept(server, nullptr, nullptr);
    listener->WaitOpened();

    const std::string answer(static_cast<size_t>(state.range(0)), 'a');
    for (auto _ : state) {
        // The clock starts before send, so the figure covers the send call, the connection's
        // receiving and the wake-up of this thread.
        const auto start = Clock::now();
        ::send(peer, answer.data(), answer.size(), 0);
        listener->WaitFor(answer.size());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    ::close(peer);
    ::close(server);
}
BENCHMARK(ServerAnswerToEngine)->Arg(300)->Arg(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

class Home final : public Mvvm::Screen, public Mvvm::IHandle<Search::App::ViewModels::SearchMessage>
{
public:
    // The counter has no lock: it relies on being changed on the thread that pumps the events and
    // reads it.
    void Handle(const Search::App::ViewModels::SearchMessage&) override { ++searches; }
    int searches = 0;
};

// The engine raises its final result on its own thread; the speech page leaves and the main page
// receives the search.
void FinalResultToSearch(benchmark::State& state)
{
    using Search::App::ViewModels::SpeechRecognizerViewModel;
    Mvvm::Container container;
    Mvvm::EventAggregator events;
    Mvvm::NavigationService navigation(container);
    Search::App::Testing::RussianLocale locale;
    Search::App::Testing::FakeStartupManager startup;
    Search::App::Testing::FakeStartupRepository repository;
    Search::App::Testing::FakeSpeechEngine engine;
    engine.initialized = true;
    Testing::FakeEngine recognizers;
    auto home = std::make_shared<Home>();
    // Returns the same object that subscribes below, so the page navigated to is also the one that
    // counts searches.
    container.Singleton<Home>([&](Mvvm::Container&) { return home; });
    container.PerRequest<SpeechRecognizerViewModel>([&](Mvvm::Container&) {
        return std::make_shared<SpeechRecognizerViewModel>(events, locale, navigation, startup, repository,
                                                           engine, recognizers.Engine());
    });
    events.Subscribe(home.get());
    // Puts the main page in place first, so that the speech page has one to leave for.
    navigation.NavigateTo<Home>();

    for (auto _ : state) {
        // Manual time already leaves the setup out; pausing keeps it out of the CPU time too.
        state.PauseTiming();
        navigation.NavigateTo<SpeechRecognizerViewModel>();
        navigation.Current()->viewReady();
        while (recognizers.made.empty())
            QCoreApplication::processEvents();
        auto recognizer = recognizers.made.back();
        // The count grows over the whole run, so each pass compares with its own start: the third
        // begins at 2 and ends at 3.
        const int before = home->searches;
        state.ResumeTiming();

        const auto start = Clock::now();
        recognizer->RaiseDone({"weather in vienna tomorrow"});
        // Sleeps until an event arrives, without polling. The loop is needed because unrelated
        // events also wake it.
        while (home->searches == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // Without this the next pass would find the old recognizer and not wait for its own.
        recognizers.made.clear();
    }
}
BENCHMARK(FinalResultToSearch)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this when the application is constructed, so it must be set first; the offscreen
    // platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
