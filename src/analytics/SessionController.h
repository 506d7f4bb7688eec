#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analytics/ISessionController.h"
#include "analytics/Interface/IConfigRepository.h"
#include "analytics/Interface/ISessionRepository.h"
#include "analytics/SessionBuilder.h"
#include "analytics/SessionsRequestParametersController.h"

namespace Tovrin::Tessavo {

class SessionController final : public ISessionController
{
public:
    static constexpr std::uint64_t BackgroundSessionId = 0;
    /// An estimated size above this reduces the stored sessions.
    static constexpr std::int32_t MaxProtobufSize = 3145728;
    /// A measured size above this reduces them; a reduction cuts to half of it.
    static constexpr std::int32_t DesiredProtobufSize = 2097152;

    SessionController(ISessionBuilder& sessionBuilder, Interface::IConfigRepository& configRepository,
                      Interface::ISessionRepository& sessionRepository,
                      ISessionsRequestParametersController& sessionsRequestParametersController);

    QCoro::Task<void> UpdateCurrentSessionAsync(bool forceNew) override;
    QCoro::Task<void> AddEventsToSessionAsync(std::vector<Event> events) override;
    QCoro::Task<std::vector<Session>*> GetSessionsAsync() override;
    QCoro::Task<std::map<std::uint64_t, QString>> GetSessionIDsToRequstParametersDictAsync() override;
    QCoro::Task<void> RemoveUpToAsync(std::uint64_t upToSessionId, std::uint64_t upToEventNumber,
                                      std::map<std::uint64_t, std::uint64_t> heldUpTo) override;
    QCoro::Task<void> SaveAsync() override;
    bool HasUnsavedChanges() const override { return _unsaved; }

    /// The running estimate of the encoded size of all stored sessions.
    std::int32_t EstimatedProtobufSize() const { return _estimatedProtobufSize; }

private:
    /// The identifier of the session that events go to now, started when needed.
    QCoro::Task<std::uint64_t> GetCurrentSessionAsync(bool forceNew, std::optional<std::uint64_t> startTime);
    QCoro::Task<std::uint64_t> GetBackgroundSessionAsync(DL::Config config);
    QCoro::Task<std::uint64_t> StartSessionAsync(DL::Config config, std::optional<std::uint64_t> startTime);
    /// Measures the stored sessions once per process, on their first use, and bounds them.
    QCoro::Task<std::vector<Session>*> MeasuredSessionsAsync();
    QCoro::Task<void> ReduceProtobufSize(std::int32_t exactSize);
    QCoro::Task<void> RemoveFirstHalfOfSessionsOrEvents(std::vector<Session>& sessions,
                                                        std::vector<std::uint64_t> preserved);
    /// Saves the list at once, so that the file never lags behind a removal.
    QCoro::Task<void> StoreNowAsync();
    static std::int32_t EncodedSize(const std::vector<Session>& sessions, std::int64_t serverTimeOffset);
    static void RestoreSessionIfRemoved(std::vector<Session>& sessions, const Session& session);

    ISessionBuilder& _sessionBuilder;
    Interface::IConfigRepository& _configRepository;
    Interface::ISessionRepository& _sessionRepository;
    ISessionsRequestParametersController& _sessionsRequestParametersController;
    std::int32_t _estimatedProtobufSize = 0;
    bool _measured = false;
    bool _unsaved = false;
};

} // namespace Tovrin::Tessavo
