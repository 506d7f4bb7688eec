/*
 * Declares the builder that turns one set of lookup parameters into a full address, either as a
 * coroutine or directly.
 */
#pragma once

#include "backend/locusia/ILocusiaUrlProvider.h"
#include "backend/locusia/LocusiaParameters.h"
#include "base/Http/IQueryBuilder.h"

namespace Tovrin::Locusia {

/// The service address, then ?part=...&types=...&response_size=...&lang=...
class LocusiaQueryBuilder final : public Http::IQueryBuilder<LocusiaParameters>
{
public:
    explicit LocusiaQueryBuilder(const ILocusiaUrlProvider& urlProvider);

    QCoro::Task<QString> GetQueryAsync(LocusiaParameters parameters) override;
    /// The same, at once.
    QString GetQuery(const LocusiaParameters& parameters) const;

private:
    // Kept by reference, so the provider must outlive the builder; it is asked again for each
    // query.
    const ILocusiaUrlProvider& _urlProvider;
};

} // namespace Tovrin::Locusia
