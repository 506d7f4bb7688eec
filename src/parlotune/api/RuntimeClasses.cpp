#include "parlotune/api/RuntimeClasses.h"

#include <map>
#include <string>

#include "parlotune/core/LiveObjects.h"

namespace Tovrin::Parlotune {

namespace {

std::map<std::string, IActivationFactory*, std::less<>>& registry()
{
    static std::map<std::string, IActivationFactory*, std::less<>> factories;
    return factories;
}

} // namespace

IActivationFactory* findActivationFactory(std::string_view className)
{
    const auto& factories = registry();
    const auto found = factories.find(className);
    return found == factories.end() ? nullptr : found->second;
}

bool canUnloadNow()
{
    return ::Parlotune::LiveObjects::count() == 0;
}

} // namespace Tovrin::Parlotune
