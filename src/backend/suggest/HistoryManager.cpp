#include "backend/suggest/HistoryManager.h"

#include <algorithm>

namespace Tovrin::Search::Suggest {

using Models::HistorySuggestItemModel;

HistoryManager::HistoryManager(Storage::IRepository<Models::HistoryModel>& repository)
    : _repository(repository)
{
    // A longer entry, as an earlier version stored it, is cut and stored cut at once: until then
    // every setting stored would be written with it.
    Model();
}

QString HistoryManager::GetStringIdentifier(const QString& text)
{
    if (text.isNull())
        return {};
    return text.trimmed().toLower();
}

QString HistoryManager::Entry(const QString& text)
{
    QString entry = text.trimmed();
    if (entry.size() <= MaxQueryLength)
        return entry;
    // Never half a character: a pair of surrogates stays whole or goes.
    entry.truncate(entry[MaxQueryLength - 1].isHighSurrogate() ? MaxQueryLength - 1 : MaxQueryLength);
    return entry.trimmed();
}

std::shared_ptr<Models::HistoryModel> HistoryManager::Model() const
{
    auto model = _repository.Model();
    if (_bounded)
        return model;
    _bounded = true;
    bool changed = false;
    for (auto& item : model->Items) {
        if (item.Text.size() > MaxQueryLength) {
            item.Text = Entry(item.Text);
            changed = true;
        }
    }
    if (changed)
        _repository.SaveModel();
    return model;
}

void HistoryManager::SaveQuery(const QString& text)
{
    Save(text);
}

bool HistoryManager::Save(const QString& query)
{
    const QString text = Entry(query);
    const QString id = GetStringIdentifier(text);
    if (id.isEmpty())
        return false;
    const auto model = Model();
    auto& items = model->Items;
    if (!items.empty() && GetStringIdentifier(items.front().Text) == id)
        return false;

    const auto same = std::ranges::find_if(
        items, [&](const HistorySuggestItemModel& item) { return GetStringIdentifier(item.Text) == id; });
    if (same != items.end())
        items.erase(same);
    items.insert(items.begin(), HistorySuggestItemModel(text));
    if (items.size() > std::size_t(MaxCacheSize))
        items.resize(MaxCacheSize);
    _repository.SaveModel();
    return true;
}

void HistoryManager::ReplaceMisspelled(const QString& text, const QString& originalText)
{
    const auto model = Model();
    auto& items = model->Items;
    const bool removed = !items.empty() && items.front().Text == Entry(originalText);
    if (removed)
        items.erase(items.begin());
    // The removal is stored even when the corrected query itself changes nothing.
    if (!Save(text) && removed)
        _repository.SaveModel();
}

std::vector<HistorySuggestItemModel> HistoryManager::GetItems() const
{
    const auto model = Model();
    const auto& items = model->Items;
    return {items.begin(), items.begin() + std::min<std::ptrdiff_t>(std::ssize(items), MaxCacheSize)};
}

const std::vector<HistorySuggestItemModel>& HistoryManager::Items() const
{
    return Model()->Items;
}

void HistoryManager::Remove(const QString& text)
{
    const auto model = Model();
    auto& items = model->Items;
    // As the query was kept: a long one only by its start.
    const QString kept = Entry(text);
    const auto found =
        std::ranges::find_if(items, [&](const HistorySuggestItemModel& item) { return item.Text == kept; });
    if (found == items.end())
        return;
    items.erase(found);
    _repository.SaveModel();
}

void HistoryManager::Clear()
{
    Model()->Items.clear();
    _repository.SaveModel();
    emit cleared();
}

} // namespace Tovrin::Search::Suggest
