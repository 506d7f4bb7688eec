#pragma once

#include "backend/locusia/LocusiaParameters.h"
#include "backend/locusia/LocusiaResponse.h"
#include "base/Http/HttpCommunicator.h"

namespace Tovrin::Locusia {

/// The region service is asked like any other: the communicator adds nothing.
using LocusiaCommunicator = Http::HttpCommunicator<LocusiaParameters, LocusiaResponse>;

} // namespace Tovrin::Locusia
