/*
 * Sends HTTP/1.1 requests whose heads are put together here, follows redirects, and handles
 * addresses so that QUrl does not rewrite the target that goes on the wire. SendAsync builds a
 * head from the current url and target, lets ExchangeAsync run it over a Detail::HttpExchange, and
 * goes round again with a new address while the answer is a redirect with a Location. Exchanges in
 * flight are children of _exchanges, so the client's end deletes them and thereby ends the waits
 * on them. The remaining code checks user agents, builds multipart bodies, and bounds the replies
 * of a QNetworkAccessManager.
 */
#include "platform/HttpClient.h"

#include <algorithm>
#include <stop_token>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>

#include "platform/Errors.h"
#include "platform/HttpExchange.h"
#include "platform/WebUrl.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/ThreadLoop.h"
#include "platform/async/Timer.h"

namespace Tovrin::Platform {
namespace {

// Accepts visible ASCII minus the separators. Bytes from 0x80 up fail whether char is signed or
// not: as negative numbers they fail the first test, as large ones the second.
bool IsTokenChar(char c)
{
    static constexpr std::string_view separators = "()<>@,;:\\\"/[]?={} \t";
    return c > 0x20 && c < 0x7f && separators.find(c) == std::string_view::npos;
}

// Other 3xx statuses, such as 300 or 304, go back to the caller as plain responses.
bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

void AddHeader(QByteArray& head, const QByteArray& name, const QByteArray& value)
{
    head += name + ": " + value + "\r\n";
}

// QUrl::host() gives an IPv6 literal without brackets, so they are put back: ::1 becomes "[::1]".
// The port appears only when it differs from the scheme's default: with https, 443 is left out and
// 8443 is written.
QByteArray HostHeader(const QUrl& url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    if (url.port(defaultPort) != defaultPort)
        host += ':' + QByteArray::number(url.port());
    return host;
}

/// The request line's target of an address that has no target of its own.
QByteArray TargetOf(const QUrl& url)
{
    QByteArray target =
        url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment | QUrl::FullyEncoded);
    // The request line needs a leading slash: an address without a path gives "/", and one with
    // just a query gives "/?q=1" instead of "?q=1".
    return target.startsWith('/') ? target : '/' + target;
}

/// A target split before its query: the path, and the query with its '?' (empty when none).
std::pair<QByteArray, QByteArray> AtQuery(const QByteArray& target)
{
    const qsizetype query = target.indexOf('?');
    return query < 0 ? std::pair{target, QByteArray()} : std::pair{target.left(query), target.mid(query)};
}

/// The path without its "." and ".." segments, as a reference's path is resolved (RFC 3986, 5.2.4).
QByteArray WithoutDotSegments(QByteArray path)
{
    QByteArray output;
    // Every branch shortens path, so the loop ends. For "/a/b/../c", output grows to "/a/b", then
    // "/../c" becomes "/c" and output shrinks to "/a", which gives "/a/c".
    while (!path.isEmpty()) {
        if (path.startsWith("../")) {
            path.remove(0, 3);
        } else if (path.startsWith("./") || path.startsWith("/./")) {
            path.remove(0, 2);
        } else if (path == "/.") {
            path = "/";
        } else if (path.startsWith("/../") || path == "/..") {
            path = '/' + path.mid(path == "/.." ? 3 : 4);
            // Drops the last segment together with its slash. Without a slash in output
            // lastIndexOf gives -1, and the floor of 0 empties it, so surplus ".." segments stop
            // at the root.
            output.truncate(std::max<qsizetype>(output.lastIndexOf('/'), 0));
        } else if (path == "." || path == "..") {
            path.clear();
        } else {
            // The search starts at 1 so that a leading slash stays with its segment: "/b/c" moves
            // "/b" and leaves "/c".
            const qsizetype end = path.indexOf('/', 1);
            const qsizetype segment = end < 0 ? path.size() : end;
            output += path.left(segment);
            path.remove(0, segment);
        }
    }
    return output;
}

/// Where a Location header leads from an address, byte for byte: an absolute address as it is
/// written, a relative reference resolved against the address's own target (RFC 3986, 5.2), so
/// that QUrl rewrites the escapes of neither.
std::optional<WireAddress> Redirected(const QUrl& from, const QByteArray& fromTarget,
                                      const QByteArray& location)
{
    const QString text = QString::fromUtf8(location.trimmed());
    if (auto absolute = WireAddress::FromText(text))
        return absolute;
    // FromText escapes the result once more at the end, which changes nothing, because valid %XX
    // escapes are kept.
    QByteArray reference = WireAddress::Escape(text);
    // Escape keeps '#', so the fragment has to be cut here. A Location of just "#top" leaves an
    // empty reference, which leads back to the same target.
    if (const qsizetype fragment = reference.indexOf('#'); fragment >= 0)
        reference.truncate(fragment);
    const QByteArray scheme = from.scheme().toLatin1();
    // This has to come before the test for a single leading slash: "//other/x" names a new host
    // and takes just the scheme from the current address.
    if (reference.startsWith("//"))
        return WireAddress::FromText(QString::fromLatin1(scheme + ':' + reference));

    const QByteArray basePath = AtQuery(fromTarget).first;
    QByteArray target;
    if (reference.isEmpty()) {
        target = fromTarget;
    } else if (reference.startsWith('?')) {
        target = basePath + reference;
    } else {
        const auto [path, query] = AtQuery(reference);
        // A path with a leading slash replaces the base path; any other replaces what follows the
        // base's last slash, so "c" against "/a/b" gives "/a/c". The query stays out of the merge,
        // so that a "../" inside it survives.
        const QByteArray merged =
            path.startsWith('/') ? path : basePath.left(basePath.lastIndexOf('/') + 1) + path;
        target = WithoutDotSegments(merged) + query;
    }
    const QString origin = from.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                                         QUrl::RemoveUserInfo | QUrl::FullyEncoded);
    return WireAddress::FromText(origin + QString::fromLatin1(target));
}

