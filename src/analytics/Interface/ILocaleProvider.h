#pragma once

#include <QString>

namespace Tovrin::Tessavo::Interface {

class ILocaleProvider
{
public:
    virtual ~ILocaleProvider() = default;
    /// A specific culture name such as "ru-RU".
    virtual QString GetLocale() const = 0;
};

} // namespace Tovrin::Tessavo::Interface
