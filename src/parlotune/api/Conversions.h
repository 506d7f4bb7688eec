#pragma once

#include <memory>

#include "parlotune/api/Types.h"
#include "parlotune/core/Endpoint.h"
#include "parlotune/core/Error.h"
#include "parlotune/core/Hypothesis.h"

namespace Tovrin::Parlotune {

/// The host's view of a core endpoint: host, port and TLS flag; nothing of the core is kept.
Endpoint toPublicEndpoint(const ::Parlotune::Endpoint& endpoint);

/// The engine's code unchanged, with the code's text and the detail as its text.
std::shared_ptr<Error> toPublicError(const ::Parlotune::Error& error);

/// A new result object for each event, in the core's order; nothing is sorted or merged.
std::shared_ptr<Recognition> toRecognition(const ::Parlotune::Hypotheses& hypotheses);

} // namespace Tovrin::Parlotune
