#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Tovrin::Search::App::ViewModels {

/// The rows that a result shows of each list that a phone shows only a few of anyway: a news
/// story's top and further articles, an organization's phones and categories, a timetable
/// group's routes, the events of a card, a dictionary's meanings and their examples. No real
/// answer holds more than a few; the rest of a longer list is left out, so that showing the
/// answer costs the same however much it sends.
inline constexpr std::size_t MaxShownRows = 24;

/// How many of a list's entries are shown.
template <class T> std::size_t ShownRows(const std::vector<T>& list)
{
    return std::min(list.size(), MaxShownRows);
}

} // namespace Tovrin::Search::App::ViewModels
