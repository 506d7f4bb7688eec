#pragma once

#include <utility>
#include <vector>

#include <QString>

#include "backend/startup/StartupParameters.h"
#include "base/Http/IQueryBuilder.h"

namespace Tovrin::Search::Startup {

/// The parts of a start-up request's form, in their order.
using PostData = std::vector<std::pair<QString, QString>>;

class IStartupQueryBuilder : public Http::IQueryBuilder<StartupParameters>
{
public:
    /// Empty, or the one part `location_description` when a position is known.
    virtual QCoro::Task<PostData> GetPostDataAsync() = 0;
};

} // namespace Tovrin::Search::Startup
