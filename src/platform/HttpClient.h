#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include "platform/async/Cancellation.h"

class QNetworkReply;

namespace Tovrin::Platform {

struct HttpHeader
{
    QByteArray name;
    QByteArray value;
    bool operator==(const HttpHeader&) const = default;
};

/// A request body with the headers that describe it (Content-Type, Content-Encoding).
struct HttpContent
{
    QByteArray bytes;
    QList<HttpHeader> headers;
};

enum class HttpMethod
{
    Get,
    Post
};

struct HttpRequest
{
    HttpMethod method = HttpMethod::Get;
    QUrl url;
    QList<HttpHeader> headers;
    std::optional<HttpContent> content; ///< sent with POST
    /// The request line's target (path and query) byte for byte, as WireAddress gives it for an
    /// address built as text; empty: the target of `url`, as QUrl writes it.
    QByteArray target;
};

/// An address as it goes on the wire: where the request goes, and its target byte for byte.
struct WireAddress
{
    QUrl url;
    QByteArray target;

    /// The address written as text, exactly: only the characters that may not stand in a URI
    /// (blanks, controls, '"', '<', '>', '\\', '^', '`', '{', '|', '}' and whatever is not ASCII)
    /// are escaped, as their UTF-8 bytes in %XX, and so is a '%' that begins no escape; every other
    /// byte, escapes included, stays as written (QUrl would rewrite them). Nothing when the text is
    /// no absolute URI.
    static std::optional<WireAddress> FromText(QStringView text);
    /// The text, with those characters escaped, that FromText reads: what is requested.
    static QByteArray Escape(QStringView text);
};

/// A failed exchange: Status() is the HTTP status, or 0 when no answer arrived (transport, TLS,
/// refused redirect, silence).
class HttpException : public std::runtime_error
{
public:
    HttpException(int status, const std::string& message);
    int Status() const noexcept { return _status; }

private:
    int _status;
};

struct HttpResponse
{
    int status = 0;
    QByteArray reasonPhrase;
    QList<HttpHeader> headers;
    QByteArray body;

    /// The first header of that name, compared without regard to case.
    std::optional<QByteArray> Header(QByteArrayView name) const;
    bool IsSuccessStatusCode() const { return status >= 200 && status <= 299; }
    /// Throws HttpException with the status unless it is a success (200 to 299).
    void EnsureSuccessStatusCode() const;
};

/// The HTTP client of the app: http and https only, redirects included; certificates are always
/// checked; nothing is cached. Any status comes back as a response; failures to get one are
/// HttpException, cancellation through the token is OperationCanceledException.
class IHttpClient
{
public:
    virtual ~IHttpClient() = default;

    /// Sets the User-Agent header of every later request; a text that is not a valid user agent
    /// leaves it unset and returns false.
    virtual bool TrySetUserAgent(const QString& userAgent) = 0;
    /// A non-web URL is ArgumentException("...", "url").
    virtual QCoro::Task<HttpResponse>
    SendAsync(HttpRequest request, Async::CancellationToken token = Async::CancellationToken::None()) = 0;
};

/// The client over Qt's sockets and TLS, speaking HTTP/1.1 with one connection per exchange, so
/// that the server receives the request's target exactly as it was built. Redirects are followed
/// (at most MaxRedirects) while they lead to web addresses. It gives up on an exchange during which
/// nothing moved for the silence timeout, and on an answer whose body, as declared or as it
/// arrives, exceeds the size bound: both are HttpException with status 0, before anything reads
/// the body. Use it from the thread that made it. Its end cancels the
/// requests still in flight: each ends with OperationCanceledException at the thread's next turn.
class HttpClient final : public IHttpClient
{
public:
    static constexpr std::chrono::milliseconds DefaultSilenceTimeout = std::chrono::seconds(60);
    static constexpr int MaxRedirects = 50;
    /// Far above any answer of the backend (tens of KiB) and any picture that a page shows.
    static constexpr qint64 DefaultMaxResponseSize = qint64{8} << 20;

    explicit HttpClient(std::chrono::milliseconds silenceTimeout = DefaultSilenceTimeout,
                        qint64 maxResponseSize = DefaultMaxResponseSize);
    ~HttpClient() override;

    bool TrySetUserAgent(const QString& userAgent) override;
    QCoro::Task<HttpResponse> SendAsync(HttpRequest request, Async::CancellationToken token) override;

private:
    /// One exchange, no redirect followed.
    QCoro::Task<HttpResponse> ExchangeAsync(QUrl url, QByteArray head, QByteArray body,
                                            Async::CancellationToken token);

    std::chrono::milliseconds _silenceTimeout;
    qint64 _maxResponseSize;
    std::optional<QByteArray> _userAgent;
    std::unique_ptr<QObject> _exchanges; ///< parent of the exchanges in flight
};

/// Whether a reply's body is beyond the bound: as its head declares it (a redirect's head aside),
/// or as much as is buffered so far.
bool ExceedsBound(const QNetworkReply& reply, qint64 bound);

/// The network of the views' own loads (the pictures that QML shows): every reply is aborted once
/// it exceeds HttpClient's bound, and the picture then fails as any other that cannot be read.
class BoundedNetworkFactory final : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager* create(QObject* parent) override;
};

/// True when the text is a user agent: products ("name/version") and comments ("(...)")
/// separated by blanks.
bool IsValidUserAgent(const QString& userAgent);

/// A multipart/form-data body built part by part.
class MultipartForm
{
public:
    MultipartForm();

    /// A text part (text/plain, UTF-8).
    void AddText(const QString& name, const QString& value);
    /// A part of raw bytes; the file name and content type are left out when empty.
    void AddBytes(const QString& name, const QByteArray& bytes, const QString& fileName = {},
                  const QByteArray& contentType = {});

    HttpContent ToContent() const;
    const QByteArray& Boundary() const { return _boundary; }

private:
    QByteArray _boundary;
    QByteArray _body;
};

} // namespace Tovrin::Platform
