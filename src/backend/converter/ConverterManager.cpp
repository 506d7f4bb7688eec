#include "backend/converter/ConverterManager.h"

#include "backend/converter/ConverterAdapter.h"
#include "platform/Errors.h"

namespace Tovrin::Search::Converter {

ConverterManager::ConverterManager(
    Http::ICommunicator<ConverterParameters, Dto::ConverterResponse>& communicator)
    : _communicator(communicator)
{}

QCoro::Task<Models::ConverterModel> ConverterManager::GetRatesAsync(QString url)
{
    if (url.isEmpty())
        throw ArgumentException("The address of the rates is empty", "url");
    // A JSON null answer fails the call: the card then keeps the backend's own result.
    const auto answer = co_await _communicator.RequestAsync(ConverterParameters{std::move(url)});
    co_return ConverterAdapter::Convert(answer);
}

} // namespace Tovrin::Search::Converter
