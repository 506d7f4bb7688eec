#pragma once

#include <algorithm>
#include <cstddef>

#include <QString>
#include <QStringView>

#include "base/Globalization/ResourceLoader.h"

namespace Tovrin::Search::App::Resources {

/// The name of a resource map, usable as a template argument.
template <std::size_t N> struct MapName
{
    constexpr MapName(const char16_t (&text)[N]) { std::copy_n(text, N, name); } // NOLINT: implicit by design
    char16_t name[N]{};
};

/// The texts of one named map of the catalogues; a subclass adds one accessor per key.
template <MapName Map> class ResourceMap
{
public:
    ResourceMap() = delete;

    /// The text of the key in the interface language; ArgumentException("name") for an empty key.
    static QString GetString(QStringView name)
    {
        return Globalization::ResourceLoader::GetString(QStringView(Map.name), name);
    }
};

} // namespace Tovrin::Search::App::Resources
