/*
 * Runs a whole voice session in a test over real loopback sockets, with a scripted microphone.
 * LoopbackFactory replaces the parts that MemoryFactory keeps in memory or leaves null: sound goes
 * from ScriptedRecorder's thread to its listener, is encoded by the engine's encoder, and leaves
 * through LoopbackConnection. Each connection reads on a detached thread that holds a reference to
 * it, and reports to its listener from there. Both classes call listeners with their own mutex
 * released, because a listener may call straight back into them.
 */
#pragma once

#include <arpa/inet.h>
#include <cmath>
#include <condition_variable>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "parlotune/audio/MTSoundEncoder.h"
#include "parlotune/audio/OggSpeexEncoder.h"
#include "parlotune/support/FakeNetwork.h"

namespace Parlotune::Testing {

/// A TCP connection to a loopback server, playing the host's part: it reports from its own thread,
/// writes in order, and a close ends only the sending side, so the server can still answer. A
/// disconnect ends both sides at once and silences it, as the host's connection does when let go.
class LoopbackConnection final : public Platform::NetworkConnection
{
public:
    using NetworkConnection::NetworkConnection;
    // The reading thread owns a reference while it runs, so this cannot happen under its recv. It
    // is the only place that closes a published descriptor; close and disconnect just shut it
    // down, and its number cannot be reused by another socket meanwhile.
    ~LoopbackConnection() override
    {
        if (_fd >= 0)
            ::close(_fd);
    }

    void open() override
    {
        std::lock_guard lock(_mutex);
        // Only the first call starts a thread; later ones do nothing, even after a failed connect.
        if (_opened)
            return;
        _opened = true;
        // The connection must already be owned by a shared_ptr, or shared_from_this throws. The
        // captured pointer is what lets the thread be detached: the object lives until run
        // returns.
        std::thread([self = std::static_pointer_cast<LoopbackConnection>(shared_from_this())] {
            self->run();
        }).detach();
    }
    void close() override
    {
        std::lock_guard lock(_mutex);
        // Remembered even when there is no socket yet; run applies it after connecting. It also
        // makes later sends do nothing.
        _closeWanted = true;
        if (_fd >= 0)
            shutdown(_fd, SHUT_WR);
    }
    void disconnect() override
    {
        std::lock_guard lock(_mutex);
        _closeWanted = true;
        // Set before the shutdown wakes the reading thread, so that thread finds the flag and ends
        // without reporting.
        _dropped = true;
        if (_fd >= 0)
            shutdown(_fd, SHUT_RDWR);
    }
    void sendAll(std::vector<Platform::Packet> packets) override
    {
        for (auto& packet : packets)
            send(std::move(packet));
    }
    void send(Platform::Packet packet) override
    {
        std::lock_guard lock(_mutex);
        // Packets sent before the connection is made are dropped, not queued, so a sender has to
        // wait for onOpened.
        if (_fd < 0 || _closeWanted)
            return;
        size_t done = 0;
        // The kernel may take only part of the data. If 1000 of 1500 bytes go out first, the next
        // turn starts at offset 1000 with 500 left. The lock is held throughout, so packets from
        // two threads cannot mix.
        while (done < packet->size()) {
            // MSG_NOSIGNAL turns a write to a broken connection into an error return; by default
            // SIGPIPE would end the test process.
            const ssize_t put = ::send(_fd, packet->data() + done, packet->size() - done, MSG_NOSIGNAL);
            if (put <= 0)
                return;
            done += static_cast<size_t>(put);
        }
    }
    void finish(const Platform::StringMap&) override { close(); }

private:
    void run()
    {
        const auto self = shared_from_this();
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(endpoint()->getPort()));
        inet_pton(AF_INET, endpoint()->getHost().c_str(), &address.sin_addr);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            if (fd >= 0)
                ::close(fd);
            if (const auto target = reporting())
                target->onError(self, Error{Error::Network, {}}, -1);
            return;
        }
        const int on = 1;
        // Turns off Nagle's algorithm, so small packets leave at once instead of waiting for
        // earlier ones to be acknowledged.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        {
            std::lock_guard lock(_mutex);
            // Published before onOpened is reported, so a listener that sends from within that
            // call already finds the socket.
            _fd = fd;
            if (_closeWanted)
                shutdown(_fd, _dropped ? SHUT_RDWR : SHUT_WR); // takes effect once open
        }
        if (const auto target = reporting())
            target->onOpened(self);
        for (;;) {
            // A longer answer arrives in several reports: 2500 bytes need at least three. Reports
            // follow the reads, not the server's messages, so the listener has to join them.
            uint8_t chunk[1024];
            const ssize_t got = recv(fd, chunk, sizeof chunk, 0);
            if (got > 0) {
                if (const auto target = reporting())
                    target->onDataReceived(self, Platform::Bytes(chunk, chunk + got));
                continue;
            }
            // A send that met the peer's reset takes its error, and the read then sees only an end:
            // the socket's state still tells a reset (closed at once) from the peer's orderly end.
            tcp_info info{};
            socklen_t length = sizeof info;
            const bool reset = got < 0 || (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 &&
                                           info.tcpi_state == TCP_CLOSE);
            const auto target = reporting();
            if (!reset && target)
                target->onClosed(self, 0);
            else if (target)
                target->onError(self, Error{Error::Network, {}}, -1);
            return;
        }
    }

    /// The listener, unless the connection was dropped.
    std::shared_ptr<NetworkConnectionListener> reporting()
    {
        {
            std::lock_guard lock(_mutex);
            if (_dropped)
                return nullptr;
        }
        return listener();
    }

    std::mutex _mutex;
    int _fd = -1;
    bool _opened = false;
    bool _closeWanted = false;
    bool _dropped = false;
};

