#include "speech-bridge/Parlotune/TcpConnection.h"

#include <deque>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include <QEventLoop>
#include <QSocketNotifier>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include "platform/Errors.h"

namespace Tovrin::Parlotune {

/// What the connection's thread and the engine's calls share. The thread holds it until its loop
/// has ended, so a connection dropped by the engine never leaves the thread with freed state.
class TcpConnection::Session : public std::enable_shared_from_this<Session>
{
public:
    explicit Session(std::shared_ptr<IRequestListener> listener)
        : _listener(std::move(listener))
        , _wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    {}
    ~Session()
    {
        if (_wake >= 0)
            ::close(_wake);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Open(const Endpoint& endpoint)
    {
        {
            const std::lock_guard lock(_stateSync);
            if (_state != State::New)
                throw InvalidOperationException("The connection has already been opened.");
            _state = State::Opening;
        }
        std::thread([self = shared_from_this(), endpoint] { self->Run(endpoint); }).detach();
    }

    void Write(const ByteArray& data)
    {
        {
            const std::lock_guard lock(_stateSync);
            if (_state != State::Opened)
                throw InvalidOperationException("The connection is not open.");
        }
        const std::lock_guard lock(_dataSync);
        _dataList.push_back(data);
    }

    void Close()
    {
        {
            const std::lock_guard lock(_stateSync);
            if (_state != State::Opened)
                throw InvalidOperationException("The connection is not open.");
            _state = State::Closing;
        }
        Post([this] { BeginClosing(); });
    }

    /// Ends the connection without a report; safe from any thread and more than once.
    void Dispose()
    {
        {
            const std::lock_guard lock(_stateSync);
            if (_state == State::Disposed)
                return;
            if (_state == State::New) {
                _state = State::Disposed;
                return;
            }
            _abandoned = true;
        }
        Post([this] { Finish(); });
    }

    State GetState() const
    {
        const std::lock_guard lock(_stateSync);
        return _state;
    }

private:
    /// The connection's thread: connect, then serve the socket's events until Finish.
    void Run(const Endpoint& endpoint)
    {
        QEventLoop loop;
        QSslSocket socket;
        QTimer writeTimer;
        QTimer silenceTimer;
        _loop = &loop;
        _socket = &socket;
        _silenceTimer = &silenceTimer;

        writeTimer.setInterval(WriteInterval);
        silenceTimer.setSingleShot(true);
        silenceTimer.setInterval(CloseSilence);
        QObject::connect(&writeTimer, &QTimer::timeout, [this] { Flush(); });
        QObject::connect(&silenceTimer, &QTimer::timeout, [this] { Report(Outcome::Closed); });
        QObject::connect(&socket, &QSslSocket::readyRead, [this] { ReadAvailable(); });
        // Qt reports a reset as RemoteHostClosedError, as it does the peer's orderly end, and
        // closes its descriptor before it says so: a second descriptor of the socket tells them
        // apart afterwards. Like Qt's own, it is not handed to programs that the app starts.
        QObject::connect(&socket, &QSslSocket::connected, [this, &socket] {
            _observer = ::fcntl(static_cast<int>(socket.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
        });
        QObject::connect(&socket, &QSslSocket::disconnected, [this] { PeerEnded(); });
        QObject::connect(&socket, &QSslSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError)
                PeerEnded();
            else
                Report(Outcome::Failed);
        });
        const auto opened = [this, &writeTimer] {
            {
                const std::lock_guard lock(_stateSync);
                // A connection that the engine dropped while it was connecting reports nothing.
                if (_state != State::Opening || _abandoned)
                    return;
                _state = State::Opened;
            }
            if (auto listener = _listener)
                listener->OnOpened();
            writeTimer.start();
        };

        // Calls from other threads arrive through our own queue, and the event counter wakes the
        // loop for them: no memory passes through another thread's event queue.
        QSocketNotifier wake(_wake, QSocketNotifier::Read);
        QObject::connect(&wake, &QSocketNotifier::activated, [this] { RunPosted(); });
        if (_wake < 0)
            QMetaObject::invokeMethod(&loop, [this] { Report(Outcome::Failed); }, Qt::QueuedConnection);

        const QString host = QString::fromStdString(endpoint.GetHost());
        const auto port = static_cast<quint16>(endpoint.GetPort());
        if (endpoint.GetPort() <= 0 || endpoint.GetPort() > 65535) {
            QMetaObject::invokeMethod(&loop, [this] { Report(Outcome::Failed); }, Qt::QueuedConnection);
        } else if (endpoint.IsSsl()) {
            auto configuration = QSslConfiguration::defaultConfiguration();
            configuration.setProtocol(QSsl::TlsV1_2OrLater);
            configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
            socket.setSslConfiguration(configuration);
            QObject::connect(&socket, &QSslSocket::encrypted, opened);
            socket.connectToHostEncrypted(host, port, host);
        } else {
            QObject::connect(&socket, &QSslSocket::connected, opened);
            socket.connectToHost(host, port);
        }

        loop.exec();

        wake.setEnabled(false);
        {
            const std::lock_guard lock(_postedSync);
            _loopEnded = true;
            _posted.clear();
        }
        writeTimer.stop();
        silenceTimer.stop();
        socket.disconnect();
        socket.abort();
        if (_observer >= 0)
            ::close(_observer);
        _observer = -1;
        _socket = nullptr;
        _silenceTimer = nullptr;
        _loop = nullptr;
        const std::lock_guard lock(_stateSync);
        _state = State::Disposed;
    }

    /// Runs the action on the connection's thread; before its loop runs, the action waits for it,
    /// and once the loop has ended it is dropped.
    void Post(std::function<void()> action)
    {
        {
            const std::lock_guard lock(_postedSync);
            if (_loopEnded)
                return;
            _posted.push_back(std::move(action));
        }
        // At one per call the counter cannot overflow, so the write cannot fail.
        const uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(_wake, &one, sizeof one);
    }

    void RunPosted()
    {
        // Resets the counter; a wake whose actions an earlier one took finds nothing to do.
        uint64_t count = 0;
        [[maybe_unused]] const auto read = ::read(_wake, &count, sizeof count);
        std::vector<std::function<void()>> actions;
        {
            const std::lock_guard lock(_postedSync);
            actions.swap(_posted);
        }
        for (auto& action : actions)
            action();
    }

    /// Writes every queued block, in order, and hands them to the socket in one go.
    bool Flush()
    {
        std::deque<ByteArray> blocks;
        {
            const std::lock_guard lock(_dataSync);
            blocks.swap(_dataList);
        }
        if (blocks.empty() || _socket == nullptr)
            return true;
        QByteArray batch;
        for (const auto& block : blocks)
            batch.append(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size()));
        if (_socket->write(batch) != batch.size()) {
            Report(Outcome::Failed);
            return false;
        }
        _socket->flush();
        return true;
    }

