#pragma once

#include <QString>

#include "backend/common/HostType.h"

namespace Tovrin::Search::Common {

class IHostProvider
{
public:
    virtual ~IHostProvider() = default;

    /// Scheme and host of the backend that serves that kind of request.
    virtual QString GetHost(HostType type) const = 0;
};

} // namespace Tovrin::Search::Common
