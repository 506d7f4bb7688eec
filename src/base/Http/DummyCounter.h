#pragma once

#include "base/Http/ICounter.h"

namespace Tovrin::Http {

/// A counter that counts nothing and never emits countChanged: for requests that must not move
/// the progress indicator.
class DummyCounter final : public ICounter
{
    Q_OBJECT

public:
    using ICounter::ICounter;

    int Count() const override { return 0; }
    void Decrement() override {}
    void Increment() override {}
};

} // namespace Tovrin::Http
