#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include <QBuffer>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include "base/Http/HttpUtils.h"
#include "base/Http/ICommunicator.h"
#include "base/Http/ICounter.h"
#include "base/Http/INetworkInformationProvider.h"
#include "base/Http/IQueryBuilder.h"
#include "base/Http/IUserAgentProvider.h"
#include "base/Serialization/Serializers.h"
#include "platform/Errors.h"
#include "platform/HttpClient.h"
#include "platform/async/RunOnPool.h"

namespace Tovrin::Http {

namespace Detail {

/// Decrements the counter once, however the request ends, unless its communicator is gone: a
/// request that its communicator's end cancelled unwinds later, when the counter may be gone too.
class CountedRequest
{
public:
    CountedRequest(ICounter& counter, std::weak_ptr<const void> communicator)
        : _counter(counter)
        , _communicator(std::move(communicator))
    {
        _counter.Increment();
    }
    ~CountedRequest()
    {
        if (!_communicator.expired())
            _counter.Decrement();
    }
    CountedRequest(const CountedRequest&) = delete;
    CountedRequest& operator=(const CountedRequest&) = delete;

private:
    ICounter& _counter;
    std::weak_ptr<const void> _communicator;
};

template <class T>
constexpr bool CanBeNull = std::is_pointer_v<T> || requires(const T& t) {
    { t == nullptr } -> std::convertible_to<bool>;
};

/// The URL of a query builder as it goes on the wire, its bytes as built (see WireAddress);
/// anything but an absolute URI is a FormatException.
Platform::WireAddress ToAbsoluteUri(const QString& text);

} // namespace Detail

/// The one way the app calls an HTTP service: the query builder makes the URL, CreateContentAsync
/// an optional body (a body makes it a POST), the counter counts the request while it is in
/// flight, any status outside 200 to 299 is Platform::HttpException, and the deserializer reads
/// the body on the thread pool. Only http and https URLs are requested, exactly as built. Use it from the
/// thread that made it (its HTTP client belongs to that thread); several requests may be in flight.
template <class TParameters, class TResponse>
class HttpCommunicator : public ICommunicator<TParameters, TResponse>
{
public:
    using Deserializer = Serialization::IDeserializer<TResponse>;

    /// The user agent is set once, here; a text that is not a user agent leaves it unset. The
    /// HTTP client is the platform's unless one is given.
    HttpCommunicator(ICounter& counter, const INetworkInformationProvider& networkInformationProvider,
                     std::shared_ptr<const Deserializer> serializer, IQueryBuilder<TParameters>& queryBuilder,
                     const IUserAgentProvider& userAgentProvider,
                     std::unique_ptr<Platform::IHttpClient> client = std::make_unique<Platform::HttpClient>())
        : _counter(counter)
        , _networkInformationProvider(networkInformationProvider)
        , _deserializer(std::move(serializer))
        , _queryBuilder(queryBuilder)
        , _client(std::move(client))
    {
        if (!_deserializer)
            throw ArgumentNullException("serializer");
        if (!_client)
            throw ArgumentNullException("client");
        _client->TrySetUserAgent(userAgentProvider.GetUserAgent());
    }

    using ICommunicator<TParameters, TResponse>::RequestAsync;

    QCoro::Task<std::optional<TResponse>> RequestAsync(TParameters parameters,
                                                       Async::CancellationToken token) override
    {
        if constexpr (Detail::CanBeNull<TParameters>) {
            if (parameters == nullptr)
                throw ArgumentNullException("parameters");
        }
        HttpUtils::ThrowIfNetworkUnavailable(_networkInformationProvider);
        const Detail::CountedRequest counted(_counter, _lifetime);

        const QString text = co_await _queryBuilder.GetQueryAsync(parameters);
        Platform::WireAddress uri = Detail::ToAbsoluteUri(text);
        std::optional<Platform::HttpContent> content = co_await CreateContentAsync(parameters, token);

        Platform::HttpRequest request;
        request.method = content ? Platform::HttpMethod::Post : Platform::HttpMethod::Get;
        request.url = std::move(uri.url);
        request.target = std::move(uri.target);
        request.content = std::move(content);
        Platform::HttpResponse response = co_await _client->SendAsync(std::move(request), token);
        response.EnsureSuccessStatusCode();

        co_return co_await Async::RunOnPool(
            [deserializer = _deserializer, body = std::move(response.body)]() mutable {
                QBuffer stream(&body);
                stream.open(QIODevice::ReadOnly);
                return deserializer->Deserialize(stream);
            },
            token);
    }

protected:
    /// The body of the request; none (a GET) unless a subclass sends one, e.g. a
    /// Platform::MultipartForm's content.
    virtual QCoro::Task<std::optional<Platform::HttpContent>>
    CreateContentAsync(TParameters parameters, Async::CancellationToken token)
    {
        Q_UNUSED(parameters);
        Q_UNUSED(token);
        co_return std::nullopt;
    }

private:
    ICounter& _counter;
    const INetworkInformationProvider& _networkInformationProvider;
    std::shared_ptr<const Deserializer> _deserializer;
    IQueryBuilder<TParameters>& _queryBuilder;
    std::unique_ptr<Platform::IHttpClient> _client;
    std::shared_ptr<const bool> _lifetime =
        std::make_shared<const bool>(true); ///< expires with the communicator
};

} // namespace Tovrin::Http
