#include "speech-bridge/Parlotune/HttpGetRequest.h"

#include <limits>
#include <thread>
#include <vector>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "platform/Errors.h"
#include "platform/HttpClient.h"

namespace Tovrin::Parlotune {

namespace {

constexpr int TransferTimeoutMs = 60000;
// The app's bound on any answer: beyond it the request fails before the engine reads a byte.
constexpr qint64 MaxBodySize = Tovrin::Platform::HttpClient::DefaultMaxResponseSize;

void Run(const std::shared_ptr<IRequestListener>& listener, const std::string& text)
{
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.isRelative() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        listener->OnError();
        return;
    }

    QEventLoop loop;
    QNetworkAccessManager manager;
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    manager.setTransferTimeout(TransferTimeoutMs);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // The body must come with its length: Qt drops the length of a body that it inflates.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = manager.get(request);

    bool headReported = false;
    bool failed = false;
    qint64 declared = -1;
    QByteArray body;

    // A redirect carries a head of its own, before its target is known: only the final answer's
    // head counts. A redirect that is not followed ends the reply without a head, as an error.
    const auto isRedirect = [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return status >= 300 && status <= 399;
    };
    const auto reportHead = [&] {
        if (headReported || failed || isRedirect())
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status > 299) {
            failed = true;
            loop.quit();
            return;
        }
        headReported = true;
        std::vector<StringPair> headers;
        for (const auto& [name, value] : reply->rawHeaderPairs())
            headers.emplace_back(name.toStdString(), value.toStdString());
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        declared = length.isValid() ? length.toLongLong() : -1;
        if (declared > MaxBodySize) {
            failed = true;
            loop.quit();
            return;
        }
        const auto size = declared < 0 || declared > std::numeric_limits<int32_t>::max()
                              ? int32_t{-1}
                              : static_cast<int32_t>(declared);
        listener->OnResponseReceived(headers, size, 200);
        if (size < 0) {
            failed = true;
            loop.quit();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reportHead);
    QObject::connect(reply, &QNetworkReply::readyRead, [&] {
        if (isRedirect())
            return;
        reportHead();
        if (failed)
            return;
        body.append(reply->readAll());
        if (body.size() > MaxBodySize) {
            failed = true;
            loop.quit();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();

    if (!failed && reply->error() == QNetworkReply::NoError) {
        reportHead();
        if (!failed) {
            body.append(reply->readAll());
            // A body that ends short of its declared length is a failure, not a padded success.
            if (declared >= 0 && body.size() == declared) {
                listener->OnDataReceived(ByteArray(body.begin(), body.end()));
                listener->OnClosed(200);
                reply->deleteLater();
                return;
            }
        }
    }
    reply->abort();
    listener->OnError();
}

} // namespace

HttpGetRequest::HttpGetRequest(std::shared_ptr<IRequestListener> listener)
    : _listener(std::move(listener))
{
    if (!_listener)
        throw ArgumentNullException("listener");
}

void HttpGetRequest::RequestAsync(const std::string& url)
{
    // The engine may hold its locks across this call: every report comes from the request's
    // own thread, malformed addresses included.
    std::thread([listener = _listener, url] { Run(listener, url); }).detach();
}

} // namespace Tovrin::Parlotune
