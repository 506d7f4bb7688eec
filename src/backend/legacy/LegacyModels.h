#pragma once

#include <cstdint>
#include <memory>

#include <QString>

namespace Tovrin::Legacy {

struct ListObject;

/// A region as older versions kept it.
struct RegionModel
{
    std::int32_t Id = 0;
    QString Name;
    QString ParentName;
};

/// The settings that older versions kept in the file "MainModel". Members that the file leaves
/// out keep these values; a null text is an absent one.
struct MainModel
{
    QString Uuid;
    bool UseLocation = true;
    bool UseLocationSelected = false;
    QString CountryInit;
    bool CountryInitReliable = false;
    bool IsRegionDetectionEnabled = true;
    std::shared_ptr<RegionModel> Region;
    /// A list of RegionModel.
    std::shared_ptr<ListObject> RegionsHistory;
};

} // namespace Tovrin::Legacy
