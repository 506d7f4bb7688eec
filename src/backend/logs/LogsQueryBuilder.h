#pragma once

#include "backend/common/IHostProvider.h"
#include "backend/logs/Event.h"
#include "base/Http/IQueryBuilder.h"

namespace Tovrin::Search::Logs {

/// The upload address: the log host and "/search/logverifier", without a query.
class LogsQueryBuilder final : public Http::IQueryBuilder<LogsData>
{
public:
    explicit LogsQueryBuilder(const Common::IHostProvider& hostProvider)
        : _hostProvider(hostProvider)
    {}

    QCoro::Task<QString> GetQueryAsync(LogsData parameters) override;

private:
    const Common::IHostProvider& _hostProvider;
};

} // namespace Tovrin::Search::Logs
