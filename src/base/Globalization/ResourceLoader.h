#pragma once

#include <QString>

namespace Tovrin::Globalization {

/// The user-visible texts: named maps of keys, kept in Linguist catalogues under the ids
/// "Map.Key" (the default map is "Resources"). A key missing from the interface language's
/// catalogue comes from the English one.
class ResourceLoader
{
public:
    ResourceLoader() = delete;

    /// Loads the catalogue of a language ("en", "ru", "uk", "tr") over the English one and makes its
    /// culture current. Call it on the thread of the application object, before texts are read.
    static void SetLanguage(const QString& language);
    static QString Language();

    /// The text of a key, or an empty text when no catalogue has it. An empty key is
    /// ArgumentException("name").
    static QString GetString(QStringView map, QStringView key);
};

} // namespace Tovrin::Globalization
