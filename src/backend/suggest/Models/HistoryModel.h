#pragma once

#include <vector>

#include "backend/suggest/Models/SuggestModel.h"

namespace Tovrin::Search::Suggest::Models {

/// The search history, newest first.
struct HistoryModel
{
    std::vector<HistorySuggestItemModel> Items;
};

TOVRIN_RECORD(HistoryModel, Items)

} // namespace Tovrin::Search::Suggest::Models
