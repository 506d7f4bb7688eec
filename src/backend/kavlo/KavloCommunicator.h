#pragma once

#include "backend/kavlo/Dto/KavloResponse.h"
#include "backend/kavlo/KavloParameters.h"
#include "base/Http/HttpCommunicator.h"

namespace Tovrin::Search::Kavlo {

/// The home page is asked with a plain GET: the communicator adds nothing.
using KavloCommunicator = Http::HttpCommunicator<KavloParameters, Dto::KavloResponse>;

} // namespace Tovrin::Search::Kavlo
