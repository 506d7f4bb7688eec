#pragma once

#include <memory>
#include <string>

#include "parlotune/api/HostInterfaces.h"
#include "parlotune/api/IActivationFactory.h"

namespace Tovrin::Parlotune {

/// Statics of the runtime class "Tovrin.Parlotune.Parlotune": the engine's configuration.
class IParlotuneStatics : public IActivationFactory
{
public:
    /// Keeps the container and the key for every later initializer and recognizer. A null
    /// container throws std::invalid_argument "'container' cannot be null", an empty key
    /// "'apiKey' cannot be null".
    virtual void Configure(std::shared_ptr<IContainer> container, const std::string& apiKey) = 0;
    /// "2.3.3", configured or not.
    virtual std::string Version() = 0;
    /// The application's value, else the start-up document's, else empty; works before Configure.
    virtual std::string GetParameter(const std::string& name) = 0;
    virtual void SetParameter(const std::string& name, const std::string& value) = 0;
    /// The host location provider's switch; before Configure both throw std::runtime_error.
    virtual bool IsLocationEnabled() = 0;
    virtual void SetIsLocationEnabled(bool value) = 0;
};

/// Constructor interfaces of the value classes that the host may also make by name.
class ILocationFactory : public IActivationFactory
{
public:
    virtual std::shared_ptr<Location> CreateInstance(float latitude, float longitude) = 0;
};

class IStringPairFactory : public IActivationFactory
{
public:
    virtual std::shared_ptr<StringPair> CreateInstance(const std::string& name, const std::string& value) = 0;
};

class IErrorFactory : public IActivationFactory
{
public:
    virtual std::shared_ptr<Error> CreateInstance(ErrorCode code, const std::string& text) = 0;
};

} // namespace Tovrin::Parlotune