    void ReadAvailable()
    {
        if (_socket == nullptr || _finished)
            return;
        if (_silenceTimer != nullptr && _silenceTimer->isActive())
            _silenceTimer->start();
        while (_socket->bytesAvailable() > 0 && !_finished) {
            const QByteArray piece = _socket->read(ReadBufferSize);
            if (piece.isEmpty())
                break;
            if (auto listener = _listener)
                listener->OnDataReceived(ByteArray(piece.begin(), piece.end()));
        }
    }

    void BeginClosing()
    {
        if (_finished || !Flush())
            return;
        _silenceTimer->start();
    }

    /// The peer ended its side, in order or with a reset: whatever it sent before is read first.
    void PeerEnded()
    {
        if (_finished)
            return;
        ReadAvailable();
        Report(WasReset() ? Outcome::Failed : Outcome::Closed);
    }

    /// After a reset the socket is closed at once; after the peer's orderly end it waits for ours.
    bool WasReset() const
    {
        tcp_info info{};
        socklen_t length = sizeof info;
        if (_observer < 0 || ::getsockopt(_observer, IPPROTO_TCP, TCP_INFO, &info, &length) != 0)
            return false;
        return info.tcpi_state == TCP_CLOSE;
    }

    enum class Outcome : std::uint8_t
    {
        Closed,
        Failed,
    };

    /// The one final report, then the end of the loop; later events change nothing.
    void Report(Outcome outcome)
    {
        if (_finished)
            return;
        _finished = true;
        bool silent = false;
        {
            const std::lock_guard lock(_stateSync);
            silent = _abandoned;
            if (outcome == Outcome::Failed)
                _state = State::Error;
            else if (_state == State::Opening)
                outcome = Outcome::Failed; // the peer ended before the stream was usable
        }
        auto listener = std::exchange(_listener, nullptr);
        if (listener && !silent) {
            if (outcome == Outcome::Closed)
                listener->OnClosed(0);
            else
                listener->OnError();
        }
        _loop->quit();
    }

    void Finish()
    {
        _finished = true;
        _listener = nullptr;
        if (_loop != nullptr)
            _loop->quit();
    }

    // Owned by the connection's thread.
    std::shared_ptr<IRequestListener> _listener;
    QEventLoop* _loop = nullptr;
    QSslSocket* _socket = nullptr;
    QTimer* _silenceTimer = nullptr;
    int _observer = -1;
    bool _finished = false;

    mutable std::mutex _stateSync;
    State _state = State::New;
    bool _abandoned = false;

    std::mutex _dataSync;
    std::deque<ByteArray> _dataList;

    const int _wake;
    std::mutex _postedSync;
    std::vector<std::function<void()>> _posted;
    bool _loopEnded = false;
};

TcpConnection::TcpConnection(std::shared_ptr<IRequestListener> listener)
{
    if (!listener)
        throw ArgumentNullException("listener");
    _session = std::make_shared<Session>(std::move(listener));
}

TcpConnection::~TcpConnection()
{
    _session->Dispose();
}

void TcpConnection::Open(const Endpoint& endpoint)
{
    _session->Open(endpoint);
}

void TcpConnection::Write(const ByteArray& data)
{
    _session->Write(data);
}

void TcpConnection::Close()
{
    _session->Close();
}

TcpConnection::State TcpConnection::GetState() const
{
    return _session->GetState();
}

} // namespace Tovrin::Parlotune
