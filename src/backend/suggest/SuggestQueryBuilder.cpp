/*
 * Builds the suggest URL from the inherited common keys and the typed text; the asynchronous form
 * only wraps the direct one.
 */
#include "backend/suggest/SuggestQueryBuilder.h"

#include "base/Http/HttpUtils.h"

namespace Tovrin::Search::Suggest {

QCoro::Task<QString> SuggestQueryBuilder::GetQueryAsync(SuggestParameters parameters)
{
    co_return GetQuery(parameters);
}

QString SuggestQueryBuilder::GetQuery(const SuggestParameters& parameters) const
{
    auto query = GetParameters();
    query.Set(u"version"_qs, 2);
    query.Set(u"part"_qs, parameters.Text);
    // Uses the position already known instead of requesting one, so that building the URL never
    // has to wait.
    SetPosition(query, LocationProvider().LastPosition());
    return HostProvider().GetHost(Common::HostType::Suggest) + u"/search/suggest"_qs +
           Http::HttpUtils::ToQueryString(query, u"?"_qs);
}

} // namespace Tovrin::Search::Suggest
