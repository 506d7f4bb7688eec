#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <QCoro/QCoroTask>

#include "parlotune/api/HostInterfaces.h"
#include "speech-bridge/Parlotune/HostServices.h"

namespace Tovrin::Parlotune {

/// A failure of the engine's own work, with its code and text.
class ParlotuneException : public std::runtime_error
{
public:
    explicit ParlotuneException(Error error);
    const Parlotune::Error& GetError() const noexcept { return _error; }

private:
    Parlotune::Error _error;
};

/// The app's entry to the engine's configuration and start-up. Every call loads the engine's
/// library if it is not loaded yet.
class ParlotuneInitializer
{
public:
    ParlotuneInitializer() = delete;

    /// Builds the engine's container (on the UI thread) and hands it to the engine with the key.
    /// An empty key is ArgumentNullException("apiKey"), a null provider "locationProvider".
    static void Configure(const std::string& apiKey, std::shared_ptr<ILocationProvider> locationProvider,
                          const HostPlatform& platform);
    /// The same with the engine's own default location provider over the app's geolocator.
    static void Configure(const std::string& apiKey, const HostPlatform& platform,
                          Platform::IGeolocator& geolocator);

    /// Applies the engine's section `path` of a start-up document; empty texts are
    /// ArgumentNullException("xml") and ("path").
    static bool InitializeWithXml(const std::string& xml, const std::string& path);
    /// The engine's own start-up request; fails with ParlotuneException.
    static QCoro::Task<> InitializeAsync();

    static bool IsInitializationCompleted();
    static std::string Version();
    static std::string GetParameter(const std::string& name);
    static void SetParameter(const std::string& name, const std::string& value);
    static bool IsLocationEnabled();
    static void SetIsLocationEnabled(bool value);
};

} // namespace Tovrin::Parlotune
