#include "platform/HttpClient.h"

#include <stop_token>

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>

#include "platform/Errors.h"
#include "platform/WebUrl.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/ThreadLoop.h"
#include "platform/async/Timer.h"

namespace Tovrin::Platform {
namespace {

bool IsTokenChar(char c)
{
    static constexpr std::string_view separators = "()<>@,;:\\\"/[]?={} \t";
    return c > 0x20 && c < 0x7f && separators.find(c) == std::string_view::npos;
}

enum class Failure
{
    None,
    Silent,
    RefusedRedirect,
    TooLarge
};

/// Network errors that mean no usable answer arrived, as opposed to an HTTP error status. Qt
/// reports an answer of 400 as ProtocolInvalidOperationError, which is an answer too.
bool IsTransportError(QNetworkReply::NetworkError error)
{
    const int code = static_cast<int>(error);
    return code != 0 && !(code >= 200 && code < 300) && !(code >= 400 && code < 500) &&
           error != QNetworkReply::ProtocolInvalidOperationError;
}

/// A reply that may still be aborted. One that has failed is left to finish by itself: its error
/// is the answer, and an abort in between would report a second one.
bool StillPending(const QNetworkReply& reply)
{
    return !reply.isFinished() && reply.error() == QNetworkReply::NoError;
}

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

bool IsValidUserAgent(const QString& userAgent)
{
    const QByteArray text = userAgent.toLatin1();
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
{
    _network.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    _network.setStrictTransportSecurityEnabled(false);
}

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

    QNetworkRequest networkRequest(request.url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::UserVerifiedRedirectPolicy);
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    if (_userAgent)
        networkRequest.setRawHeader("User-Agent", *_userAgent);
    for (const auto& header : request.headers)
        networkRequest.setRawHeader(header.name, header.value);

    QPointer<QNetworkReply> reply;
    if (request.method == HttpMethod::Post) {
        const HttpContent content = request.content.value_or(HttpContent{});
        for (const auto& header : content.headers)
            networkRequest.setRawHeader(header.name, header.value);
        // A custom request, since post() would invent a form content type where none is given.
        reply = _network.sendCustomRequest(networkRequest, "POST", content.bytes);
    } else {
        reply = _network.get(networkRequest);
    }
    const auto release = qScopeGuard([reply] {
        if (reply)
            reply->deleteLater();
    });

    Failure failure = Failure::None;
    // On the process clock, so that a test moves the silence on instead of waiting for it.
    Async::Timer silence;
    QObject::connect(&silence, &Async::Timer::timeout, reply, [&failure, reply] {
        if (!StillPending(*reply))
            return;
        failure = Failure::Silent;
        reply->abort();
    });
    const auto progress = [&silence, this] { silence.Start(_silenceTimeout); };
    QObject::connect(reply, &QIODevice::readyRead, &silence, progress);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &silence, progress);
    QObject::connect(reply, &QNetworkReply::uploadProgress, &silence, progress);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &silence, progress);
    QObject::connect(reply, &QNetworkReply::redirected, reply,
                     [this, &failure, &silence, reply](const QUrl& target) {
                         if (IsWebUrl(reply->url().resolved(target))) {
                             silence.Start(_silenceTimeout);
                             emit reply->redirectAllowed();
                         } else if (StillPending(*reply)) {
                             failure = Failure::RefusedRedirect;
                             reply->abort();
                         }
                     });
    // The declared length is known with the head; what arrives is counted as it is buffered,
    // after decompression, so that neither a false length nor a packed body gets past the bound.
    const auto bound = [this, &failure, reply] {
        if (ExceedsBound(*reply, _maxResponseSize) && StillPending(*reply)) {
            failure = Failure::TooLarge;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, bound);
    QObject::connect(reply, &QIODevice::readyRead, reply, bound);
    silence.Start(_silenceTimeout);

    // The callback may run on the cancelling thread; the abort is queued to the reply's own,
    // which looks there whether the reply still exists.
    auto& loop = Async::Detail::ThreadLoop::Current();
    const std::stop_callback onCancel(token.StopToken(), [&loop, reply] {
        loop.Post([reply] {
            if (reply && StillPending(*reply))
                reply->abort();
        });
    });

    if (!reply->isFinished()) {
        // The reply's connection holds the only copy of the source: a reply that is deleted
        // unfinished, with the client, drops it, and the wait ends cancelled instead of never.
        Async::TaskCompletionSource<> source;
        auto finished = source.Task();
        QObject::connect(reply, &QNetworkReply::finished, reply,
                         [source = std::move(source)]() mutable { source.TrySetResult(); });
        co_await std::move(finished);
    }
    // Deleted with the client: cancelled by its owner's end. Nothing of the client is touched.
    if (!reply || token.IsCancellationRequested())
        throw OperationCanceledException();
    if (failure == Failure::Silent)
        throw HttpException(0, "No data arrived from " + request.url.host().toStdString() + " for " +
                                   std::to_string(_silenceTimeout.count()) + " ms");
    if (failure == Failure::RefusedRedirect)
        throw HttpException(0, "A redirect from " + request.url.toDisplayString().toStdString() +
                                   " to an address that is neither http nor https was refused");
    if (failure == Failure::TooLarge)
        throw HttpException(0, "The answer from " + request.url.host().toStdString() + " exceeds " +
                                   std::to_string(_maxResponseSize) + " bytes");

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || IsTransportError(reply->error()))
        throw HttpException(0, reply->errorString().toStdString());

    HttpResponse response;
    response.status = status.toInt();
    response.reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.append({name, value});
    response.body = reply->readAll();
    co_return response;
}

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
        const auto bound = [reply] {
            if (ExceedsBound(*reply, HttpClient::DefaultMaxResponseSize) && StillPending(*reply))
                reply->abort();
        };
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

MultipartForm::MultipartForm()
    : _boundary("tovrin-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
                QByteArray::number(QRandomGenerator::system()->generate64(), 16))
{}

void MultipartForm::AddText(const QString& name, const QString& value)
{
    AddBytes(name, value.toUtf8(), {}, "text/plain; charset=utf-8");
}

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

HttpContent MultipartForm::ToContent() const
{
    return {_body + "--" + _boundary + "--\r\n",
            {{"Content-Type", "multipart/form-data; boundary=" + _boundary}}};
}

} // namespace Tovrin::Platform
