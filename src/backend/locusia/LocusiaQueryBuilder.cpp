/*
 * Builds the region lookup address from the provider's URL and four query parameters.
 */
#include "backend/locusia/LocusiaQueryBuilder.h"

#include "base/Http/HttpUtils.h"

namespace Tovrin::Locusia {

LocusiaQueryBuilder::LocusiaQueryBuilder(const ILocusiaUrlProvider& urlProvider)
    : _urlProvider(urlProvider)
{}

QCoro::Task<QString> LocusiaQueryBuilder::GetQueryAsync(LocusiaParameters parameters)
{
    // Nothing is awaited here; the parameters come by value, so the coroutine has its own copy and
    // does not depend on the caller's.
    co_return GetQuery(parameters);
}

QString LocusiaQueryBuilder::GetQuery(const LocusiaParameters& parameters) const
{
    const Http::QueryParameters query{
        {u"part"_qs, parameters.Query},
        {u"types"_qs, parameters.Types},
        {u"response_size"_qs, parameters.ResponseSize},
        {u"lang"_qs, parameters.Lang},
    };
    return _urlProvider.GetUrl() + Http::HttpUtils::ToQueryString(query, u"?"_qs);
}

} // namespace Tovrin::Locusia
