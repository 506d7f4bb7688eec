#pragma once

#include <memory>

#include "parlotune/api/IActivationFactory.h"
#include "parlotune/api/Parlotune.h"
#include "parlotune/api/RuntimeClasses.h"
#include "parlotune/support/FakeHost.h"

namespace Tovrin::Parlotune::Testing {

/// The engine's statics, found by name as the host finds them.
inline IParlotuneStatics& parlotuneStatics()
{
    return *factoryAs<IParlotuneStatics>(findActivationFactory("Tovrin.Parlotune.Parlotune"));
}

/// Configures the engine over a new in-memory host and hands the host to the test.
inline std::shared_ptr<FakeContainer> configureEngine()
{
    auto container = std::make_shared<FakeContainer>();
    parlotuneStatics().Configure(container, "test-api-key");
    return container;
}

} // namespace Tovrin::Parlotune::Testing
