/*
 * Records of the web results: lists of documents and banners, and one optional slot for each kind
 * of rich card. Cards group blocks, and a block carries its own cells plus the actions that its
 * URIs come from. The organization, phone and map records come from MapView.h and the video block
 * from VideoView.h. The view and the web document are described by hand so that their parts can be
 * read with SafeObjectConverter, which keeps one bad part from losing the rest. A guarded member
 * that is absent may therefore have been present in the answer.
 */
#pragma once

#include "backend/serp/Dto/MapView.h"
#include "backend/serp/Dto/VideoView.h"

namespace Tovrin::Search::Serp::Dto {

struct WebDocumentBlock : Block
{
    std::optional<DateCell> date;
    std::optional<TextCell> extendedText;
    std::optional<TextCell> text;
    std::optional<TextCell> title;
    std::optional<TextCell> visibleUrl;
};
TOVRIN_DERIVED_RECORD(WebDocumentBlock, Block, date, extendedText, text, title, visibleUrl)

struct FactBlock : Block
{
    // A fact is a pair of texts, and either half can be missing, so test both before showing one.
    std::optional<TextCell> property;
    std::optional<TextCell> value;
};
TOVRIN_DERIVED_RECORD(FactBlock, Block, property, value)

/// A block with nothing but its actions.
struct ActionBlock : Block
{};
// No member names follow the base, so the record adds nothing to the actions of Block.
TOVRIN_DERIVED_RECORD(ActionBlock, Block)

struct LinkBlock : Block
{
    std::optional<TextCell> text;
};
TOVRIN_DERIVED_RECORD(LinkBlock, Block, text)

using LinkBlocks = std::vector<std::optional<LinkBlock>>;

/// A web result. Its fact, organization, phone, map loader and video are read on their own: one that
/// cannot be read is logged and left absent.
struct WebDocumentCard : Card
{
    // Read without the guard that the parts below have, because the card has little to show
    // without it.
    std::optional<WebDocumentBlock> body;
    std::optional<FactBlock> fact;
    std::optional<OrganizationBlock> organization;
    std::optional<PhoneBlock> phone;
    std::optional<ActionBlock> mapLoader;
    std::optional<VideoBlock> video;
    // Never absent, only empty; the entries themselves can be null.
    LinkBlocks links;
};
// Written out because the macro form lists bare member names and has no place for a converter per
// field. A new member must be added here by hand.
inline auto DescribeRecord(Serialization::RecordTag<WebDocumentCard>)
{
    using namespace Serialization;
    using C = WebDocumentCard;
    // `body` and `links` are given without SafeObjectConverter, so the tolerance covers just the
    // five parts between them.
    return Record<C>(Field("body", &C::body), Field("fact", &C::fact, SafeObjectConverter{}),
                     Field("organization", &C::organization, SafeObjectConverter{}),
                     Field("phone", &C::phone, SafeObjectConverter{}),
                     Field("mapLoader", &C::mapLoader, SafeObjectConverter{}),
                     Field("video", &C::video, SafeObjectConverter{}), Field("links", &C::links));
}

struct BannerBlock : Block
{
    // A bare cell, not a PhoneBlock: it has no actions of its own, so a URI has to come from the
    // banner's actions.
    std::optional<PhoneCell> phone;
    std::optional<TextCell> text;
    std::optional<TextCell> title;
    std::optional<TextCell> visibleUrl;
    std::optional<TextCell> warning;
};
TOVRIN_DERIVED_RECORD(BannerBlock, Block, phone, text, title, visibleUrl, warning)

struct BannerCard : Card
{
    std::optional<BannerBlock> banner;
};
TOVRIN_RECORD(BannerCard, banner)

struct OvaltaHeaderBlock : Block
{
    std::optional<TextCell> title;
};
TOVRIN_DERIVED_RECORD(OvaltaHeaderBlock, Block, title)

struct OvaltaEventBlock : Block
{
    std::optional<TextCell> country;
    std::optional<TextCell> description;
    std::optional<TextCell> directors;
    std::optional<TextCell> genre;
    std::optional<ImageCell> image;
    // Texts and not date cells, so they can be shown as they stand but not compared as times
    // without parsing.
    std::vector<std::optional<TextCell>> nearestTimes;
    std::optional<TextCell> originalTitle;
    std::optional<TextCell> starring;
    std::optional<TextCell> title;
    // A quantity, so the number comes with a unit member and not as text.
    std::optional<QuantityCell> year;
};
TOVRIN_DERIVED_RECORD(OvaltaEventBlock, Block, country, description, directors, genre, image, nearestTimes,
                      originalTitle, starring, title, year)

using OvaltaEventBlocks = std::vector<std::optional<OvaltaEventBlock>>;

// Holds a single event; the two cards after it hold lists of the same block under the same kind of
// header.
struct OvaltaEventCard : Card
{
    std::optional<OvaltaEventBlock> event;
    std::optional<OvaltaHeaderBlock> header;
};
TOVRIN_RECORD(OvaltaEventCard, event, header)

struct OvaltaEventsCard : Card
{
    OvaltaEventBlocks events;
    std::optional<OvaltaHeaderBlock> header;
};
TOVRIN_RECORD(OvaltaEventsCard, events, header)

struct OvaltaPlaceCard : Card
{
    // An empty list is possible beside a filled organization, so neither implies the other.
    OvaltaEventBlocks events;
    std::optional<OvaltaHeaderBlock> header;
    // The block itself and not an OrganizationCard, which is why the phone is a separate member
    // here and there is no web site.
    std::optional<OrganizationBlock> organization;
    std::optional<PhoneBlock> phone;
};
TOVRIN_RECORD(OvaltaPlaceCard, events, header, organization, phone)

struct AutoBlock : Block
{
    std::optional<ImageCell> image;
    std::optional<TextCell> text;
    std::optional<TextCell> title;
    std::optional<TextCell> visibleUrl;
};
TOVRIN_DERIVED_RECORD(AutoBlock, Block, image, text, title, visibleUrl)

struct AutoCard : Card
{
    // Named differently from its field because auto is a C++ keyword and cannot name a member.
    std::optional<AutoBlock> autoBlock; ///< "auto" on the wire
    LinkBlocks links;
};
inline auto DescribeRecord(Serialization::RecordTag<AutoCard>)
{
    using namespace Serialization;
    // Pairs the wire name with the renamed member; the macro form takes only the member's name, so
    // it could not express this.
    return Record<AutoCard>(Field("auto", &AutoCard::autoBlock), Field("links", &AutoCard::links));
}

struct MarketCategoryBlock : Block
{
    std::optional<TextCell> text;
    std::optional<TextCell> title;
    std::optional<TextCell> visibleUrl;
};
TOVRIN_DERIVED_RECORD(MarketCategoryBlock, Block, text, title, visibleUrl)

struct MarketCategoryCard : Card
{
    std::optional<MarketCategoryBlock> category;
    LinkBlocks links;
};
TOVRIN_RECORD(MarketCategoryCard, category, links)

struct MarketProductBlock : Block
{
    std::optional<ImageCell> image;
    // Text, not a quantity: there is no number here to sort or add up.
    std::optional<TextCell> priceText;
    std::optional<TextCell> title;
    std::optional<TextCell> visibleUrl;
};
TOVRIN_DERIVED_RECORD(MarketProductBlock, Block, image, priceText, title, visibleUrl)

struct MarketProductCard : Card
{
    std::optional<MarketProductBlock> product;
    LinkBlocks links;
};
TOVRIN_RECORD(MarketProductCard, product, links)

struct MisspellBlock : Block
{
    std::optional<TextCell> text;
};
TOVRIN_DERIVED_RECORD(MisspellBlock, Block, text)

struct MisspellCard : Card
{
    std::optional<MisspellBlock> misspell;
};
TOVRIN_RECORD(MisspellCard, misspell)

struct LaboroBlock : Block
{
    std::optional<TextCell> text;
    std::optional<TextCell> title;
    std::optional<TextCell> visibleUrl;
};
TOVRIN_DERIVED_RECORD(LaboroBlock, Block, text, title, visibleUrl)

struct LaboroCard : Card
{
    std::optional<LaboroBlock> laboro;
    LinkBlocks links;
};
TOVRIN_RECORD(LaboroCard, laboro, links)

struct TimetableHeaderBlock : Block
{
    std::optional<TextCell> defaultRouteGroup;
    std::optional<TextCell> title;
    std::optional<TextCell> type;
};
TOVRIN_DERIVED_RECORD(TimetableHeaderBlock, Block, defaultRouteGroup, title, type)

struct TimetableRouteGroupBlock : Block
{
    std::optional<TextCell> title;
    std::optional<QuantityCell> totalCount;
};
TOVRIN_DERIVED_RECORD(TimetableRouteGroupBlock, Block, title, totalCount)

struct TimetableRouteBlock : Block
{
    // The date inside a cell can be null too, and the converter then treats the whole cell as
    // absent. A route may thus have one of its two times and lack the other.
    std::optional<DateCell> arrivalTime;
    std::optional<DateCell> departureTime;
    // Counted in seconds by the converter, so 5400 is an hour and a half. It is a member of its
    // own, not derived from the two times.
    std::optional<DurationCell> duration;
    std::optional<TextCell> group;
    std::optional<TextCell> number;
    std::optional<TextCell> price;
    std::optional<TextCell> stops;
    // Text like `price` and `stops`, so it is not a duration to calculate with.
    std::optional<TextCell> timeLeft;
    std::optional<TextCell> title;
};
TOVRIN_DERIVED_RECORD(TimetableRouteBlock, Block, arrivalTime, departureTime, duration, group, number, price,
                      stops, timeLeft, title)

struct TimetableCard : Card
{
    std::optional<TimetableHeaderBlock> header;
    // Optional, as `routes` is, so a timetable without the list differs from one whose list is
    // empty.
    std::optional<std::vector<std::optional<TimetableRouteGroupBlock>>> routeGroups;
    std::optional<std::vector<std::optional<TimetableRouteBlock>>> routes;
};
TOVRIN_RECORD(TimetableCard, header, routeGroups, routes)

/// The web results with the rich cards; "@layout" names the cards in the order they are shown. Each
/// single card is read on its own: one that cannot be read is logged and left absent.
struct SitesView : ViewOf<SitesView>
{
    // Kind() returns this name, and it is the value "@type" carries for this view.
    static constexpr std::string_view Name = "SitesView";
    std::optional<OvaltaEventCard> ovaltaEvent;
    std::optional<OvaltaEventsCard> ovaltaEvents;
    std::optional<OvaltaPlaceCard> ovaltaPlace;
    std::optional<AutoCard> autoCard; ///< "auto" on the wire
    std::optional<MapCard> map;
    std::optional<MarketCategoryCard> marketCategory;
    std::optional<MarketProductCard> marketProduct;
    std::optional<MisspellCard> misspell;
    std::optional<LaboroCard> laboro;
    std::optional<TimetableCard> timetable;
    // Guarded like the cards: if it cannot be read, the results remain and GetNextPageUrl returns
    // a null string, as it does when there is no further page.
    std::optional<PagingCard> pager;
    std::vector<std::optional<BannerCard>> banners;
    std::vector<std::optional<WebDocumentCard>> webDocuments;
};
inline auto DescribeRecord(Serialization::RecordTag<SitesView>)
{
    using namespace Serialization;
    using V = SitesView;
    // One converter object serves all the guarded fields below.
    const SafeObjectConverter safe;
    // Base<View>() brings in "@layout"; without it the order of the cards would be lost. The
    // layout is read apart from the cards, so it can name one that was left absent, and a reader
    // must test each card it looks up. The two lists are given without the guard, though each web
    // document guards its own rich parts.
    return Record<V>(Base<View>(), Field("ovaltaEvent", &V::ovaltaEvent, safe),
                     Field("ovaltaEvents", &V::ovaltaEvents, safe),
                     Field("ovaltaPlace", &V::ovaltaPlace, safe), Field("auto", &V::autoCard, safe),
                     Field("map", &V::map, safe), Field("marketCategory", &V::marketCategory, safe),
                     Field("marketProduct", &V::marketProduct, safe), Field("misspell", &V::misspell, safe),
                     Field("laboro", &V::laboro, safe), Field("timetable", &V::timetable, safe),
                     Field("pager", &V::pager, safe), Field("banners", &V::banners),
                     Field("webDocuments", &V::webDocuments));
}

} // namespace Tovrin::Search::Serp::Dto
