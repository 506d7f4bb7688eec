#include "standin/endpoints/BuiltinEndpoints.h"

#include "standin/endpoints/StartupEndpoint.h"
#include "standin/endpoints/SuggestEndpoint.h"

namespace Tovrin::Standin {

std::vector<std::shared_ptr<Endpoint>> BuiltinEndpoints(const std::filesystem::path& dataDirectory)
{
    return {
        std::make_shared<StartupEndpoint>(dataDirectory / "startup"),
        std::make_shared<SuggestEndpoint>(dataDirectory / "suggest"),
    };
}

} // namespace Tovrin::Standin
