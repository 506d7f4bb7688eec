/*
 * Builds the fixed set of endpoints that the server starts with. Server's constructor calls this
 * once, when built-in endpoints are switched on, and files each result in its map under the
 * endpoint's Path().
 */
#include "standin/endpoints/BuiltinEndpoints.h"

#include "standin/endpoints/KavloEndpoint.h"
#include "standin/endpoints/LogsEndpoint.h"
#include "standin/endpoints/PictureEndpoint.h"
#include "standin/endpoints/RatesEndpoint.h"
#include "standin/endpoints/RegionEndpoint.h"
#include "standin/endpoints/SerpEndpoint.h"
#include "standin/endpoints/SitePageEndpoint.h"
#include "standin/endpoints/SpeechStartupEndpoint.h"
#include "standin/endpoints/StartupEndpoint.h"
#include "standin/endpoints/SuggestEndpoint.h"
#include "standin/endpoints/WeatherIconEndpoint.h"

namespace Tovrin::Standin {

std::vector<std::shared_ptr<Endpoint>> BuiltinEndpoints(const std::filesystem::path& dataDirectory,
                                                        const SearchLogKeys& searchLog,
                                                        const StartupFaults& startup)
{
    // Since the server's map holds one endpoint per path, a later entry with the same Path() would
    // replace an earlier one; apart from that the order has no effect on which endpoint answers.
    // The two start-up endpoints share one folder, but only the first is given the start-up
    // faults.
    return {
        std::make_shared<StartupEndpoint>(dataDirectory / "startup", startup),
        std::make_shared<SpeechStartupEndpoint>(dataDirectory / "startup"),
        std::make_shared<SuggestEndpoint>(dataDirectory / "suggest"),
        // The results page also reads the converter's units, the home page the regions.
        std::make_shared<SerpEndpoint>(dataDirectory),
        std::make_shared<KavloEndpoint>(dataDirectory),
        std::make_shared<RegionEndpoint>(dataDirectory / "region"),
        std::make_shared<RatesEndpoint>(dataDirectory / "converter"),
        std::make_shared<LogsEndpoint>(searchLog),
        std::make_shared<PictureEndpoint>(),
        std::make_shared<WeatherIconEndpoint>(),
        std::make_shared<SitePageEndpoint>(dataDirectory / "pages"),
    };
}

} // namespace Tovrin::Standin
