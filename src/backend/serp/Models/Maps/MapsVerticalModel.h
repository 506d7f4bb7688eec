/*
 * Holds the maps vertical for the view models: one map picture with separate lists of addresses
 * and organizations. Both list types build on `MapItemModel`, so either can be placed by its
 * coordinate, and through `BlockModel` they carry the action URIs. Organizations are also used by
 * rows of the sites vertical.
 */
#pragma once

#include <vector>

#include "backend/serp/Models/BlockModel.h"
#include "backend/serp/Models/VerticalBaseModel.h"

namespace Tovrin::Search::Serp::Models::Maps {

struct MapModel : BlockModel
{
    std::optional<ImageCellModel> Image;
    std::optional<TextCellModel> Title;
};
TOVRIN_DERIVED_RECORD(MapModel, BlockModel, Image, Title)

/// A point on the map: an address or an organization.
struct MapItemModel : BlockModel
{
    std::optional<GeoPointCellModel> Coordinate;
    std::optional<TextCellModel> Title;
    std::optional<QuantityCellModel> Zoom;
};
TOVRIN_DERIVED_RECORD(MapItemModel, BlockModel, Coordinate, Title, Zoom)

struct AddressModel : MapItemModel
{};
// Adds no fields of its own; the separate type keeps plain addresses apart from organizations.
TOVRIN_DERIVED_RECORD(AddressModel, MapItemModel)

struct PhoneModel : BlockModel
{
    std::optional<PhoneCellModel> Phone;
};
TOVRIN_DERIVED_RECORD(PhoneModel, BlockModel, Phone)

struct OrganizationModel : MapItemModel
{
    std::optional<TextCellModel> Id;
    std::optional<TextCellModel> Address;
    std::optional<TextCellModel> WorkingHours;
    std::optional<TextCellModel> VisibleUrl;
    std::vector<QString> Categories;
    // Each phone is a block of its own, with its own action URIs, rather than a bare number.
    std::vector<PhoneModel> Phones;
};
// Names `MapItemModel` as the base, so only the added members are listed; coordinate, title and
// zoom belong to the base record.
TOVRIN_DERIVED_RECORD(OrganizationModel, MapItemModel, Id, Address, WorkingHours, VisibleUrl, Categories,
                      Phones)

struct MapsVerticalModel : VerticalBaseModel
{
    std::optional<MapModel> Map;
    // An empty list stands for no addresses, so there is no separate absent state as there is for
    // `Map`.
    std::vector<AddressModel> Addresses;
    std::vector<OrganizationModel> Organizations;
};
TOVRIN_NAMED_RECORD(MapsVerticalModel, VerticalBaseModel,
                    "Tovrin.Search.Serp.Models.Maps.MapsVerticalModel, Tovrin.Search.Serp", Map, Addresses,
                    Organizations)

} // namespace Tovrin::Search::Serp::Models::Maps
