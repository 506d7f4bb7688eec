#pragma once

#include <QUrl>

namespace Tovrin::Tessavo {

/// The built-in base address of the start-up request.
class ITessavoHostProvider
{
public:
    virtual ~ITessavoHostProvider() = default;
    virtual QUrl GetStartupBaseUri() const = 0;
};

} // namespace Tovrin::Tessavo
