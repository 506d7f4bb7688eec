#pragma once

#include "backend/common/BaseQueryBuilder.h"
#include "backend/suggest/SuggestParameters.h"
#include "base/Http/IQueryBuilder.h"

namespace Tovrin::Search::Suggest {

/// The common keys, then version and part, then the last position any request obtained.
class SuggestQueryBuilder final : public Common::BaseQueryBuilder,
                                  public Http::IQueryBuilder<SuggestParameters>
{
public:
    using BaseQueryBuilder::BaseQueryBuilder;

    QCoro::Task<QString> GetQueryAsync(SuggestParameters parameters) override;
    /// The URL at once.
    QString GetQuery(const SuggestParameters& parameters) const;
};

} // namespace Tovrin::Search::Suggest
