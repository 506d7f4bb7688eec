#pragma once

#include <QString>

namespace Tovrin::Common {

/// Opens a link in the program that handles it; returns at once.
class ILauncher
{
public:
    virtual ~ILauncher() = default;
    virtual void Launch(const QString& uri) = 0;
};

} // namespace Tovrin::Common
