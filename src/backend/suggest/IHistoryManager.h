#pragma once

#include <vector>

#include <QObject>
#include <QString>

#include "backend/suggest/Models/SuggestModel.h"

namespace Tovrin::Search::Suggest {

/// The last submitted queries, newest first, at most ten.
class IHistoryManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Puts the query, trimmed, in front; a blank query, or one that is already the newest entry
    /// (ignoring case and surrounding blanks), changes nothing.
    virtual void SaveQuery(const QString& text) = 0;
    /// Drops the newest entry when it is the misspelled query, then saves the corrected one.
    virtual void ReplaceMisspelled(const QString& text, const QString& originalText) = 0;
    /// A copy of the entries, newest first.
    virtual std::vector<Models::HistorySuggestItemModel> GetItems() const = 0;
    /// Drops the first entry whose text is the query (trimmed, compared case-sensitively).
    virtual void Remove(const QString& text) = 0;
    virtual void Clear() = 0;

signals:
    /// After Clear, on its thread.
    void cleared();
};

} // namespace Tovrin::Search::Suggest
