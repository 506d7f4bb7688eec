#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include "backend/suggest/Models/SuggestModel.h"

namespace Tovrin::Search::Suggest {

class ISuggestManager
{
public:
    virtual ~ISuggestManager() = default;

    /// Suggestions for the text, or the history alone for an empty one. Only the newest call
    /// gets an answer: the earlier ones end with OperationCanceledException.
    virtual QCoro::Task<Models::SuggestModel> GetSuggestAsync(QString text) = 0;
};

} // namespace Tovrin::Search::Suggest
