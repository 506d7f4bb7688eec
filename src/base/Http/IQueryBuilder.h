#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

namespace Tovrin::Http {

/// Makes the full request URL (scheme, host, path and query) of a request's parameters.
template <class TParameters> class IQueryBuilder
{
public:
    virtual ~IQueryBuilder() = default;
    virtual QCoro::Task<QString> GetQueryAsync(TParameters parameters) = 0;
};

} // namespace Tovrin::Http
