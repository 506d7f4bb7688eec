#pragma once

#include "backend/common/IStartupManager.h"
#include "backend/serp/Dto/SerpResponse.h"
#include "backend/serp/ISerpManager.h"
#include "base/Http/ICommunicator.h"
#include "base/Http/INetworkInformationProvider.h"
#include "platform/async/Cancellation.h"

namespace Tovrin::Search::Serp {

using ISerpCommunicator = Http::ICommunicator<SerpParameters, Dto::SerpResponse>;

/// One per process, shared by every results request. The answer is converted on a pool thread, and
/// a request resumes where it was started with the converted page.
class SerpManager final : public ISerpManager
{
public:
    SerpManager(ISerpCommunicator& communicator, Common::IStartupManager& startupManager,
                const Http::INetworkInformationProvider& networkInformationProvider);

    QCoro::Task<Models::SerpResultModel> RequestAsync(SerpParameters parameters) override;
    QCoro::Task<QString> RequestExtraSnippetAsync(QString uri) override;
    void CancelRequests() override;

    /// The answer itself; an absent answer or one without `info` is
    /// InvalidResponseException("[info] property is required").
    static Dto::SerpResponse RequireInfo(std::optional<Dto::SerpResponse> response);

private:
    QCoro::Task<Dto::SerpResponse> SendAsync(SerpParameters parameters, Async::CancellationToken token);

    ISerpCommunicator& _communicator;
    Common::IStartupManager& _startupManager;
    const Http::INetworkInformationProvider& _networkInformationProvider;
    Async::SerialCancellation _cancellation;
};

} // namespace Tovrin::Search::Serp
