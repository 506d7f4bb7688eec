#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "backend/serp/Models/SerpResultModel.h"
#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::App::Models {

/// The main page's state across termination, kept as a file of the local folder.
struct MainViewTombstoningModel
{
    QString Text;
    std::int32_t SelectedVerticalIndex = 0;
    /// The results pages received since the last search, in arrival order: the first page, then
    /// the pages of on-demand verticals and further pages of list verticals.
    std::vector<Serp::Models::SerpResultModel> SerpResults;
};

inline auto DescribeRecord(Serialization::RecordTag<MainViewTombstoningModel>)
{
    using Serialization::Field;
    using M = MainViewTombstoningModel;
    return Serialization::Record<M>(Field("Text", &M::Text),
                                    Field("SelectedVerticalIndex", &M::SelectedVerticalIndex),
                                    Field("SerpResults", &M::SerpResults))
        .Named("Tovrin.Search.App.Models.MainViewTombstoningModel, Tovrin.Search.App");
}

} // namespace Tovrin::Search::App::Models
