#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "standin/endpoints/Endpoint.h"

namespace Tovrin::Standin {

/// One of each endpoint that the stand-in serves by itself, each with its sample data read from
/// its own folder below `dataDirectory`.
std::vector<std::shared_ptr<Endpoint>> BuiltinEndpoints(const std::filesystem::path& dataDirectory,
                                                        const SearchLogKeys& searchLog,
                                                        const StartupFaults& startup = {});

} // namespace Tovrin::Standin
