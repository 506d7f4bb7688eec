// Feeds arbitrary server bytes, cut into pieces by the input itself, to the recognition protocol.
#include "parlotune/core/Log.h"
#include "parlotune/protocol/RecognizerProtocolPB.h"
#include "parlotune/support/FakeNetwork.h"

namespace {

class QuietListener final : public Parlotune::RecognizerProtocol::RecognizerProtocolListener
{
public:
    void onConnectionEstablished(const Protocol&, const std::string&) override {}
    void onConnectionFinished(const Protocol&) override {}
    void onServerResult(const Protocol&, const Parlotune::Hypotheses&, bool, int32_t) override {}
    void onMusicProxyResponse(const Protocol&, const std::string&) override {}
    void onServerError(const Protocol&, const Parlotune::Error&) override {}
    void onNetworkError(const Protocol&, const Parlotune::Error&) override {}
    void onRecognizerProtocolError(const Protocol&, const Parlotune::Error&) override {}
};

/// Hands each run the one connection it made and forgets it then, so that nothing piles up from
/// run to run and a leak of the protocol's own shows as one.
class OneRunFactory final : public Parlotune::Testing::MemoryFactory
{
public:
    std::shared_ptr<Parlotune::Testing::MemoryConnection> TakeLast()
    {
        std::lock_guard lock(mutex);
        auto last = connections.empty() ? nullptr : connections.back();
        connections.clear();
        return last;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto factory = [] {
        auto made = std::make_shared<OneRunFactory>();
        Parlotune::ParlotuneFactory::setInstance(made);
        Parlotune::setLogSink([](std::string_view) {});
        return made;
    }();
    static const auto listener = std::make_shared<QuietListener>();
    auto protocol = Parlotune::RecognizerProtocolPB::create(
        listener, Parlotune::RecognizerSettings("en", "general", false, false));
    protocol->connect(Parlotune::SoundInfo{});
    const std::shared_ptr<Parlotune::Platform::NetworkConnection> connection = factory->TakeLast();
    protocol->onOpened(connection);
    const std::string upgrade = "HTTP/1.1 101 Switching Protocols\r\n\r\n";
    protocol->onDataReceived(connection, Parlotune::Platform::Bytes(upgrade.begin(), upgrade.end()));
    // The first byte chooses the piece size, so that every split gets tried.
    const size_t piece = size ? (data[0] % 64) + 1 : 1;
    for (size_t at = size ? 1 : 0; at < size; at += piece) {
        const size_t end = std::min(size, at + piece);
        protocol->onDataReceived(connection, Parlotune::Platform::Bytes(data + at, data + end));
    }
    return 0;
}
