#pragma once

#include <QString>

namespace Tovrin::Common {

class IDialer
{
public:
    virtual ~IDialer() = default;
    /// Offers to call the number; an empty number is ArgumentException("phone").
    virtual void Dial(const QString& phoneNumber, const QString& displayName) = 0;
};

} // namespace Tovrin::Common