/// A recorder that delivers a fixed run of buffers as soon as it starts, then waits for stop.
class ScriptedRecorder final : public Platform::SoundRecorder
{
public:
    using SoundRecorder::SoundRecorder;
    ~ScriptedRecorder() override { stop(); }

    SoundInfo getSoundInfo() override { return SoundInfo::monoPcm16(sampleRate()); }
    void start() override
    {
        std::lock_guard lock(_mutex);
        if (_thread.joinable())
            return;
        // The thread holds a reference to the recorder and ends only once stop has been called, so
        // a started recorder stays alive until then.
        _thread = std::thread([this, self = shared_from_this()] { run(); });
    }
    void stop() override
    {
        std::thread thread;
        {
            std::lock_guard lock(_mutex);
            _stop = true;
            if (!_thread.joinable())
                return;
            // A listener can call stop from inside a report, on this very thread. Joining there
            // would mean waiting for itself, so the thread is detached and ends at its next look
            // at _stop; no stopped report is sent in that case.
            if (_thread.get_id() == std::this_thread::get_id()) {
                _thread.detach();
                return;
            }
            // Moved out so that the join happens without the lock, which run needs in order to see
            // _stop and finish. A second stop then finds no thread and does not report again.
            thread = std::move(_thread);
        }
        _changed.notify_all();
        thread.join();
        if (const auto target = listener())
            target->onSoundRecorderStopped(shared_from_this());
    }

    /// 200 ms of a tone per buffer.
    static SoundBufferPtr tone(int32_t rate)
    {
        // A fifth of a second of samples: at 16000 Hz that is 3200 samples, or 6400 bytes at two
        // bytes each.
        const int samples = rate / 5;
        std::vector<uint8_t> data(static_cast<size_t>(samples) * 2);
        for (int i = 0; i < samples; ++i) {
            const auto value = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
            // Low byte first. The peak value 8000 is 0x1F40 and is stored as 0x40, 0x1F.
            data[2 * i] = static_cast<uint8_t>(value & 0xff);
            data[2 * i + 1] = static_cast<uint8_t>((value >> 8) & 0xff);
        }
        return std::make_shared<SoundBuffer>(SoundInfo::monoPcm16(rate, samples), std::move(data));
    }

    // Shared by all recorders and read on each turn of the loop, so a change lasts into later
    // tests until it is set back. Ten buffers make two seconds of sound, delivered without pauses.
    static inline std::atomic<int> buffers = 10;

private:
    void run()
    {
        const auto self = shared_from_this();
        if (const auto target = listener())
            target->onSoundRecorderStarted(self);
        for (int i = 0; i < buffers; ++i) {
            {
                std::lock_guard lock(_mutex);
                if (_stop)
                    return;
            }
            if (const auto target = listener())
                target->handleSoundBuffer(self, tone(sampleRate()));
        }
        std::unique_lock lock(_mutex);
        // The predicate covers a stop that came before the wait began, when its notification had
        // no one to wake.
        _changed.wait(lock, [&] { return _stop; });
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::thread _thread;
    bool _stop = false;
};

class FixedReachability final : public Platform::NetworkReachability
{
public:
    FixedReachability(std::weak_ptr<NetworkReachabilityListener> listener, std::string url,
                      std::atomic<int>& status)
        : NetworkReachability(std::move(listener), std::move(url))
        , _status(status)
    {}
    void start() override {}
    void stop() override {}
    int32_t getNetworkStatus() override { return _status; }

private:
    // Refers to the factory's networkStatus, so a test's change shows at the next
    // getNetworkStatus. The factory must outlive this object. No change is announced to the
    // listener, as start and stop do nothing.
    std::atomic<int>& _status;
};

/// Everything a whole session needs, with real sockets to the stand-in and the engine's encoder.
class LoopbackFactory : public MemoryFactory
{
public:
    std::shared_ptr<Platform::NetworkConnection>
    createNetworkConnection(std::weak_ptr<Platform::NetworkConnection::NetworkConnectionListener> listener,
                            std::shared_ptr<Endpoint> endpoint, int32_t option) override
    {
        // Not added to the base's list, so connection(index) returns null on this factory.
        return std::make_shared<LoopbackConnection>(std::move(listener), std::move(endpoint), option);
    }
    std::shared_ptr<Platform::NetworkReachability> createNetworkReachability(
        std::weak_ptr<Platform::NetworkReachability::NetworkReachabilityListener> listener,
        const std::string& url) override
    {
        return std::make_shared<FixedReachability>(std::move(listener), url, networkStatus);
    }
    std::shared_ptr<Platform::SoundEncoder>
    createSoundEncoder(std::weak_ptr<Platform::SoundEncoder::SoundEncoderListener> listener,
                       const SoundInfo& input, int32_t quality) override
    {
        return std::make_shared<Platform::MTSoundEncoder>(std::move(listener), input, quality);
    }
    std::shared_ptr<Platform::SoundRecorder>
    createSoundRecorder(std::weak_ptr<Platform::SoundRecorder::SoundRecorderListener> listener,
                        const std::string& mode, int32_t rate, int32_t captureTime) override
    {
        return std::make_shared<ScriptedRecorder>(std::move(listener), mode, rate, captureTime);
    }

    std::atomic<int> networkStatus = Platform::NetworkReachability::WiFi;
};

} // namespace Parlotune::Testing
