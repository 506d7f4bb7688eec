#pragma once

#include <QString>

namespace Tovrin::Search::Startup {

class IStartupClidProvider
{
public:
    virtual ~IStartupClidProvider() = default;

    /// The partner (distribution) identifier that the start-up request carries.
    virtual QString Clid() const = 0;
};

} // namespace Tovrin::Search::Startup
