#pragma once

#include <chrono>

#include <QObject>

#include "backend/common/IStartupManager.h"
#include "backend/suggest/Dto/SuggestResponse.h"
#include "backend/suggest/IHistoryManager.h"
#include "backend/suggest/ISuggestManager.h"
#include "backend/suggest/SuggestParameters.h"
#include "base/Http/ICommunicator.h"
#include "platform/async/Cancellation.h"

namespace Tovrin::Search::Suggest {

/// Debounces the typed text, waits for the start-up handshake and asks the backend. Use it from
/// one thread.
class SuggestManager final : public QObject, public ISuggestManager
{
    Q_OBJECT

public:
    /// How long the text must stay unchanged before it is sent.
    static constexpr std::chrono::milliseconds RequestDelay{100};

    SuggestManager(Http::ICommunicator<SuggestParameters, Dto::SuggestResponse>& communicator,
                   IHistoryManager& historyManager, Common::IStartupManager& startupManager);

    /// A null or empty text gives the history at once and sends nothing; blanks are a text.
    QCoro::Task<Models::SuggestModel> GetSuggestAsync(QString text) override;

private:
    Models::SuggestModel FromHistory() const;

    Http::ICommunicator<SuggestParameters, Dto::SuggestResponse>& _communicator;
    IHistoryManager& _historyManager;
    Common::IStartupManager& _startupManager;
    Async::SerialCancellation _latest;
};

} // namespace Tovrin::Search::Suggest