bool IsUriCharacter(unsigned char c)
{
    // RFC 3986: the unreserved and the reserved characters.
    static constexpr std::string_view others = "-._~:/?#[]@!$&'()*+,;=";
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           others.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool IsSchemeCharacter(char c, bool first)
{
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return letter || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

// A raw quote would end the quoted string early and a raw line break would end the header line, so
// these are percent-encoded: a"b becomes "a%22b". A '%' in the name is left as it is.
QByteArray QuotedName(const QString& name)
{
    QByteArray quoted = name.toUtf8();
    quoted.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + quoted + '"';
}

} // namespace

HttpException::HttpException(int status, const std::string& message)
    : std::runtime_error(message)
    , _status(status)
{}

std::optional<QByteArray> HttpResponse::Header(QByteArrayView name) const
{
    for (const auto& header : headers) {
        if (header.name.compare(name, Qt::CaseInsensitive) == 0)
            return header.value;
    }
    return std::nullopt;
}

void HttpResponse::EnsureSuccessStatusCode() const
{
    if (!IsSuccessStatusCode())
        throw HttpException(
            status, "Response status code does not indicate success: " + std::to_string(status) +
                        (reasonPhrase.isEmpty() ? "" : " (" + reasonPhrase.toStdString() + ")") + ".");
}

// Scans the text once; i is the cursor, which token() moves too. "App/1.0 (a(b))" is read as
// token, slash, token, blank, and a comment whose depth goes 1, 2, 1, 0. An empty text, a leading
// or trailing blank, and a slash without a version are refused.
bool IsValidUserAgent(const QString& userAgent)
{
    const QByteArray text = userAgent.toLatin1();
    // toLatin1 cannot represent characters outside Latin-1, so a text that holds one differs from
    // its round trip and is refused rather than sent altered.
    if (userAgent.isEmpty() || QString::fromLatin1(text) != userAgent)
        return false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto token = [&] {
        const qsizetype start = i;
        while (i < n && IsTokenChar(text[i]))
            ++i;
        return i > start;
    };
    while (i < n) {
        if (text[i] == '(') {
            int depth = 0;
            do {
                const char c = text[i];
                if (c == '(')
                    ++depth;
                else if (c == ')')
                    --depth;
                else if (c == '\\')
                    ++i;
                else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                    return false;
                ++i;
            } while (depth > 0 && i < n);
            // A backslash at the very end moves i past n, but depth is then still above 0, so this
            // returns before text[i] is read again.
            if (depth != 0)
                return false;
        } else {
            if (!token())
                return false;
            if (i < n && text[i] == '/') {
                ++i;
                if (!token())
                    return false;
            }
        }
        if (i == n)
            break;
        if (text[i] != ' ' && text[i] != '\t')
            return false;
        while (i < n && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        if (i == n)
            return false;
    }
    return true;
}

HttpClient::HttpClient(std::chrono::milliseconds silenceTimeout, qint64 maxResponseSize)
    : _silenceTimeout(silenceTimeout)
    , _maxResponseSize(maxResponseSize)
    , _exchanges(std::make_unique<QObject>())
{}

// Members are destroyed in reverse order of declaration, so _exchanges goes first and takes the
// unfinished exchanges with it.
HttpClient::~HttpClient() = default;

// A refused text changes nothing: a user agent accepted earlier stays in use.
bool HttpClient::TrySetUserAgent(const QString& userAgent)
{
    if (!IsValidUserAgent(userAgent))
        return false;
    _userAgent = userAgent.toLatin1();
    return true;
}

QCoro::Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, Async::CancellationToken token)
{
    if (!IsWebUrl(request.url))
        throw ArgumentException("Only http and https addresses can be requested: " +
                                    request.url.toDisplayString().toStdString(),
                                "url");
    token.ThrowIfCancellationRequested();

    QUrl url = request.url;
    // The caller's target serves the first address alone; after a redirect the target comes from
    // the Location.
    QByteArray target = request.target.isEmpty() ? TargetOf(url) : request.target;
    HttpMethod method = request.method;
    // A POST without content gets an empty one, so that it still sends "Content-Length: 0".
    // Content given with a GET is ignored.
    std::optional<HttpContent> content =
        method == HttpMethod::Post ? request.content.value_or(HttpContent{}) : std::optional<HttpContent>();
    for (int redirects = 0;; ++redirects) {
        QByteArray head = (method == HttpMethod::Post ? "POST " : "GET ") + target + " HTTP/1.1\r\n";
        AddHeader(head, "Host", HostHeader(url));
        if (_userAgent)
            AddHeader(head, "User-Agent", *_userAgent);
        for (const auto& header : request.headers)
            AddHeader(head, header.name, header.value);
        if (content) {
            for (const auto& header : content->headers)
                AddHeader(head, header.name, header.value);
            AddHeader(head, "Content-Length", QByteArray::number(content->bytes.size()));
        }
        AddHeader(head, "Connection", "close");
        // The empty line ends the head, so headers have to be added before it.
        head += "\r\n";

        HttpResponse response =
            co_await ExchangeAsync(url, std::move(head), content ? content->bytes : QByteArray(), token);
        const auto location = response.Header("Location");
        if (!IsRedirect(response.status) || !location)
            co_return response;

        const auto next = Redirected(url, target, *location);
        if (!next || !IsWebUrl(next->url))
            throw HttpException(0, "A redirect from " + url.toDisplayString().toStdString() +
                                       " to an address that is neither http nor https was refused");
        // The counter holds the redirects already followed: with a limit of 50, the 50th is
        // followed as the 51st exchange, and one more throws.
        if (redirects == MaxRedirects)
            throw HttpException(0, "More than " + std::to_string(MaxRedirects) + " redirects from " +
                                       request.url.toDisplayString().toStdString());
        // As browsers do: 303, and 301 and 302 after a POST, go on as a GET without the body.
        if (response.status == 303 || (method == HttpMethod::Post && response.status <= 302)) {
            // Without content the next head has neither a Content-Length nor the content's
            // headers. 307 and 308 do not come here, so they repeat the POST with its body.
            method = HttpMethod::Get;
            content.reset();
        }
        // Both have to change together, since the next relative Location is resolved against the
        // pair.
        url = next->url;
        target = next->target;
    }
}

// Wraps the signals of one HttpExchange into an awaitable result. Silence, cancellation and the
// client's end all finish the same wait, and the checks after it tell them apart.
QCoro::Task<HttpResponse> HttpClient::ExchangeAsync(QUrl url, QByteArray head, QByteArray body,
                                                    Async::CancellationToken token)
{
    const QPointer<Detail::HttpExchange> exchange =
        new Detail::HttpExchange(url, std::move(head), std::move(body), _maxResponseSize, _exchanges.get());
    // The QPointer is null once the client's end has deleted the exchange, so it is not freed
    // twice. Deletion is deferred because one of the exchange's own signals may still be running.
    const auto release = qScopeGuard([exchange] {
        if (exchange)
            exchange->deleteLater();
    });

    bool silent = false;
    // On the process clock, so that a test moves the silence on instead of waiting for it.
    Async::Timer silence;
    // The abort carries no text; the flag is what later tells silence from other failures.
    QObject::connect(&silence, &Async::Timer::timeout, exchange, [&silent, exchange] {
        silent = true;
        exchange->Abort({});
    });
    // Progress starts the timer anew, so the timeout limits the gap between movements and not the
    // length of the whole exchange.
    QObject::connect(exchange, &Detail::HttpExchange::progress, &silence,
                     [&silence, this] { silence.Start(_silenceTimeout); });
    silence.Start(_silenceTimeout);

    // The callback may run on the cancelling thread; the abort is queued to the exchange's own,
    // which looks there whether the exchange still exists.
    auto& loop = Async::Detail::ThreadLoop::Current();
    const std::stop_callback onCancel(token.StopToken(), [&loop, exchange] {
        loop.Post([exchange] {
            if (exchange)
                exchange->Abort(QStringLiteral("cancelled"));
        });
    });

    exchange->Start();
    // Start() may already have finished the exchange. Its signal would then have passed before the
    // connection below, and the wait would never end.
    if (!exchange->IsFinished()) {
        // The exchange's connection holds the only copy of the source: an exchange that is
        // deleted unfinished, with the client, drops it, and the wait ends cancelled instead of
        // never.
        Async::TaskCompletionSource<> source;
        // The task is taken before source moves into the connection, as the local is not usable
        // for it afterwards.
        auto finished = source.Task();
        QObject::connect(exchange, &Detail::HttpExchange::finished, exchange,
                         [source = std::move(source)]() mutable { source.TrySetResult(); });
        co_await std::move(finished);
    }
    // Deleted with the client: cancelled by its owner's end. Nothing of the client is touched.
    if (!exchange || token.IsCancellationRequested())
        throw OperationCanceledException();
    // Tested before Error(), since the abort for silence passed an empty text. Reading
    // _silenceTimeout is fine here: a deleted client has already led to the throw above.
    if (silent)
        throw HttpException(0, "No data arrived from " + url.host().toStdString() + " for " +
                                   std::to_string(_silenceTimeout.count()) + " ms");
    if (!exchange->Error().isEmpty())
        throw HttpException(0, exchange->Error().toStdString());
    co_return exchange->Response();
}

// Works on UTF-8 bytes, so "é" becomes "%C3%A9": for 0xC3 the high half gives 'C' and the low half
// '3'.
QByteArray WireAddress::Escape(QStringView text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QByteArray escaped;
    escaped.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // A '%' is kept only with two hex digits after it: "%2F" stays, while "%zz" becomes
        // "%25zz" and a final "%2" becomes "%252".
        const bool keep = c == '%' ? i + 2 < utf8.size() && IsHexDigit(utf8[i + 1]) && IsHexDigit(utf8[i + 2])
                                   : IsUriCharacter(c);
        if (keep) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += Hex[c >> 4];
            escaped += Hex[c & 0xf];
        }
    }
    return escaped;
}

