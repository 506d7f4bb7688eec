#pragma once

#include <optional>

#include "backend/kavlo/Dto/KavloResponse.h"
#include "backend/kavlo/Models/KavloModel.h"

namespace Tovrin::Search::Kavlo::Converters {

/// Turns the home-page answer into the stored home page. An element or block that lacks what it
/// needs is left out without a report; only the blocks that `layout` names are made, in its order.
/// A phone shows a handful of lines per block: the page keeps the first MaxBlocks blocks and the
/// first MaxEntries of every list, so that neither storing nor showing it grows with the answer.
class KavloConverter
{
public:
    KavloConverter() = delete;

    /// The weather forecast's background when the answer gives none.
    static constexpr Models::Color DefaultColor{255, 239, 235, 207};

    /// An absent answer is ArgumentNullException("dto"); a count or temperature beyond 32 bits is
    /// Globalization::OverflowException. Times are taken from the process clock.
    static Models::KavloModel Convert(const std::optional<Dto::KavloResponse>& dto);

    /// Two of each kind of block.
    static constexpr std::size_t MaxBlocks = 18;
    /// Several times the longest list of any real page (a rubric, the forecasts, the services).
    static constexpr std::size_t MaxEntries = 24;

    /// Cuts a page to the bounds above; true when it held more (a page stored before them).
    static bool KeepWithinBounds(Models::KavloModel& model);
};

} // namespace Tovrin::Search::Kavlo::Converters
