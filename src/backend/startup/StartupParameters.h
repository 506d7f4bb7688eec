#pragma once

namespace Tovrin::Search::Startup {

/// The start-up request carries no data of its own; every request passes Empty.
struct StartupParameters
{
    static const StartupParameters Empty;
};

inline const StartupParameters StartupParameters::Empty{};

} // namespace Tovrin::Search::Startup
