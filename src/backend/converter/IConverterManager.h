#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include "backend/converter/Models/ConverterModel.h"

namespace Tovrin::Search::Converter {

class IConverterManager
{
public:
    virtual ~IConverterManager() = default;

    /// Fetches the rates document at the address (every call asks again) and converts it. An
    /// empty address is ArgumentException("url").
    virtual QCoro::Task<Models::ConverterModel> GetRatesAsync(QString url) = 0;
};

} // namespace Tovrin::Search::Converter
