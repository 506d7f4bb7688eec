/*
 * Holds the sites vertical, a list of rows of mixed kinds such as web documents, banners and
 * wizards. Rows share `SiteItemModel` for title, visible URL and the block's action URIs, and each
 * kind adds its own cells. The local macro gives each kind its stored name, and the base record
 * lists the kinds, so a new row needs both. Rows reuse the organization and video models of the
 * other verticals instead of copying their fields.
 */
#pragma once

#include <memory>
#include <vector>

#include "backend/serp/Models/BlockModel.h"
#include "backend/serp/Models/Maps/MapsVerticalModel.h"
#include "backend/serp/Models/VerticalBaseModel.h"
#include "backend/serp/Models/Video/VideoVerticalModel.h"

namespace Tovrin::Search::Serp::Models::Sites {

using Maps::OrganizationModel;
using Video::VideoModel;

/// The base of every row of the sites vertical; stored rows keep their kind through "$type".
struct SiteItemModel : BlockModel
{
    // Makes the rows polymorphic, so code that holds a base pointer can find the actual kind with
    // a dynamic cast.
    virtual ~SiteItemModel() = default;
    std::optional<TextCellModel> Title;
    std::optional<TextCellModel> VisibleUrl;
};
/// Lists every row kind; defined with the sites vertical.
Serialization::Record<SiteItemModel> DescribeRecord(Serialization::RecordTag<SiteItemModel>);

// A titled link inside a row; its address is in the URIs inherited from `BlockModel`.
struct LinkModel : BlockModel
{
    std::optional<TextCellModel> Title;
};
TOVRIN_DERIVED_RECORD(LinkModel, BlockModel, Title)

struct FactSnippetModel
{
    // Name and value are separate optional cells, so either may be missing on its own.
    std::optional<TextCellModel> Property;
    std::optional<TextCellModel> Value;
};
TOVRIN_RECORD(FactSnippetModel, Property, Value)

#define TOVRIN_SITE_ITEM(type, ...)                                                                          \
    TOVRIN_NAMED_RECORD(type, SiteItemModel,                                                                 \
                        "Tovrin.Search.Serp.Models.Sites." #type ", Tovrin.Search.Serp", __VA_ARGS__)

struct WebDocumentModel : SiteItemModel
{
    std::optional<DateCellModel> Date;
    std::optional<TextCellModel> Text;
    std::optional<TextCellModel> ExtendedText;
    // A plain string without a cell id; it stays null until it is set.
    QString MapUrl;
    std::optional<FactSnippetModel> Fact;
    // Embedded by value, so copying a document row copies its organization and video too.
    std::optional<OrganizationModel> Organization;
    std::optional<VideoModel> Video;
    std::vector<LinkModel> Links;
};
TOVRIN_SITE_ITEM(WebDocumentModel, Date, Text, ExtendedText, MapUrl, Fact, Organization, Video, Links)

struct BannerModel : SiteItemModel
{
    std::optional<TextCellModel> Text;
    std::optional<PhoneCellModel> Phone;
    std::optional<TextCellModel> Warning;
};
TOVRIN_SITE_ITEM(BannerModel, Text, Phone, Warning)

struct OvaltaEventWizardModel : SiteItemModel
{
    std::optional<TextCellModel> Country;
    std::optional<TextCellModel> Description;
    std::optional<TextCellModel> Directors;
    // Display text, unlike the `Duration` of a timetable route, so it cannot be used in
    // arithmetic.
    std::optional<TextCellModel> Duration;
    std::optional<TextCellModel> Genre;
    std::optional<ImageCellModel> Image;
    std::optional<TextCellModel> Starring;
    std::optional<TextCellModel> Year;
    // Bare strings, with no cell id or request identifier of their own.
    std::vector<QString> Showtimes;
};
TOVRIN_SITE_ITEM(OvaltaEventWizardModel, Country, Description, Directors, Duration, Genre, Image, Starring,
                 Year, Showtimes)

struct OvaltaEventsWizardModel : SiteItemModel
{
    // Events are stored by value, which is why the event model must be defined above. The list
    // itself is a row too and has its own inherited title.
    std::vector<OvaltaEventWizardModel> Items;
};
TOVRIN_SITE_ITEM(OvaltaEventsWizardModel, Items)

struct OvaltaPlaceWizardModel : SiteItemModel
{
    std::optional<OrganizationModel> Organization;
    // The events at this place, in the same type that serves as a row by itself.
    std::vector<OvaltaEventWizardModel> Events;
};
TOVRIN_SITE_ITEM(OvaltaPlaceWizardModel, Organization, Events)

struct AutoWizardModel : SiteItemModel
{
    std::optional<TextCellModel> Text;
    std::optional<ImageCellModel> Image;
    std::vector<LinkModel> Links;
};
TOVRIN_SITE_ITEM(AutoWizardModel, Text, Image, Links)

struct MapWizardModel : SiteItemModel
{
    // The one added field; the title and the URIs to follow come from the base types.
    std::optional<ImageCellModel> Image;
};
TOVRIN_SITE_ITEM(MapWizardModel, Image)

struct MarketCategoryWizardModel : SiteItemModel
{
    std::optional<TextCellModel> Text;
    std::vector<LinkModel> Links;
};
TOVRIN_SITE_ITEM(MarketCategoryWizardModel, Text, Links)

struct MarketProductWizardModel : SiteItemModel
{
    std::optional<ImageCellModel> Image;
    // Text as shown, with no separate amount or currency.
    std::optional<TextCellModel> Price;
    std::vector<LinkModel> Links;
};
TOVRIN_SITE_ITEM(MarketProductWizardModel, Image, Price, Links)

/// The corrected query; its `AjaxUrl` searches the query as typed.
struct MisspellModel : SiteItemModel
{
    std::optional<TextCellModel> Text;
};
TOVRIN_SITE_ITEM(MisspellModel, Text)

struct LaboroWizardModel : SiteItemModel
{
    std::optional<TextCellModel> Text;
    std::vector<LinkModel> Links;
};
TOVRIN_SITE_ITEM(LaboroWizardModel, Text, Links)

enum class TimetableType : std::int32_t
{
    // The numbers are fixed explicitly, so reordering the members does not change their values.
    Transports = 0,
    Directions = 1,
    SuburbanDirections = 2,
};
// A new member has to be added to this list too, or it has no name to be looked up by.
TOVRIN_ENUM(TimetableType, Transports, Directions, SuburbanDirections)

struct TimetableRouteModel : BlockModel
{
    std::optional<TextCellModel> Title;
    std::optional<TextCellModel> Number;
    // A full date and time, so a route that leaves at 23:50 and arrives at 00:20 still has its
    // arrival after its departure when the dates are set.
    std::optional<DateCellModel> DepartureTime;
    std::optional<DateCellModel> ArrivalTime;
    // Counted in whole seconds: a ride of an hour and a half is 5400.
    std::optional<DurationCellModel> Duration;
    // Ready-made text; it does not count down as time passes.
    std::optional<TextCellModel> TimeLeft;
    std::optional<TextCellModel> Price;
    std::optional<TextCellModel> Stops;
};
TOVRIN_DERIVED_RECORD(TimetableRouteModel, BlockModel, Title, Number, DepartureTime, ArrivalTime, Duration,
                      TimeLeft, Price, Stops)

struct TimetableRouteGroupModel : BlockModel
{
    std::optional<TextCellModel> Title;
    // Kept apart from the size of `Routes`; nothing here makes the two agree.
    std::optional<QuantityCellModel> TotalCount;
    std::vector<TimetableRouteModel> Routes;
};
TOVRIN_DERIVED_RECORD(TimetableRouteGroupModel, BlockModel, Title, TotalCount, Routes)

struct TimetableWizardModel : SiteItemModel
{
    // Also the value of a row whose type was never set, so it does not prove that the type was
    // given.
    TimetableType Type = TimetableType::Transports;
    // Nothing here checks that this names one of `RouteGroups`, so a lookup must cope with finding
    // none.
    QString DefaultRouteGroup;
    std::vector<TimetableRouteGroupModel> RouteGroups;
};
TOVRIN_SITE_ITEM(TimetableWizardModel, Type, DefaultRouteGroup, RouteGroups)

#undef TOVRIN_SITE_ITEM

struct SitesVerticalModel : VerticalBaseModel
{
    // Pointers to the base, because storing rows by value would cut them down to the base fields.
    // Copying the vertical copies the pointers only, so both copies share the same rows.
    std::vector<std::shared_ptr<SiteItemModel>> Items;
};
TOVRIN_NAMED_RECORD(SitesVerticalModel, VerticalBaseModel,
                    "Tovrin.Search.Serp.Models.Sites.SitesVerticalModel, Tovrin.Search.Serp", Items)

} // namespace Tovrin::Search::Serp::Models::Sites
