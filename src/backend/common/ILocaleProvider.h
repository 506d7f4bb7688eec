#pragma once

#include <QString>

namespace Tovrin::Search::Common {

class ILocaleProvider
{
public:
    virtual ~ILocaleProvider() = default;

    /// The locale sent to the backend, a language tag such as "ru-RU".
    virtual QString GetLocale() const = 0;
    /// The interface language: "ru", "uk", "tr" or "en".
    virtual QString GetLanguageId() const = 0;
};

} // namespace Tovrin::Search::Common
