#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QString>
#include <QStringView>

namespace Tovrin::Search::App::ViewModels {

/// The identifiers under which the search-event log records what the user tapped. They travel to
/// the backend as they are built here. A view model names its own type, spelled out, since the
/// identifier must not change with the C++ class name.
class ElementUtils
{
public:
    ElementUtils() = delete;

    /// The name endings cut from a type's name, tried in this order.
    static constexpr std::array<QStringView, 2> Suffixes{u"VerticalViewModel", u"ViewModel"};

    /// The type's simple name (after the last "." or "::") cut before the first of the Suffixes
    /// that it contains, unless that one begins the name, after the parent and "." when a parent
    /// is given: "SitesVerticalViewModel" is "Sites", "ViewModel" stays whole. An empty type is
    /// ArgumentNullException("type").
    static QString GetElementId(QStringView type,
                                const std::optional<QString>& parentElementId = std::nullopt);

    /// parent + "." + collectionName + "[index]", as in "Sites.Items[3]". An empty parent or
    /// collection name is ArgumentException naming it.
    static QString GetItemElementId(const QString& parentElementId, std::int32_t index,
                                    const QString& collectionName);
};

} // namespace Tovrin::Search::App::ViewModels
