#pragma once

#include <memory>

namespace Tovrin::Parlotune {

/// What every runtime class offers by name. A class's statics or constructor interface derives
/// from it; the caller asks by class name and so knows which interface it holds.
class IActivationFactory
{
public:
    virtual ~IActivationFactory() = default;
    /// Plain activation without arguments; no class of this library allows it, so it throws
    /// std::logic_error "Not implemented".
    virtual std::shared_ptr<void> ActivateInstance() = 0;
};

/// Casts a factory found by class name to the interface that class's name stands for.
template <typename Interface> Interface* factoryAs(IActivationFactory* factory)
{
    return static_cast<Interface*>(factory);
}

} // namespace Tovrin::Parlotune

extern "C" {
/// The activation factory of the runtime class `className` ("Tovrin.Parlotune.Recognizer"), or
/// null for a name the library does not know. The factory lives as long as the library.
using TovrinParlotuneGetActivationFactoryFn =
    Tovrin::Parlotune::IActivationFactory* (*)(const char* className);
/// True when no object of the library is alive and no engine thread runs, so it may be unloaded.
using TovrinParlotuneCanUnloadNowFn = bool (*)();
}

/// The names under which the library exports the two entries.
inline constexpr const char* TovrinParlotuneGetActivationFactoryName = "TovrinParlotuneGetActivationFactory";
inline constexpr const char* TovrinParlotuneCanUnloadNowName = "TovrinParlotuneCanUnloadNow";
