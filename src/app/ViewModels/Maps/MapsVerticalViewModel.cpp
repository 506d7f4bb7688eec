/*
 * Fills the maps tab from an answer: the caption and picture first, then a row for each address
 * and organization. With a known last position the rows are measured, sorted and labelled before
 * they reach the bound list; otherwise they go in as they came. The kept model serves both the
 * rows, which point into it, and the command that opens the map.
 */
#include "app/ViewModels/Maps/MapsVerticalViewModel.h"

#include <algorithm>

#include "app/Resources/MainStrings.h"
#include "app/Resources/MapsStrings.h"
#include "app/ViewModels/Sites/SiteItemViewModel.h"
#include "base/Geolocation/GeolocationUtils.h"
#include "base/Globalization/Culture.h"
#include "base/Globalization/Format.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

using Globalization::Decimal;
using Resources::MapsStrings;

/// An item and its distance, for ordering; `order` keeps equal distances in list order.
struct DistancePair
{
    std::shared_ptr<MapItemViewModel> item;
    double metres = 0;
    std::size_t order = 0;
};

} // namespace

MapsVerticalViewModel::MapsVerticalViewModel(Geolocation::ILocationProvider& locationProvider)
    : SimpleVerticalViewModel(u"MapsVerticalViewModel")
    , _locationProvider(locationProvider)
{
    SetTitle(Resources::MainStrings::Maps());
}

// Rounding to whole metres comes before the choice of unit, so 999.6 becomes 1000 and is shown as
// 1 in kilometres, not as 1000 in metres. 1250 metres give 1.25, a midpoint that goes to the even
// 1.2.
QString MapsVerticalViewModel::FormatDistance(double metres)
{
    const auto& culture = Globalization::Culture::Current();
    const Decimal m = Decimal::FromDouble(metres).Round(0, Globalization::MidpointRounding::ToEven);
    if (m < 1000)
        return Globalization::Format(culture, MapsStrings::Distance1Format(), m);
    const Decimal k = m / 1000;
    if (k < 1000)
        return Globalization::Format(culture, MapsStrings::Distance2Format(),
                                     k.Round(1, Globalization::MidpointRounding::ToEven));
    return Globalization::Format(culture, MapsStrings::Distance3Format(), k);
}

void MapsVerticalViewModel::AddData(std::shared_ptr<Serp::Models::Maps::MapsVerticalModel> model)
{
    // Without a map the whole answer is dropped, its addresses and organizations included.
    const auto& map = model->Map;
    if (!map)
        return;
    // Must be set before canExecuteChanged is emitted below, because the command's predicate reads
    // `_model`.
    _model = model;
    SetProperty(_text, GetValue(map->Title), &MapsVerticalViewModel::textChanged);
    SetProperty(_imageUrl, GetImageUrl(map->Image), &MapsVerticalViewModel::imageUrlChanged);
    emit _showMapCommand.canExecuteChanged();

    std::vector<std::shared_ptr<MapItemViewModel>> items;
    // The aliasing shared_ptr points at one element but owns the whole answer, so a row keeps the
    // answer alive without copying its part of it.
    for (const auto& address : model->Addresses)
        items.push_back(std::make_shared<AddressViewModel>(
            std::shared_ptr<const Serp::Models::Maps::AddressModel>(model, &address)));
    for (const auto& organization : model->Organizations)
        items.push_back(std::make_shared<OrganizationViewModel>(
            std::shared_ptr<const Serp::Models::Maps::OrganizationModel>(model, &organization)));

    const auto position = Geolocation::GeolocationUtils::ToGeoCoordinate(_locationProvider.LastPosition());
    if (!position) {
        _items.AppendRange(std::move(items));
        return;
    }
    // A place without a coordinate cannot be measured: it follows the measured ones unlabelled.
    std::vector<DistancePair> measured;
    std::vector<std::shared_ptr<MapItemViewModel>> unmeasured;
    for (auto& item : items) {
        if (const auto& coordinate = item->Coordinate())
            measured.push_back({item, Geolocation::GeolocationUtils::GetDistanceTo(*position, *coordinate),
                                measured.size()});
        else
            unmeasured.push_back(item);
    }
    // std::sort is not stable, so `order` settles ties: distances 300, 100, 300 come out as places
    // 1, 0, 2.
    std::sort(measured.begin(), measured.end(), [](const DistancePair& a, const DistancePair& b) {
        return a.metres != b.metres ? a.metres < b.metres : a.order < b.order;
    });
    items.clear();
    for (auto& pair : measured) {
        // The label is set before the row joins `_items`, so views first see the row with its
        // distance.
        pair.item->SetDistance(FormatDistance(pair.metres));
        items.push_back(std::move(pair.item));
    }
    items.insert(items.end(), unmeasured.begin(), unmeasured.end());
    _items.AppendRange(std::move(items));
}

void MapsVerticalViewModel::ShowMap()
{
    if (!_model)
        return; // nothing to open before a map was added
    // The map is optional in the model's type, hence this test, although AddData keeps only models
    // that have one.
    if (const auto& map = _model->Map)
        ReportViewAndLaunch(*this, *map);
}

} // namespace Tovrin::Search::App::ViewModels
