/*
 * Answers region lookups from memory or through the communicator. The map and the cancellation
 * source _latest are shared by all calls, so a lookup that gets past the null check ends the one
 * before it, whether its own text is cached or not.
 */
#include "backend/locusia/CachedLocusiaManager.h"

#include "base/Globalization/Culture.h"
#include "platform/Errors.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Locusia {

namespace {

/// The two-letter language of the interface culture.
QString InterfaceLanguage()
{
    // The part before the first hyphen: "de-AT" gives "de".
    const QString name = Globalization::Culture::Current().Name();
    return name.isEmpty() ? u"en"_qs : name.section(u'-', 0, 0);
}

} // namespace

CachedLocusiaManager::CachedLocusiaManager(
    Http::ICommunicator<LocusiaParameters, LocusiaResponse>& communicator)
    : _communicator(communicator)
{}

QCoro::Task<std::shared_ptr<const LocusiaResponse>> CachedLocusiaManager::RequestAsync(QString query)
{
    if (query.isNull())
        throw ArgumentNullException("query");
    const Async::OwnerGuard alive(this);
    if (const auto cached = _cache.find(query); cached != _cache.end()) {
        _latest.Cancel();
        co_return cached->second;
    }

    const auto token = _latest.CancelAndRenew();
    LocusiaParameters parameters{query, InterfaceLanguage(), ResponseSize, Types.toString()};
    auto answer = co_await alive(_communicator.RequestAsync(std::move(parameters), token));
    // Checked again after the wait, so that an answer arriving after a newer lookup has started is
    // neither cached nor returned.
    token.ThrowIfCancellationRequested();
    // A reply without a value is cached as a response with no regions.
    auto response = std::make_shared<const LocusiaResponse>(answer.value_or(LocusiaResponse{}));
    _cache[query] = response;
    co_return response;
}

} // namespace Tovrin::Locusia
