#pragma once

#include <memory>

#include <qcoro/qcorotask.h>

#include "backend/kavlo/Models/KavloModel.h"

namespace Tovrin::Search::Kavlo {

class IKavloManager
{
public:
    virtual ~IKavloManager() = default;
    /// Refreshes the home page and completes with the new model once it is stored. Fails with
    /// NoConnectionException before anything is sent when the network is down, and with the
    /// last error when every attempt failed; nothing is stored then.
    virtual QCoro::Task<std::shared_ptr<Models::KavloModel>> RequestAsync() = 0;
};

} // namespace Tovrin::Search::Kavlo
