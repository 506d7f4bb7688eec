#pragma once

#include "backend/suggest/IHistoryManager.h"
#include "backend/suggest/Models/HistoryModel.h"
#include "base/Storage/IRepository.h"

namespace Tovrin::Search::Suggest {

/// The history in the repository's model; every change is saved at once. An entry keeps at most
/// MaxQueryLength characters of its query, whether typed or corrected by the backend, and an
/// entry stored longer (by an earlier version) is cut to that length when the history is first
/// read. UI thread only.
class HistoryManager final : public IHistoryManager
{
    Q_OBJECT

public:
    static constexpr int MaxCacheSize = 10;
    /// Far beyond any query that a person types; the backend takes no longer ones either.
    static constexpr qsizetype MaxQueryLength = 400;

    explicit HistoryManager(Storage::IRepository<Models::HistoryModel>& repository);

    /// The text trimmed and in lower case; two queries with the same identifier are one entry.
    static QString GetStringIdentifier(const QString& text);
    /// The query as an entry keeps it: trimmed, and cut to MaxQueryLength, never inside a
    /// character.
    static QString Entry(const QString& text);

    void SaveQuery(const QString& text) override;
    void ReplaceMisspelled(const QString& text, const QString& originalText) override;
    std::vector<Models::HistorySuggestItemModel> GetItems() const override;
    /// The stored list itself, newest first, as the repository's model holds it.
    const std::vector<Models::HistorySuggestItemModel>& Items() const;
    void Remove(const QString& text) override;
    void Clear() override;

private:
    /// True when the model was saved.
    bool Save(const QString& query);
    /// The repository's model, its entries bounded in length since it was first read.
    std::shared_ptr<Models::HistoryModel> Model() const;
    Storage::IRepository<Models::HistoryModel>& _repository;
    mutable bool _bounded = false;
};

} // namespace Tovrin::Search::Suggest
