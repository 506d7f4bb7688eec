#include "standin/Misbehaviour.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <random>

namespace Tovrin::Standin {

namespace {

constexpr Misbehaviour Kinds[] = {Misbehaviour::Delay, Misbehaviour::CutBeforeHeaders,
                                  Misbehaviour::CutMidBody, Misbehaviour::Garble, Misbehaviour::ServerError};

/// FNV-1a: the same value on every build, so a seed replays on another machine too.
std::uint64_t Fnv(std::uint64_t hash, std::string_view bytes)
{
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

/// splitmix64's finaliser, to spread neighbouring inputs.
std::uint64_t Mix(std::uint64_t value)
{
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

/// A uniform value in [0, bound), independent of the standard library's distributions.
std::uint64_t Below(std::mt19937_64& random, std::uint64_t bound)
{
    return bound == 0 ? 0 : random() % bound;
}

void Garble(std::mt19937_64& random, std::string& body)
{
    if (body.empty()) {
        body = "\x01\xff garbled";
        return;
    }
    if (random() % 2 == 0) {
        // A run of a few bytes changed in place; the length stays.
        const auto at = Below(random, body.size());
        const auto changes = std::min<std::uint64_t>(1 + Below(random, 8), body.size() - at);
        for (std::uint64_t i = at; i < at + changes; ++i)
            body[i] = static_cast<char>(static_cast<unsigned char>(body[i]) ^ (1 + Below(random, 255)));
    } else {
        // Cut short, with a length that says so.
        body.resize(Below(random, body.size()));
    }
}

} // namespace

std::optional<FaultPlan> FaultPlan::Parse(std::string_view text)
{
    FaultPlan plan;
    const auto colon = text.find(':');
    const auto seed = text.substr(0, colon);
    const auto [seedEnd, seedError] = std::from_chars(seed.data(), seed.data() + seed.size(), plan.seed);
    if (seed.empty() || seedError != std::errc{} || seedEnd != seed.data() + seed.size())
        return std::nullopt;
    if (colon == std::string_view::npos)
        return plan;
    const auto rate = text.substr(colon + 1);
    const auto [rateEnd, rateError] = std::from_chars(rate.data(), rate.data() + rate.size(), plan.rate);
    if (rate.empty() || rateError != std::errc{} || rateEnd != rate.data() + rate.size() ||
        !(plan.rate >= 0) || plan.rate > 1)
        return std::nullopt;
    return plan;
}

FaultChoice ChooseFault(const FaultPlan& plan, std::string_view method, std::string_view path,
                        std::uint64_t occurrence)
{
    std::uint64_t hash = Fnv(0xcbf29ce484222325ULL, method);
    hash = Fnv(hash, " ");
    hash = Fnv(hash, path);
    std::mt19937_64 random(Mix(plan.seed ^ Mix(hash ^ Mix(occurrence))));
    // 53 bits make a uniform double in [0, 1).
    const double roll = static_cast<double>(random() >> 11) / static_cast<double>(1ULL << 53);
    if (roll >= plan.rate)
        return {};
    return {Kinds[Below(random, std::size(Kinds))], random()};
}

void Apply(const FaultChoice& choice, const FaultPlan& plan, Answer& answer)
{
    std::mt19937_64 random(choice.draw);
    switch (choice.misbehaviour) {
    case Misbehaviour::None:
        return;
    case Misbehaviour::Delay: {
        const auto shortest = std::min<std::int64_t>(100, plan.longestDelay.count());
        answer.delay += std::chrono::milliseconds(
            shortest + static_cast<std::int64_t>(Below(
                           random, static_cast<std::uint64_t>(plan.longestDelay.count() - shortest + 1))));
        return;
    }
    case Misbehaviour::CutBeforeHeaders:
        answer.fault = Fault::CloseBeforeAnswer;
        return;
    case Misbehaviour::CutMidBody:
        // With no body to cut in half, the cut comes before the headers.
        answer.fault = answer.body.size() < 2 ? Fault::CloseBeforeAnswer : Fault::CloseMidBody;
        return;
    case Misbehaviour::Garble:
        Garble(random, answer.body);
        return;
    case Misbehaviour::ServerError:
        answer = Answer::Text(500, "the stand-in fails this request on purpose");
        return;
    }
}

std::string_view NameOf(Misbehaviour misbehaviour)
{
    switch (misbehaviour) {
    case Misbehaviour::None:
        return "none";
    case Misbehaviour::Delay:
        return "delay";
    case Misbehaviour::CutBeforeHeaders:
        return "cut-before-headers";
    case Misbehaviour::CutMidBody:
        return "cut-mid-body";
    case Misbehaviour::Garble:
        return "garble";
    case Misbehaviour::ServerError:
        return "server-error";
    }
    return "none";
}

} // namespace Tovrin::Standin
