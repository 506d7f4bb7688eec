#pragma once

#include "base/Common/IDialer.h"
#include "platform/UriLauncher.h"

namespace Tovrin::Common {

/// Hands the number to the desktop's tel: handler, percent-encoded, so that a number taken from
/// an answer cannot add parts to the link. The desktop shows no display name.
class Dialer final : public IDialer
{
public:
    explicit Dialer(Platform::IUriLauncher& launcher)
        : _launcher(launcher)
    {}

    void Dial(const QString& phoneNumber, const QString& displayName) override;

private:
    Platform::IUriLauncher& _launcher;
};

} // namespace Tovrin::Common
