#pragma once

#include <cstdint>
#include <optional>

#include <QList>

#include "backend/common/Models/RegionModel.h"
#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::App::Models {

/// The user's region choice, stored as JSON under these member names.
struct MainModel
{
    static constexpr qsizetype MaxRegionsHistoryCount = 5;

    bool IsRegionDetectionEnabled = true;
    std::optional<Common::Models::RegionModel> Region;
    /// The regions chosen by hand, newest first, at most MaxRegionsHistoryCount.
    QList<Common::Models::RegionModel> RegionsHistory;
};

/// Stored under its full type name, which therefore never changes.
inline auto DescribeRecord(Serialization::RecordTag<MainModel>)
{
    using Serialization::Field;
    return Serialization::Record<MainModel>(
               Field("IsRegionDetectionEnabled", &MainModel::IsRegionDetectionEnabled),
               Field("Region", &MainModel::Region), Field("RegionsHistory", &MainModel::RegionsHistory))
        .Named("Tovrin.Search.App.Models.MainModel, Tovrin.Search.App");
}

} // namespace Tovrin::Search::App::Models
