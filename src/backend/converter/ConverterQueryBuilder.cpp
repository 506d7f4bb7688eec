/*
 * Completes without waiting, moving the address out of its own parameter object.
 */
#include "backend/converter/ConverterQueryBuilder.h"

namespace Tovrin::Search::Converter {

QCoro::Task<QString> ConverterQueryBuilder::GetQueryAsync(ConverterParameters parameters)
{
    co_return std::move(parameters.Url);
}

} // namespace Tovrin::Search::Converter
