#include "backend/logs/LogsQueryBuilder.h"

namespace Tovrin::Search::Logs {

QCoro::Task<QString> LogsQueryBuilder::GetQueryAsync(LogsData parameters)
{
    Q_UNUSED(parameters);
    co_return _hostProvider.GetHost(Common::HostType::Logs) + QStringLiteral("/search/logverifier");
}

} // namespace Tovrin::Search::Logs