// QUrl judges whether the address is valid and absolute, but the target is cut from the escaped
// text, because QUrl could write it differently.
std::optional<WireAddress> WireAddress::FromText(QStringView text)
{
    const QByteArray escaped = Escape(text);
    const QUrl url = QUrl::fromEncoded(escaped);
    if (!url.isValid() || url.isRelative())
        return std::nullopt;

    // scheme ":" "//" authority, then the target: the path and query, without the fragment.
    qsizetype colon = 0;
    while (colon < escaped.size() && IsSchemeCharacter(escaped[colon], colon == 0))
        ++colon;
    if (colon == 0 || colon >= escaped.size() || escaped[colon] != ':')
        return std::nullopt;
    // An address without an authority, such as a mailto one, is still absolute; it comes back with
    // an empty target.
    if (!escaped.mid(colon + 1).startsWith("//"))
        return WireAddress{url, {}};
    // colon + 3 is the first byte after "://". For an authority and rest of "host:80?q#f" the
    // search stops at '?', and the target goes from "?q#f" to "?q" to "/?q".
    const qsizetype authorityEnd = [&] {
        for (qsizetype i = colon + 3; i < escaped.size(); ++i)
            if (escaped[i] == '/' || escaped[i] == '?' || escaped[i] == '#')
                return i;
        return escaped.size();
    }();
    QByteArray target = escaped.mid(authorityEnd);
    if (const qsizetype fragment = target.indexOf('#'); fragment >= 0)
        target.truncate(fragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    return WireAddress{url, std::move(target)};
}

// A size that is not declared does not count against the reply; the buffered bytes then decide. A
// size equal to the bound still passes.
bool ExceedsBound(const QNetworkReply& reply, qint64 bound)
{
    const QVariant declared = reply.header(QNetworkRequest::ContentLengthHeader);
    const bool redirect = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
    return (!redirect && declared.isValid() && declared.toLongLong() > bound) ||
           reply.bytesAvailable() > bound;
}

namespace {

class BoundedNetwork final : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override
    {
        QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, request, outgoingData);
        // An abort may itself emit signals that lead back here; the tests for a finished or failed
        // reply keep it from being aborted again.
        const auto bound = [reply] {
            if (!reply->isFinished() && reply->error() == QNetworkReply::NoError &&
                ExceedsBound(*reply, HttpClient::DefaultMaxResponseSize))
                reply->abort();
        };
        // This signal catches a declared size before the body is read, and readyRead catches a
        // body that grows past the bound without declaring it. With the reply as context, both
        // connections end with it.
        connect(reply, &QNetworkReply::metaDataChanged, reply, bound);
        connect(reply, &QIODevice::readyRead, reply, bound);
        return reply;
    }
};

} // namespace

