#pragma once

#include <chrono>

#include "analytics/IStartupController.h"
#include "analytics/ITessavoClient.h"
#include "analytics/Interface/IConfigRepository.h"

namespace Tovrin::Tessavo {

/// Keeps the start-up answer (UUID and report address) in the state record, asking again when
/// a part is missing or the last exchange is more than a day old.
class StartupController final : public IStartupController
{
public:
    static constexpr std::chrono::hours StartupGetInterval{24};

    StartupController(ITessavoClient& tessavoClient, Interface::IConfigRepository& configRepository);

    /// A report address that is not absolute http or https counts as missing.
    QCoro::Task<bool> ValidateStartupAsync(Async::CancellationToken token) override;

private:
    ITessavoClient& _tessavoClient;
    Interface::IConfigRepository& _configRepository;
};

} // namespace Tovrin::Tessavo
