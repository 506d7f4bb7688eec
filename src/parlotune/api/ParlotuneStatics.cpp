#include "parlotune/api/ParlotuneStatics.h"

#include <atomic>
#include <stdexcept>

#include "parlotune/core/Parlotune.h"
#include "parlotune/platform/HostContainer.h"
#include "parlotune/platform/ParlotuneFactoryImpl.h"

namespace Tovrin::Parlotune {

namespace {

std::atomic<bool> configured = false;

} // namespace

void throwNotActivatable()
{
    throw std::logic_error("Not implemented");
}

std::shared_ptr<void> ParlotuneStatics::ActivateInstance()
{
    throwNotActivatable();
}

void ParlotuneStatics::Configure(std::shared_ptr<IContainer> container, const std::string& apiKey)
{
    if (!container)
        throw std::invalid_argument("'container' cannot be null");
    if (apiKey.empty())
        throw std::invalid_argument("'apiKey' cannot be null");
    HostContainer::set(std::move(container));
    ::Parlotune::ParlotuneFactory::setInstance(std::make_shared<::Parlotune::ParlotuneFactoryImpl>());
    ::Parlotune::ParlotuneImpl::getInstance().setApiKey(apiKey);
    configured = true;
}

std::string ParlotuneStatics::Version()
{
    return ::Parlotune::ParlotuneImpl::getVersion();
}

std::string ParlotuneStatics::GetParameter(const std::string& name)
{
    return ::Parlotune::ParlotuneImpl::getInstance().getParameter(name);
}

void ParlotuneStatics::SetParameter(const std::string& name, const std::string& value)
{
    ::Parlotune::ParlotuneImpl::getInstance().setParameter(name, value);
}

bool ParlotuneStatics::IsLocationEnabled()
{
    checkConfigured();
    return HostContainer::get()->GetLocationProvider()->IsEnabled();
}

void ParlotuneStatics::SetIsLocationEnabled(bool value)
{
    checkConfigured();
    HostContainer::get()->GetLocationProvider()->SetIsEnabled(value);
}

void ParlotuneStatics::checkConfigured()
{
    if (!configured)
        throw std::runtime_error("Parlotune is not configured. Call Parlotune::Configure() method first.");
}

} // namespace Tovrin::Parlotune
