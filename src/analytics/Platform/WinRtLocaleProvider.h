#pragma once

#include "analytics/Interface/ILocaleProvider.h"

namespace Tovrin::Tessavo::Platform {

/// The user's first preferred language, made specific with the home region.
class WinRtLocaleProvider final : public Interface::ILocaleProvider
{
public:
    QString GetLocale() const override;
};

/// The current culture, made specific with the current region.
class LocaleProvider final : public Interface::ILocaleProvider
{
public:
    QString GetLocale() const override;
};

} // namespace Tovrin::Tessavo::Platform
