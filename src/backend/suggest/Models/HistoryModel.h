#pragma once

#include <vector>

#include "backend/suggest/Models/SuggestModel.h"

namespace Tovrin::Search::Suggest::Models {

/// The search history, newest first.
struct HistoryModel
{
    std::vector<HistorySuggestItemModel> Items;
};

/// Stored under its full type name, which therefore never changes.
inline auto DescribeRecord(Serialization::RecordTag<HistoryModel>)
{
    return Serialization::Record<HistoryModel>(Serialization::Field("Items", &HistoryModel::Items))
        .Named("Tovrin.Search.Suggest.Models.HistoryModel, Tovrin.Search.Suggest");
}

} // namespace Tovrin::Search::Suggest::Models
