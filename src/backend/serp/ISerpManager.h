#pragma once

#include <qcoro/qcorotask.h>

#include "backend/serp/Models/SerpResultModel.h"
#include "backend/serp/SerpParameters.h"

namespace Tovrin::Search::Serp {

/// The one entry point of the view models to results pages.
class ISerpManager
{
public:
    virtual ~ISerpManager() = default;

    /// The page of the request, once the network is there and the start-up handshake is ready.
    /// Takes the current cancellation token at the call.
    virtual QCoro::Task<Models::SerpResultModel> RequestAsync(SerpParameters parameters) = 0;
    /// The text of the first extra snippet that the address answers, or null when it has none.
    /// Not cancellable.
    virtual QCoro::Task<QString> RequestExtraSnippetAsync(QString uri) = 0;
    /// Ends every request started before the call with OperationCanceledException.
    virtual void CancelRequests() = 0;
};

} // namespace Tovrin::Search::Serp
