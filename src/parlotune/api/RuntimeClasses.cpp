/*
 * Maps runtime class names to the activation factories behind them and tells whether the library
 * can be unloaded. Lookups use one table, built on first use. The factories defined here refuse
 * plain activation, and three of them make value objects through a typed CreateInstance instead.
 */
#include "parlotune/api/RuntimeClasses.h"

#include <map>
#include <string>

#include "parlotune/api/Initializer.h"
#include "parlotune/api/ParlotuneStatics.h"
#include "parlotune/api/Recognizer.h"
#include "parlotune/core/LiveObjects.h"

namespace Tovrin::Parlotune {

namespace {

class LocationFactory final : public ILocationFactory
{
public:
    std::shared_ptr<void> ActivateInstance() override { throwNotActivatable(); }
    std::shared_ptr<Location> CreateInstance(float latitude, float longitude) override
    {
        return std::make_shared<Location>(latitude, longitude);
    }
};

class StringPairFactory final : public IStringPairFactory
{
public:
    std::shared_ptr<void> ActivateInstance() override { throwNotActivatable(); }
    std::shared_ptr<StringPair> CreateInstance(const std::string& name, const std::string& value) override
    {
        return std::make_shared<StringPair>(name, value);
    }
};

class ErrorFactory final : public IErrorFactory
{
public:
    std::shared_ptr<void> ActivateInstance() override { throwNotActivatable(); }
    std::shared_ptr<Error> CreateInstance(ErrorCode code, const std::string& text) override
    {
        // Takes a code that ErrorCode does not name, such as 3, as it is.
        return std::make_shared<Error>(code, text);
    }
};

/// A class that only the engine makes: its name is known, but nothing can be activated.
class EngineMadeFactory final : public IActivationFactory
{
public:
    // Holds no state, so one object can serve several names in the table.
    std::shared_ptr<void> ActivateInstance() override { throwNotActivatable(); }
};

using Registry = std::map<std::string, IActivationFactory*, std::less<>>;

// Function-local statics are built once, even when threads race for the first call. The factories
// stand before the map, so its pointers are valid when it is filled and it is destroyed before
// them.
const Registry& registry()
{
    static ParlotuneStatics parlotune;
    static InitializerStatics initializer;
    static RecognizerStatics recognizer;
    static LocationFactory location;
    static StringPairFactory stringPair;
    static ErrorFactory error;
    static EngineMadeFactory engineMade;
    static const Registry factories = {
        {"Tovrin.Parlotune.Parlotune", &parlotune},
        {"Tovrin.Parlotune.Initializer", &initializer},
        {"Tovrin.Parlotune.Recognizer", &recognizer},
        {"Tovrin.Parlotune.Location", &location},
        {"Tovrin.Parlotune.StringPair", &stringPair},
        {"Tovrin.Parlotune.Error", &error},
        {"Tovrin.Parlotune.Endpoint", &engineMade},
        {"Tovrin.Parlotune.RecognitionWord", &engineMade},
        {"Tovrin.Parlotune.RecognitionHypothesis", &engineMade},
        {"Tovrin.Parlotune.Recognition", &engineMade},
    };
    return factories;
}

} // namespace

IActivationFactory* findActivationFactory(std::string_view className)
{
    const auto& factories = registry();
    // The map's transparent comparator lets find take the string_view without building a
    // std::string. The match is exact, including case.
    const auto found = factories.find(className);
    // The pointer refers to a static object: callers must not delete it.
    return found == factories.end() ? nullptr : found->second;
}

bool canUnloadNow()
{
    return ::Parlotune::LiveObjects::count() == 0;
}

} // namespace Tovrin::Parlotune
