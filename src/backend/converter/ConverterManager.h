/*
 * Declares the manager that sends a rates address through the communicator and returns the answer
 * converted to a model.
 */
#pragma once

#include "backend/converter/ConverterParameters.h"
#include "backend/converter/Dto/ConverterResponse.h"
#include "backend/converter/IConverterManager.h"
#include "base/Http/ICommunicator.h"

namespace Tovrin::Search::Converter {

class ConverterManager final : public IConverterManager
{
public:
    explicit ConverterManager(Http::ICommunicator<ConverterParameters, Dto::ConverterResponse>& communicator);

    QCoro::Task<Models::ConverterModel> GetRatesAsync(QString url) override;

private:
    // Held by reference and not owned: the communicator must outlive the manager.
    Http::ICommunicator<ConverterParameters, Dto::ConverterResponse>& _communicator;
};

} // namespace Tovrin::Search::Converter
