#pragma once

#include <string_view>

#include "parlotune/api/IActivationFactory.h"

namespace Tovrin::Parlotune {

/// The factory registered under a runtime class name; null for an unknown one.
IActivationFactory* findActivationFactory(std::string_view className);

/// True when no public object and no engine thread is alive.
bool canUnloadNow();

} // namespace Tovrin::Parlotune
