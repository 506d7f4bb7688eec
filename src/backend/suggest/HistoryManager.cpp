#include "backend/suggest/HistoryManager.h"

#include <algorithm>

namespace Tovrin::Search::Suggest {

using Models::HistorySuggestItemModel;

HistoryManager::HistoryManager(Storage::IRepository<Models::HistoryModel>& repository)
    : _repository(repository)
{}

QString HistoryManager::GetStringIdentifier(const QString& text)
{
    if (text.isNull())
        return {};
    return text.trimmed().toLower();
}

void HistoryManager::SaveQuery(const QString& text)
{
    Save(text);
}

bool HistoryManager::Save(const QString& text)
{
    const QString id = GetStringIdentifier(text);
    if (id.isEmpty())
        return false;
    const auto model = _repository.Model();
    auto& items = model->Items;
    if (!items.empty() && GetStringIdentifier(items.front().Text) == id)
        return false;

    const auto same = std::ranges::find_if(
        items, [&](const HistorySuggestItemModel& item) { return GetStringIdentifier(item.Text) == id; });
    if (same != items.end())
        items.erase(same);
    items.insert(items.begin(), HistorySuggestItemModel(text.trimmed()));
    if (items.size() > std::size_t(MaxCacheSize))
        items.resize(MaxCacheSize);
    _repository.SaveModel();
    return true;
}

void HistoryManager::ReplaceMisspelled(const QString& text, const QString& originalText)
{
    const auto model = _repository.Model();
    auto& items = model->Items;
    const bool removed = !items.empty() && items.front().Text == originalText.trimmed();
    if (removed)
        items.erase(items.begin());
    // The removal is stored even when the corrected query itself changes nothing.
    if (!Save(text) && removed)
        _repository.SaveModel();
}

std::vector<HistorySuggestItemModel> HistoryManager::GetItems() const
{
    const auto model = _repository.Model();
    const auto& items = model->Items;
    return {items.begin(), items.begin() + std::min<std::ptrdiff_t>(std::ssize(items), MaxCacheSize)};
}

const std::vector<HistorySuggestItemModel>& HistoryManager::Items() const
{
    return _repository.Model()->Items;
}

void HistoryManager::Remove(const QString& text)
{
    const auto model = _repository.Model();
    auto& items = model->Items;
    const QString trimmed = text.trimmed();
    const auto found = std::ranges::find_if(
        items, [&](const HistorySuggestItemModel& item) { return item.Text == trimmed; });
    if (found == items.end())
        return;
    items.erase(found);
    _repository.SaveModel();
}

void HistoryManager::Clear()
{
    _repository.Model()->Items.clear();
    _repository.SaveModel();
    emit cleared();
}

} // namespace Tovrin::Search::Suggest
