#pragma once

#include <mutex>

#include "backend/common/ICountryInitProvider.h"
#include "backend/common/ILocaleProvider.h"

namespace Tovrin::Search::App {

/// The backend's locale: the interface language and the reported country ("ru-UA"), kept once
/// the country is known; until then the interface culture's own name.
class LocaleProvider final : public Common::ILocaleProvider
{
public:
    explicit LocaleProvider(const Common::ICountryInitProvider& countryInitProvider);

    QString GetLocale() const override;
    /// The "LanguageId" text of the interface language's catalogue.
    QString GetLanguageId() const override;

private:
    const Common::ICountryInitProvider& _countryInitProvider;
    mutable std::mutex _mutex;
    mutable QString _locale;
};

} // namespace Tovrin::Search::App
