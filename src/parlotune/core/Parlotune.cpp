#include "parlotune/core/Parlotune.h"

#include <mutex>

#include "parlotune/core/ParlotuneFactory.h"

namespace Parlotune {

void Parlotune::setApiKey(const std::string& key)
{
    const std::unique_lock lock(_mutex);
    _apiKey = key;
}

void Parlotune::setParameter(const std::string& name, const std::string& value)
{
    const std::unique_lock lock(_mutex);
    _userParameters[name] = value;
}

std::string Parlotune::getApiKey() const
{
    const std::shared_lock lock(_mutex);
    return _apiKey;
}

ParlotuneImpl& ParlotuneImpl::getInstance()
{
    // Never destroyed: detached engine threads may still read it while the process exits.
    static ParlotuneImpl* const instance = new ParlotuneImpl;
    return *instance;
}

std::string ParlotuneImpl::getParameter(const std::string& name) const
{
    {
        const std::shared_lock lock(_mutex);
        if (const auto found = _userParameters.find(name); found != _userParameters.end())
            return found->second;
    }
    return getStartupParameter(name);
}

std::string ParlotuneImpl::getStartupParameter(const std::string& name, const std::string& fallback) const
{
    const std::shared_lock lock(_mutex);
    const auto found = _startupParameters.find(name);
    return found == _startupParameters.end() ? fallback : found->second;
}

std::string ParlotuneImpl::getStartupParameter(const std::string& name) const
{
    return getStartupParameter(name, {});
}

void ParlotuneImpl::setStartupParameter(const std::string& name, const std::string& value)
{
    const std::unique_lock lock(_mutex);
    _startupParameters[name] = value;
}

const std::string& ParlotuneImpl::getVersion()
{
    static const std::string version = "2.3.3";
    return version;
}

std::string ParlotuneImpl::getUuid()
{
    const auto factory = ParlotuneFactory::getInstance();
    if (!factory)
        return {};
    return factory->createPreferencesStorage()->getString("uuid");
}

} // namespace Parlotune
