#pragma once

#include <functional>

#include <QList>

#include "platform/Errors.h"
#include "platform/HttpClient.h"
#include "platform/NetworkState.h"

namespace Tovrin::Testing {

/// An HTTP client that answers from `respond` (200 with an empty body by default) and records
/// every request. `respond` may throw, e.g. HttpException(0, ...) for a transport failure.
class FakeHttpClient final : public Platform::IHttpClient
{
public:
    bool TrySetUserAgent(const QString& value) override
    {
        if (!Platform::IsValidUserAgent(value))
            return false;
        userAgent = value;
        return true;
    }

    QCoro::Task<Platform::HttpResponse> SendAsync(Platform::HttpRequest request,
                                                  Async::CancellationToken token) override
    {
        requests.append(request);
        token.ThrowIfCancellationRequested();
        if (respond)
            co_return respond(request);
        co_return Platform::HttpResponse{200, "OK", {}, {}};
    }

    /// Answers every request with this status and body.
    void RespondWith(int status, QByteArray body = {}, QList<Platform::HttpHeader> headers = {})
    {
        respond = [=](const Platform::HttpRequest&) {
            return Platform::HttpResponse{status, {}, headers, body};
        };
    }

    std::function<Platform::HttpResponse(const Platform::HttpRequest&)> respond;
    QList<Platform::HttpRequest> requests;
    std::optional<QString> userAgent;
};

/// A network state set by the test; SetAvailable raises the change.
class FakeNetworkState final : public Platform::INetworkState
{
    Q_OBJECT

public:
    bool IsNetworkAvailable() const override { return _available; }
    void SetAvailable(bool available)
    {
        if (std::exchange(_available, available) != available)
            emit availabilityChanged(available);
    }

private:
    bool _available = true;
};

} // namespace Tovrin::Testing
