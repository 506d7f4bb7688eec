#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "standin/Exchange.h"

namespace Tovrin::Standin {

/// Misbehaviour on purpose: each request misbehaves with probability `rate`, in one of the ways of
/// `Misbehaviour` picked evenly. The choice for the n-th request of a method and path depends on
/// the seed alone, so a run replays whatever the order in which requests of different paths
/// arrive.
struct FaultPlan
{
    std::uint64_t seed = 0;
    /// From 0 (never) to 1 (every request).
    double rate = 0.1;
    /// A delayed answer waits from a tenth of a second up to this long.
    std::chrono::milliseconds longestDelay{3000};

    /// "SEED" or "SEED:RATE" (a decimal seed, a rate from 0 to 1 written with "."); nothing when
    /// malformed.
    static std::optional<FaultPlan> Parse(std::string_view text);
};

/// What a plan does to one request, with the draw that shapes it (how long, which bytes).
struct FaultChoice
{
    Misbehaviour misbehaviour = Misbehaviour::None;
    std::uint64_t draw = 0;
};

/// The plan's choice for the `occurrence`-th (from 0) request of that method and path.
FaultChoice ChooseFault(const FaultPlan& plan, std::string_view method, std::string_view path,
                        std::uint64_t occurrence);

/// Turns the answer into the chosen misbehaviour: a longer delay, a cut connection, a body with
/// changed or missing bytes under intact HTTP framing, or a 500.
void Apply(const FaultChoice& choice, const FaultPlan& plan, Answer& answer);

/// The misbehaviour's name as the docs and the logs give it ("delay", "cut-before-headers", ...).
std::string_view NameOf(Misbehaviour misbehaviour);

} // namespace Tovrin::Standin
