#pragma once

#include <memory>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include "platform/HttpClient.h"

class QTcpSocket;

namespace Tovrin::Platform::Detail {

/// One HTTP/1.1 exchange on a connection of its own, which is closed after the answer: the
/// request goes out as given, its target byte for byte, and the answer is read whole, by its
/// length, in chunks or up to the connection's end. https checks the certificate and the host
/// name as Qt's TLS does. Use it on one thread; deleting it drops the connection.
class HttpExchange final : public QObject
{
    Q_OBJECT

public:
    /// `head` is the request line and the header lines, up to and including the empty line. An
    /// answer whose body is beyond `maxBody` bytes, as declared or as it arrives, fails at once.
    HttpExchange(const QUrl& url, QByteArray head, QByteArray body, qint64 maxBody, QObject* parent);
    ~HttpExchange() override;

    void Start();
    /// Ends the exchange as failed with that reason, unless it has ended already.
    void Abort(const QString& reason);

    bool IsFinished() const { return _state == State::Done || _state == State::Failed; }
    /// Why no whole answer arrived; empty when one did.
    const QString& Error() const { return _error; }
    const HttpResponse& Response() const { return _response; }

signals:
    /// Bytes moved, one way or the other.
    void progress();
    void finished();

private:
    enum class State
    {
        Connecting,
        StatusLine,
        Headers,
        FixedBody,
        ChunkSize,
        ChunkData,
        ChunkEnd,
        Trailers,
        BodyToEnd,
        Done,
        Failed,
    };

    void OnConnected();
    void OnReadyRead();
    void OnDisconnected();
    void OnSocketError();
    /// Takes what the buffer holds; false once the answer is whole or the exchange failed.
    bool Step();
    /// The next line of the buffer without its end (CRLF or a bare LF), or nothing yet.
    std::optional<QByteArray> TakeLine();
    bool ParseStatusLine(const QByteArray& line);
    /// Moves what the buffer holds of the body (up to the bytes remaining) into the answer;
    /// true once none remain.
    bool TakeBody();
    void BeginBody();
    void Fail(const QString& reason);
    /// Fails the exchange when `size` is beyond the bound of the body; whether it did.
    bool FailBeyondBound(qint64 size);
    void Succeed();

    QUrl _url;
    QByteArray _head;
    QByteArray _body;
    qint64 _maxBody;
    std::unique_ptr<QTcpSocket> _socket;
    State _state = State::Connecting;
    QByteArray _buffer;
    qint64 _remaining = 0; ///< of the fixed body or the current chunk
    qsizetype _headerBytes = 0;
    HttpResponse _response;
    QString _error;
};

} // namespace Tovrin::Platform::Detail