QNetworkAccessManager* BoundedNetworkFactory::create(QObject* parent)
{
    return new BoundedNetwork(parent);
}

// Two random 64-bit numbers in hexadecimal make it very unlikely that the boundary occurs inside a
// part; the parts are not searched for it.
MultipartForm::MultipartForm()
    : _boundary("tovrin-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
                QByteArray::number(QRandomGenerator::system()->generate64(), 16))
{}

void MultipartForm::AddText(const QString& name, const QString& value)
{
    AddBytes(name, value.toUtf8(), {}, "text/plain; charset=utf-8");
}

// Appends a complete part: delimiter, headers, an empty line, the bytes and a line break. That
// last break belongs to the next delimiter and not to the data, so the bytes arrive unchanged.
void MultipartForm::AddBytes(const QString& name, const QByteArray& bytes, const QString& fileName,
                             const QByteArray& contentType)
{
    _body += "--" + _boundary + "\r\nContent-Disposition: form-data; name=" + QuotedName(name);
    if (!fileName.isEmpty())
        _body += "; filename=" + QuotedName(fileName);
    _body += "\r\n";
    if (!contentType.isEmpty())
        _body += "Content-Type: " + contentType + "\r\n";
    _body += "\r\n" + bytes + "\r\n";
}

// The closing delimiter goes into the returned copy and not into _body, so parts can still be
// added and the content built again. The header has to name the same boundary that the body uses.
HttpContent MultipartForm::ToContent() const
{
    return {_body + "--" + _boundary + "--\r\n",
            {{"Content-Type", "multipart/form-data; boundary=" + _boundary}}};
}

} // namespace Tovrin::Platform
