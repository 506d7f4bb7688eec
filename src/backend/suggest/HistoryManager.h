#pragma once

#include "backend/suggest/IHistoryManager.h"
#include "backend/suggest/Models/HistoryModel.h"
#include "base/Storage/IRepository.h"

namespace Tovrin::Search::Suggest {

/// The history in the repository's model; every change is saved at once. UI thread only.
class HistoryManager final : public IHistoryManager
{
    Q_OBJECT

public:
    static constexpr int MaxCacheSize = 10;

    explicit HistoryManager(Storage::IRepository<Models::HistoryModel>& repository);

    /// The text trimmed and in lower case; two queries with the same identifier are one entry.
    static QString GetStringIdentifier(const QString& text);

    void SaveQuery(const QString& text) override;
    void ReplaceMisspelled(const QString& text, const QString& originalText) override;
    std::vector<Models::HistorySuggestItemModel> GetItems() const override;
    /// The stored list itself, newest first, as the repository's model holds it.
    const std::vector<Models::HistorySuggestItemModel>& Items() const;
    void Remove(const QString& text) override;
    void Clear() override;

private:
    /// True when the model was saved.
    bool Save(const QString& text);

    Storage::IRepository<Models::HistoryModel>& _repository;
};

} // namespace Tovrin::Search::Suggest
