#pragma once

#include <qcoro/qcorotask.h>

#include "analytics/DL/Config.h"

namespace Tovrin::Tessavo::Interface {

/// The SDK's state record. Callers get a copy, change it and hand it back; a change takes
/// effect only when it is stored.
class IConfigRepository
{
public:
    virtual ~IConfigRepository() = default;
    virtual QCoro::Task<DL::Config> GetConfigAsync() = 0;
    virtual QCoro::Task<void> SetConfigAsync(DL::Config config) = 0;
};

} // namespace Tovrin::Tessavo::Interface
