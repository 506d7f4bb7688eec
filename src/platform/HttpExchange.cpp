/*
 * Runs one HTTP request over a TCP or TLS socket as a state machine driven by the socket's
 * signals. Start opens the socket, OnConnected writes the request, and arriving bytes collect in
 * _buffer, from which Step takes one piece at a time. A step that lacks bytes keeps its state, so
 * the next arrival resumes there. Fail and Succeed are the two ends: each sets its final state
 * before it emits finished, and calls after that do nothing, so finished comes at most once.
 */
#include "platform/HttpExchange.h"

#include <QSslSocket>
#include <QTcpSocket>

namespace Tovrin::Platform::Detail {
namespace {

/// The status line and headers of one answer; more is no HTTP server's.
constexpr qsizetype MaxHeaderBytes = qsizetype{256} * 1024;

// Nothing for empty, negative, overflowing or non-numeric text: "1A" in base 16 gives 26, while
// "12, 12" in base 10 gives nothing.
std::optional<qint64> ParseLength(QByteArrayView text, int base)
{
    const QByteArray trimmed = text.trimmed().toByteArray();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok, base);
    // The sign is tested in the text as well, because "+5" and "-0" convert to values that are not
    // negative.
    if (!ok || value < 0 || trimmed.startsWith('+') || trimmed.startsWith('-'))
        return std::nullopt;
    return value;
}

} // namespace

HttpExchange::HttpExchange(const QUrl& url, QByteArray head, QByteArray body, qint64 maxBody, QObject* parent)
    : QObject(parent)
    , _url(url)
    , _head(std::move(head))
    , _body(std::move(body))
    , _maxBody(maxBody)
{}

// The bound itself is still allowed: with _maxBody 10, a size of 10 passes and 11 fails. After
// true the exchange has ended, so the caller only has to leave.
bool HttpExchange::FailBeyondBound(qint64 size)
{
    if (size <= _maxBody)
        return false;
    Fail(QStringLiteral("The answer from %1 exceeds %2 bytes").arg(_url.host()).arg(_maxBody));
    return true;
}

HttpExchange::~HttpExchange()
{
    if (_socket) {
        // Signals are cut first: abort() can emit disconnected at once, which would run
        // OnDisconnected and emit finished from an object being destroyed.
        _socket->disconnect(this);
        _socket->abort();
    }
}

void HttpExchange::Start()
{
    const bool secure = _url.scheme() == QLatin1String("https");
    const quint16 port = static_cast<quint16>(_url.port(secure ? 443 : 80));
    if (secure) {
        auto socket = std::make_unique<QSslSocket>();
        // The request waits for the end of the TLS handshake, not just for the TCP connection.
        connect(socket.get(), &QSslSocket::encrypted, this, &HttpExchange::OnConnected);
        connect(socket.get(), &QSslSocket::encryptedBytesWritten, this, &HttpExchange::progress);
        _socket = std::move(socket);
    } else {
        _socket = std::make_unique<QTcpSocket>();
        connect(_socket.get(), &QTcpSocket::connected, this, &HttpExchange::OnConnected);
        connect(_socket.get(), &QTcpSocket::bytesWritten, this, &HttpExchange::progress);
    }
    connect(_socket.get(), &QTcpSocket::readyRead, this, &HttpExchange::OnReadyRead);
    connect(_socket.get(), &QTcpSocket::disconnected, this, &HttpExchange::OnDisconnected);
    connect(_socket.get(), &QTcpSocket::errorOccurred, this, &HttpExchange::OnSocketError);
    // The encoded form turns an international name into the ASCII one that DNS and certificates
    // use.
    const QString host = _url.host(QUrl::FullyEncoded);
    if (secure)
        static_cast<QSslSocket*>(_socket.get())->connectToHostEncrypted(host, port);
    else
        _socket->connectToHost(host, port);
}

void HttpExchange::Abort(const QString& reason)
{
    Fail(reason);
}

void HttpExchange::OnConnected()
{
    _state = State::StatusLine;
    _socket->write(_head);
    if (!_body.isEmpty())
        _socket->write(_body);
    emit progress();
}

