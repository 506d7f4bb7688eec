/*
 * Builds the start-up query from the virtual getters, a stored identifier and the engine version.
 * Values are formatted as plain text here and left unencoded; the map keeps them in name order.
 */
#include "parlotune/platform/PlatformInfo.h"

#include <algorithm>
#include <sstream>

#include "parlotune/core/Parlotune.h"
#include "parlotune/core/ParlotuneFactory.h"

namespace Parlotune::Platform {

namespace {

// For a version "1.2.3" this gives "123" without dots and "1.2.3" with them; any other character
// is dropped.
std::string keepOnly(const std::string& text, bool keepDots)
{
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [keepDots](char c) { return (c >= '0' && c <= '9') || (keepDots && c == '.'); });
    return kept;
}

std::string storedUuid()
{
    const auto factory = ParlotuneFactory::getInstance();
    // Without an installed factory the result is empty, as it is when nothing is stored.
    return factory ? factory->createPreferencesStorage()->getString("uuid") : std::string();
}

} // namespace

std::map<std::string, std::string> PlatformInfo::getStartupParameters()
{
    const std::string uuid = storedUuid();
    std::string locale = getLocale();
    // Turns "en_US" into "en-US".
    std::replace(locale.begin(), locale.end(), '_', '-');
    const auto [latitude, longitude] = getLocation();

    // The classic locale keeps the decimal point whatever the process's locale is.
    std::ostringstream position;
    position.imbue(std::locale::classic());
    // Six significant digits in all, not six decimals: 55.755826 becomes 55.7558.
    position.precision(6);
    position << latitude << "," << longitude;

    const std::string& version = ParlotuneImpl::getVersion();
    const auto [width, height] = getScreenSize();

    std::map<std::string, std::string> parameters = {
        {"app_id", getApplicationName()},
        {"app_platform", getPlatformName()},
        {"model", getDeviceModel()},
        {"manufacturer", getDeviceManufacturer()},
        {"os_version", getOsVersion()},
        {"screen_width", std::to_string(width)},
        {"screen_height", std::to_string(height)},
        {"locale", locale},
        {"ll", position.str()},
        {"utf", "1"},
        {"parlotune_version", keepOnly(version, false)},
        {"parlotune_version_name", keepOnly(version, true)},
        {"protocol_version", "2"},
        {"query_hosts", "1"},
    };
    // An unknown uuid is left out rather than sent as an empty parameter.
    if (!uuid.empty())
        parameters["uuid"] = uuid;
    return parameters;
}

} // namespace Parlotune::Platform
