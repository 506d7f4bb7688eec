/*
 * Passes the app's configuration and start-up calls to the engine's factories, which
 * ParlotuneLibrary supplies, and keeps no state of its own. Both forms of Configure first build a
 * Container from the platform services and then hand it over with the key. InitializeAsync turns
 * the engine's two start-up events into one awaitable result. A library that cannot be loaded
 * surfaces from these calls as std::runtime_error.
 */
#include "speech-bridge/Parlotune/ParlotuneInitializer.h"

#include "platform/Errors.h"
#include "platform/async/TaskCompletionSource.h"
#include "speech-bridge/Parlotune/Container.h"
#include "speech-bridge/Parlotune/ParlotuneLibrary.h"

namespace Tovrin::Parlotune {

// The base class is built before the member, so the text is read before the error is moved away.
ParlotuneException::ParlotuneException(Parlotune::Error error)
    : std::runtime_error(error.Text())
    , _error(std::move(error))
{}

void ParlotuneInitializer::Configure(const std::string& apiKey,
                                     std::shared_ptr<ILocationProvider> locationProvider,
                                     const HostPlatform& platform)
{
    // The key is checked first: with an empty key and a null provider the exception names
    // "apiKey".
    if (apiKey.empty())
        throw ArgumentNullException("apiKey");
    if (!locationProvider)
        throw ArgumentNullException("locationProvider");
    auto container = std::make_shared<Container>(platform, std::move(locationProvider));
    ParlotuneLibrary::Parlotune().Configure(std::move(container), apiKey);
}

void ParlotuneInitializer::Configure(const std::string& apiKey, const HostPlatform& platform,
                                     Platform::IGeolocator& geolocator)
{
    // The provider belongs to the thread of this call, so its timer needs that thread's event
    // loop. It keeps a reference to the geolocator, which must outlive it.
    auto container = std::make_shared<Container>(platform, std::make_shared<LocationProvider>(geolocator));
    ParlotuneLibrary::Parlotune().Configure(std::move(container), apiKey);
}

bool ParlotuneInitializer::InitializeWithXml(const std::string& xml, const std::string& path)
{
    if (xml.empty())
        throw ArgumentNullException("xml");
    if (path.empty())
        throw ArgumentNullException("path");
    return ParlotuneLibrary::Initializer().InitializeWithXml(xml, path);
}

QCoro::Task<> ParlotuneInitializer::InitializeAsync()
{
    Async::TaskCompletionSource<void> done;
    auto initializer = ParlotuneLibrary::Initializer().Create();
    // Both handlers are added before Start, so an outcome reported during Start itself is not
    // missed.
    initializer->Done().Add([done](const std::shared_ptr<IInitializer>&) mutable { done.TrySetResult(); });
    initializer->Error().Add(
        [done](const std::shared_ptr<IInitializer>&, const std::shared_ptr<Error>& error) mutable {
            // An error event without an error object still ends the wait, with ErrorCode::Unknown
            // as its code.
            done.TrySetException(std::make_exception_ptr(
                ParlotuneException(error ? *error : Parlotune::Error(ErrorCode::Unknown, "Unknown error"))));
        });
    initializer->Start();
    // The initializer stays in the coroutine's frame until the outcome arrives; a failure is
    // thrown from here to the awaiting caller.
    co_await done.Task();
}

bool ParlotuneInitializer::IsInitializationCompleted()
{
    // Asking this loads the library; ParlotuneLibrary::IsLoaded answers without loading.
    return ParlotuneLibrary::Initializer().IsInitializationCompleted();
}

std::string ParlotuneInitializer::Version()
{
    return ParlotuneLibrary::Parlotune().Version();
}

std::string ParlotuneInitializer::GetParameter(const std::string& name)
{
    return ParlotuneLibrary::Parlotune().GetParameter(name);
}

void ParlotuneInitializer::SetParameter(const std::string& name, const std::string& value)
{
    ParlotuneLibrary::Parlotune().SetParameter(name, value);
}

bool ParlotuneInitializer::IsLocationEnabled()
{
    return ParlotuneLibrary::Parlotune().IsLocationEnabled();
}

void ParlotuneInitializer::SetIsLocationEnabled(bool value)
{
    ParlotuneLibrary::Parlotune().SetIsLocationEnabled(value);
}

} // namespace Tovrin::Parlotune