void HttpExchange::OnReadyRead()
{
    if (IsFinished())
        return;
    _buffer += _socket->readAll();
    emit progress();
    // A receiver of progress may have called Abort; Step then finds Failed and takes nothing.
    while (Step()) {
    }
}

void HttpExchange::OnDisconnected()
{
    if (IsFinished())
        return;
    // Whatever arrived with the end is read first.
    _buffer += _socket->readAll();
    while (Step()) {
    }
    // The connection's end completes only a body without a declared length. With Content-Length
    // 100 and 60 bytes read, the state is still FixedBody and the exchange fails.
    if (_state == State::BodyToEnd)
        Succeed();
    else if (!IsFinished())
        Fail(QStringLiteral("The connection to %1 closed before the whole answer arrived").arg(_url.host()));
}

void HttpExchange::OnSocketError()
{
    if (IsFinished())
        return;
    // A server that closes the connection is reported as an error first, though it may be the
    // regular end of the answer.
    if (_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        OnDisconnected();
        return;
    }
    Fail(_socket->errorString());
}

// No value means that the line is not complete yet or that the exchange failed; an empty line is a
// value of its own, which ends headers and trailers. From "ab\r\ncd" it returns "ab" and leaves
// "cd".
std::optional<QByteArray> HttpExchange::TakeLine()
{
    const qsizetype end = _buffer.indexOf('\n');
    if (end < 0) {
        // Without this bound a line that never ends would grow the buffer forever.
        if (_buffer.size() > MaxHeaderBytes)
            Fail(QStringLiteral("A line of the answer from %1 has no end").arg(_url.host()));
        return std::nullopt;
    }
    QByteArray line = _buffer.left(end);
    _buffer.remove(0, end + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

bool HttpExchange::ParseStatusLine(const QByteArray& line)
{
    // HTTP/1.1 200 OK: the version, a three-digit status and an optional reason.
    if (!line.startsWith("HTTP/1.") || line.size() < 12 || line[8] != ' ')
        return false;
    // In "HTTP/1.1 200 OK" the code is at 9 to 11, and a space or the end of the line must follow
    // at 12.
    const QByteArray code = line.mid(9, 3);
    if (line.size() > 12 && line[12] != ' ')
        return false;
    bool ok = false;
    const int status = code.toInt(&ok);
    if (!ok || status < 100 || status > 999)
        return false;
    // Starting afresh drops the headers of an interim answer before the real one is read.
    _response = HttpResponse{};
    _response.status = status;
    _response.reasonPhrase = line.mid(13).trimmed();
    return true;
}

// The order decides how the body is delimited: statuses without a body, then chunks, which win
// over a Content-Length, then the length, and last the connection's end.
void HttpExchange::BeginBody()
{
    const int status = _response.status;
    // A 304 may state a length though no body follows; waiting for it would never end well. Of the
    // 1xx codes only 101 gets here, as Step reads past the others.
    if ((status >= 100 && status < 200) || status == 204 || status == 304) {
        Succeed();
        return;
    }
    if (const auto encoding = _response.Header("Transfer-Encoding");
        encoding && encoding->toLower().contains("chunked")) {
        _state = State::ChunkSize;
        return;
    }
    if (const auto length = _response.Header("Content-Length")) {
        const auto value = ParseLength(*length, 10);
        if (!value) {
            Fail(QStringLiteral("The answer from %1 gives no usable length").arg(_url.host()));
            return;
        }
        _remaining = *value;
        if (FailBeyondBound(_remaining))
            return;
        _state = State::FixedBody;
        if (_remaining == 0)
            Succeed();
        return;
    }
    _state = State::BodyToEnd;
}

// True means that the state moved on and the buffer may hold more to take.
// "4\r\nabcd\r\n0\r\n\r\n" passes through ChunkSize (4), ChunkData, ChunkEnd, ChunkSize (0) and
// Trailers, where the empty line ends it.
bool HttpExchange::Step()
{
    switch (_state) {
    case State::Connecting:
    case State::Done:
    case State::Failed:
        return false;
    case State::StatusLine: {
        const auto line = TakeLine();
        if (!line)
            return false;
        // The count starts again with each status line, so an interim answer does not use up the
        // real one's allowance.
        _headerBytes = line->size();
        if (!ParseStatusLine(*line)) {
            Fail(QStringLiteral("%1 did not answer in HTTP").arg(_url.host()));
            return false;
        }
        _state = State::Headers;
        return true;
    }
    case State::Headers: {
        const auto line = TakeLine();
        if (!line)
            return false;
        _headerBytes += line->size();
        if (_headerBytes > MaxHeaderBytes) {
            Fail(QStringLiteral("The headers of the answer from %1 have no end").arg(_url.host()));
            return false;
        }
        if (!line->isEmpty()) {
            const qsizetype colon = line->indexOf(':');
            // Refuses a line without a colon and one with an empty name. Only the first colon
            // splits, so a value may contain more.
            if (colon <= 0) {
                Fail(QStringLiteral("A header of the answer from %1 is malformed").arg(_url.host()));
                return false;
            }
            _response.headers.append({line->left(colon).trimmed(), line->mid(colon + 1).trimmed()});
            return true;
        }
        // An interim answer (100 Continue) is followed by the real one.
        if (_response.status >= 100 && _response.status < 200 && _response.status != 101) {
            _state = State::StatusLine;
            return true;
        }
        BeginBody();
        // True for a body still to come, since its first bytes may already be in the buffer.
        return !IsFinished();
    }
    case State::FixedBody:
        if (TakeBody())
            Succeed();
        return false;
    case State::ChunkSize: {
        const auto line = TakeLine();
        if (!line)
            return false;
        // An extension after the size is ignored: "1a;x=y" is a chunk of 26 bytes.
        const qsizetype extension = line->indexOf(';');
        const auto size = ParseLength(extension < 0 ? *line : line->left(extension), 16);
        if (!size) {
            Fail(QStringLiteral("A chunk of the answer from %1 gives no usable size").arg(_url.host()));
            return false;
        }
        _remaining = *size;
        // Checked before the data is awaited: with a bound of 100 and 80 bytes read, a chunk of 1e
        // (30) fails here.
        if (FailBeyondBound(_response.body.size() + _remaining))
            return false;
        _state = _remaining == 0 ? State::Trailers : State::ChunkData;
        return true;
    }
    case State::ChunkData:
        if (!TakeBody())
            return false;
        _state = State::ChunkEnd;
        return true;
    case State::ChunkEnd: {
        // A chunk's data ends its line: more data than its size said is no sound chunk.
        const auto line = TakeLine();
        if (!line)
            return false;
        if (!line->isEmpty()) {
            Fail(QStringLiteral("A chunk of the answer from %1 is longer than its size").arg(_url.host()));
            return false;
        }
        _state = State::ChunkSize;
        return true;
    }
    case State::Trailers: {
        const auto line = TakeLine();
        if (!line)
            return false;
        // Trailer fields are dropped; the empty line completes the answer.
        if (line->isEmpty())
            Succeed();
        return !IsFinished();
    }
    case State::BodyToEnd:
        _response.body += _buffer;
        _buffer.clear();
        // The result is not needed, as the step ends either way; success can come only from
        // OnDisconnected.
        FailBeyondBound(_response.body.size());
        return false;
    }
    return false;
}

bool HttpExchange::TakeBody()
{
    // With 10 remaining and 4 buffered it takes 4 and returns false; with 8 remaining and 10
    // buffered it leaves 2 for the next step.
    const auto take = static_cast<qsizetype>(std::min<qint64>(_remaining, _buffer.size()));
    _response.body += _buffer.left(take);
    _buffer.remove(0, take);
    _remaining -= take;
    return _remaining == 0;
}

void HttpExchange::Fail(const QString& reason)
{
    if (IsFinished())
        return;
    _state = State::Failed;
    // Error() must not be empty after a failure, since empty stands for success.
    _error = reason.isEmpty() ? QStringLiteral("The exchange with %1 failed").arg(_url.host()) : reason;
    if (_socket) {
        _socket->disconnect(this);
        _socket->abort();
    }
    // Step and OnDisconnected still read _state after this returns, so a receiver should delete
    // the exchange with deleteLater, not directly.
    emit finished();
}

void HttpExchange::Succeed()
{
    if (IsFinished())
        return;
    _state = State::Done;
    if (_socket) {
        _socket->disconnect(this);
        _socket->abort();
    }
    emit finished();
}

} // namespace Tovrin::Platform::Detail
