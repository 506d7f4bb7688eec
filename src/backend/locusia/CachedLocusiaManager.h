#pragma once

#include <map>

#include <QObject>

#include "backend/locusia/ILocusiaManager.h"
#include "backend/locusia/LocusiaParameters.h"
#include "base/Http/ICommunicator.h"
#include "platform/async/Cancellation.h"

namespace Tovrin::Locusia {

/// Asks the region service once per text and process; answers are kept in memory, by the exact
/// text. Use it from one thread.
class CachedLocusiaManager final : public QObject, public ILocusiaManager
{
    Q_OBJECT

public:
    static constexpr int ResponseSize = 6;
    static constexpr QStringView Types = u"6,7";

    explicit CachedLocusiaManager(Http::ICommunicator<LocusiaParameters, LocusiaResponse>& communicator);

    /// A null query is ArgumentNullException("query"); an empty one is asked like any other. A
    /// cached text completes at once and still ends the lookup in flight, so that its late answer
    /// cannot win over this one.
    QCoro::Task<std::shared_ptr<const LocusiaResponse>> RequestAsync(QString query) override;

private:
    Http::ICommunicator<LocusiaParameters, LocusiaResponse>& _communicator;
    std::map<QString, std::shared_ptr<const LocusiaResponse>> _cache;
    Async::SerialCancellation _latest;
};

} // namespace Tovrin::Locusia
