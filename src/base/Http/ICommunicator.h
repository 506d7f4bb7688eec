#pragma once

#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/async/Cancellation.h"

namespace Tovrin::Http {

/// Sends a request described by its parameters and gives the answer read from the body; the
/// answer is absent when the body holds no value (a JSON null).
template <class TParameters, class TResponse> class ICommunicator
{
public:
    virtual ~ICommunicator() = default;

    virtual QCoro::Task<std::optional<TResponse>> RequestAsync(TParameters parameters,
                                                               Async::CancellationToken token) = 0;
    /// The same with a token that is never cancelled.
    QCoro::Task<std::optional<TResponse>> RequestAsync(TParameters parameters)
    {
        return RequestAsync(std::move(parameters), Async::CancellationToken::None());
    }
};

} // namespace Tovrin::Http
