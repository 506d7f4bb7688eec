/*
 * Keeps the entries in a vector that is searched from the front, so their order survives and a
 * lookup takes longer as the list grows.
 */
#include "base/Http/QueryParameters.h"

#include <algorithm>

namespace Tovrin::Http {

QueryParameters::QueryParameters(std::initializer_list<Entry> entries)
{
    // Going through Set keeps keys unique: a=1, b=2, a=3 ends as a=3, b=2.
    for (const auto& [key, value] : entries)
        Set(key, value);
}

void QueryParameters::Set(const QString& key, std::optional<QueryValue> value)
{
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    if (found != _entries.end())
        found->second = std::move(value);
    else
        _entries.emplace_back(key, std::move(value));
}

void QueryParameters::Remove(const QString& key)
{
    std::erase_if(_entries, [&key](const Entry& entry) { return entry.first == key; });
}

const std::optional<QueryValue>* QueryParameters::Find(const QString& key) const
{
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    // Points into the vector, so adding or removing entries may invalidate it.
    return found != _entries.end() ? &found->second : nullptr;
}

} // namespace Tovrin::Http
