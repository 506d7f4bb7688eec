#pragma once

#include "base/Common/ILauncher.h"
#include "platform/UriLauncher.h"

namespace Tovrin::Common {

/// Opens links from answers, pages and scanned codes. A text that is no absolute URI, or a local
/// one (file:, qrc:, a bare path), opens nothing and reports "Invalid URI".
class Launcher final : public ILauncher
{
public:
    explicit Launcher(Platform::IUriLauncher& launcher)
        : _launcher(launcher)
    {}

    void Launch(const QString& uri) override;

private:
    Platform::IUriLauncher& _launcher;
};

} // namespace Tovrin::Common
