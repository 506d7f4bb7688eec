/*
 * Records of a map answer: a header with the map picture, the addresses found and the
 * organizations found. The view keeps the last two as separate lists of cards, and each card wraps
 * the block that holds the cells. The map card and the organization and phone blocks are also
 * members of the records in SitesView.h, so a change to them reaches the web results too.
 */
#pragma once

#include "backend/serp/Dto/VideoView.h"

namespace Tovrin::Search::Serp::Dto {

struct MapBlock : Block
{
    std::optional<ImageCell> image; ///< the map picture
    std::optional<TextCell> title;
};
TOVRIN_DERIVED_RECORD(MapBlock, Block, image, title)

struct MapCard : Card
{
    std::optional<MapBlock> header;
};
TOVRIN_RECORD(MapCard, header)

struct AddressBlock : Block
{
    // The same cell type as an organization's `location`, but under another member name.
    std::optional<GeoPointCell> coordinate;
    std::optional<TextCell> title;
    std::optional<QuantityCell> zoom; ///< the map's zoom for the point
};
TOVRIN_DERIVED_RECORD(AddressBlock, Block, coordinate, title, zoom)

struct AddressCard : Card
{
    std::optional<AddressBlock> address;
};
TOVRIN_RECORD(AddressCard, address)

struct OrganizationBlock : Block
{
    std::optional<TextCell> address;
    // Each entry can be null on its own, so test the elements and not just the list.
    std::vector<std::optional<TextCell>> categories;
    std::optional<GeoPointCell> location;
    std::optional<TextCell> name;
    std::optional<TextCell> objectId;
    std::optional<TextCell> shortAddress;
    std::optional<TextCell> workingHours;
};
TOVRIN_DERIVED_RECORD(OrganizationBlock, Block, address, categories, location, name, objectId, shortAddress,
                      workingHours)

struct PhoneBlock : Block
{
    std::optional<PhoneCell> phone;
};
TOVRIN_DERIVED_RECORD(PhoneBlock, Block, phone)

struct WebSiteBlock : Block
{
    std::optional<TextCell> visibleUrl;
};
TOVRIN_DERIVED_RECORD(WebSiteBlock, Block, visibleUrl)

struct OrganizationCard : Card
{
    std::optional<OrganizationBlock> organization;
    // A list here, whereas a web result and a place card hold a single optional phone block.
    std::vector<std::optional<PhoneBlock>> phones;
    std::optional<WebSiteBlock> webSite;
};
TOVRIN_RECORD(OrganizationCard, organization, phones, webSite)

struct MapView : ViewOf<MapView>
{
    static constexpr std::string_view Name = "MapView";
    // A plain vector, like `organizations`: an empty one does not tell whether the list was
    // missing or had no entries.
    std::vector<std::optional<AddressCard>> addresses;
    std::optional<MapCard> header;
    std::vector<std::optional<OrganizationCard>> organizations;
};
TOVRIN_DERIVED_RECORD(MapView, View, addresses, header, organizations)

} // namespace Tovrin::Search::Serp::Dto
