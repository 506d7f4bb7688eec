/*
 * Declares the query builder for rates requests; their parameters already hold the full address,
 * so no keys are added.
 */
#pragma once

#include "backend/converter/ConverterParameters.h"
#include "base/Http/IQueryBuilder.h"

namespace Tovrin::Search::Converter {

/// The rates document's address, unchanged.
class ConverterQueryBuilder final : public Http::IQueryBuilder<ConverterParameters>
{
public:
    QCoro::Task<QString> GetQueryAsync(ConverterParameters parameters) override;
};

} // namespace Tovrin::Search::Converter
