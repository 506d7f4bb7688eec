#pragma once

#include <atomic>

#include "base/Http/ICounter.h"

namespace Tovrin::Http {

/// A count changed atomically from any thread; each change emits countChanged afterwards.
class Counter final : public ICounter
{
    Q_OBJECT

public:
    using ICounter::ICounter;

    int Count() const override { return _count.load(); }
    void Decrement() override;
    void Increment() override;

private:
    std::atomic<int> _count{0};
};

} // namespace Tovrin::Http
