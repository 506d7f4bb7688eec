#pragma once

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include <QString>

namespace Tovrin::Http {

/// A value of a query string, written in the invariant culture.
using QueryValue = std::variant<QString, int, qint64, double, bool>;

/// The parameters of a query string: case-sensitive keys in the order of their first insertion.
/// Setting a key again replaces its value in place; a key with an absent value is not written.
class QueryParameters
{
public:
    using Entry = std::pair<QString, std::optional<QueryValue>>;

    QueryParameters() = default;
    QueryParameters(std::initializer_list<Entry> entries);

    void Set(const QString& key, std::optional<QueryValue> value);
    /// Keeps a literal a text: without it, a pointer would become a boolean.
    void Set(const QString& key, const char* value) = delete;
    void Remove(const QString& key);

    bool Contains(const QString& key) const { return Find(key) != nullptr; }
    /// The value stored under the key (which may itself be absent); nullptr without the key.
    const std::optional<QueryValue>* Find(const QString& key) const;

    bool IsEmpty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const QueryParameters&) const = default;

private:
    std::vector<Entry> _entries;
};

} // namespace Tovrin::Http
