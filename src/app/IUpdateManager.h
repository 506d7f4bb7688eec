#pragma once

#include <qcoro/qcorotask.h>

namespace Tovrin::Search::App {

/// The one-off work after the app's version changed.
class IUpdateManager
{
public:
    virtual ~IUpdateManager() = default;
    virtual QCoro::Task<> RunAsync() = 0;
};

} // namespace Tovrin::Search::App
