/*
 * Describes the JSON answer as plain structs, each tied by a record description to the fields it
 * is read from. The types build on two bases: Card carries page facts, Block carries actions, and
 * cards hold titles, blocks or further cards. Reading starts at KavloResponse and goes down
 * through the nested descriptions. SafeObjectConverter stands around a single card or block and
 * SafeList around list elements, and these two decide how far a failure spreads. Nothing is judged
 * or converted here; the structs carry the cells on to KavloConverter.
 */
#pragma once

// The home-page answer. Every member may be missing or null; the conversion decides what a block
// needs. A card that cannot be read costs that card, and a list element that cannot be read costs
// that element: the rest of the answer is still read.

#include <optional>
#include <vector>

#include <QString>

#include "backend/common/DerivedRecord.h"
#include "backend/common/Vml/Cell.h"
#include "backend/common/Vml/Meta.h"
#include "base/Serialization/JsonMapping.h"
#include "base/Serialization/SafeElement.h"

namespace Tovrin::Search::Kavlo::Dto {

using Common::Vml::DateCell;
using Common::Vml::ImageCell;
using Common::Vml::Meta;
using Common::Vml::QuantityCell;
using Common::Vml::TextCell;
using Serialization::Field;
using Serialization::Record;
using Serialization::RecordTag;
using Serialization::SafeList;
using Serialization::SafeObjectConverter;

struct ActionData
{
    QString data;
    QString schema;
};
TOVRIN_RECORD(ActionData, data, schema)

struct Action
{
    // An action may arrive with an intent and no data, so test this before reading the schema.
    std::optional<ActionData> data;
    QString intent;
};
TOVRIN_RECORD(Action, data, intent)

/// The base of every card: page facts such as "ttl" and "ttv".
struct Card
{
    // A plain vector of optionals: a null entry can stay in the list as an empty optional, so test
    // each entry before reading it.
    std::vector<std::optional<Meta>> meta;
};
TOVRIN_RECORD(Card, meta)

/// The base of every tappable element.
struct Block
{
    // The answer can give several actions for one element, while the stored KavloBlockModel has
    // room for a single link.
    SafeList<Action> actions;
};
TOVRIN_RECORD(Block, actions)

/// A block that holds only its title.
struct TitleBlock : Block
{
    std::optional<TextCell> title;
};
TOVRIN_DERIVED_RECORD(TitleBlock, Block, title)

/// A block that holds only a text: rubric titles and news lines.
struct TextBlock : Block
{
    std::optional<TextCell> text;
};
// The aliases that follow are this same type and not new ones, so one description serves them all,
// and a field added for news lines would also appear on rubric titles.
TOVRIN_DERIVED_RECORD(TextBlock, Block, text)
using NewsRubricTitleBlock = TextBlock;
using NewsBlock = TextBlock;
using TvRubricTitleBlock = TextBlock;

/// A block of a picture and a text: place titles and rubrics, transport lines.
struct ImageTextBlock : Block
{
    std::optional<ImageCell> image;
    std::optional<TextCell> text;
};
// Place titles, place rubrics and transport lines share this description through aliases; a field
// that one of them alone needs calls for a struct of its own.
TOVRIN_DERIVED_RECORD(ImageTextBlock, Block, image, text)
using PoiTitleBlock = ImageTextBlock;
using PoiRubricBlock = ImageTextBlock;
using TransitBlock = ImageTextBlock;

struct AlertBlock : Block
{
    std::optional<TextCell> description;
    std::optional<TextCell> title;
};
TOVRIN_DERIVED_RECORD(AlertBlock, Block, description, title)

struct BadgeBlock : Block
{
    // Colours arrive as text cells and are stored as Models::Color bytes. The spelling differs
    // from bgColor in WeatherForecastBlock, and the record lists members by name, so the two are
    // not interchangeable.
    std::optional<TextCell> bgcolor;
    std::optional<TextCell> city;
    std::optional<TextCell> color;
    std::optional<DateCell> date;
    std::optional<ImageCell> image;
};
TOVRIN_DERIVED_RECORD(BadgeBlock, Block, bgcolor, city, color, date, image)

struct AlertCard : Card
{
    SafeList<AlertBlock> alerts;
    // City, date, colours and picture come once for the whole card and not with each alert;
    // AlertModel likewise holds them beside its list.
    std::optional<BadgeBlock> badge;
};
TOVRIN_DERIVED_RECORD(AlertCard, Card, alerts, badge)

struct InformerBlock : Block
{
    std::optional<ImageCell> image;
    std::optional<TextCell> key;
    std::optional<TextCell> text;
    // Optional, so an informer without a number differs from one that shows 0;
    // InformerModel::Count keeps that difference.
    std::optional<QuantityCell> quantity;
};
TOVRIN_DERIVED_RECORD(InformerBlock, Block, image, key, text, quantity)

struct ServicesCard : Card
{
    SafeList<InformerBlock> informers;
};
TOVRIN_DERIVED_RECORD(ServicesCard, Card, informers)

struct InformersCard : Card
{
    SafeList<InformerBlock> informers;
    std::optional<ServicesCard> services;
};
// Written out because `services` needs a converter of its own. Without it a failure inside the
// nested services card would reach the guard that KavloResponse puts around the informer card, and
// the good informers would be lost with it.
inline auto DescribeRecord(RecordTag<InformersCard>)
{
    return Record<InformersCard>(Serialization::Base<Card>(), Field("informers", &InformersCard::informers),
                                 Field("services", &InformersCard::services, SafeObjectConverter{}));
}

struct MovieBlock : Block
{
    SafeList<TextCell> genres;
    std::optional<ImageCell> poster;
    std::optional<TextCell> premiere;
    std::optional<TextCell> title;
};
TOVRIN_DERIVED_RECORD(MovieBlock, Block, genres, poster, premiere, title)

struct MoviesCard : Card
{
    std::optional<TitleBlock> title;
    SafeList<MovieBlock> movies;
};
TOVRIN_DERIVED_RECORD(MoviesCard, Card, title, movies)

struct NewsRubricCard : Card
{
    std::optional<NewsRubricTitleBlock> title;
    SafeList<NewsBlock> news;
};
TOVRIN_DERIVED_RECORD(NewsRubricCard, Card, title, news)

struct NewsCard : Card
{
    std::optional<TitleBlock> title;
    SafeList<NewsRubricCard> rubrics;
    std::optional<NewsBlock> special;
};
// `special` is guarded on its own, so an unreadable one leaves the title and rubrics in place. The
// title has no guard at this level, and its failure is left to the one around the news card. In
// `rubrics` a failure costs one rubric: of three with a bad second, the first and third remain.
inline auto DescribeRecord(RecordTag<NewsCard>)
{
    return Record<NewsCard>(Serialization::Base<Card>(), Field("title", &NewsCard::title),
                            Field("rubrics", &NewsCard::rubrics),
                            Field("special", &NewsCard::special, SafeObjectConverter{}));
}

struct PoiCard : Card
{
    std::optional<TitleBlock> title;
    std::optional<PoiTitleBlock> poiTitle;
    SafeList<PoiRubricBlock> poiRubrics;
};
TOVRIN_DERIVED_RECORD(PoiCard, Card, title, poiTitle, poiRubrics)

struct QuoteGroupHeaderBlock : Block
{
    std::optional<TextCell> name;
    std::optional<TextCell> value;
    std::optional<TextCell> valueAlt;
};
TOVRIN_DERIVED_RECORD(QuoteGroupHeaderBlock, Block, name, value, valueAlt)

struct QuoteBlock : Block
{
    std::optional<TextCell> change;
    // A text cell, unlike the date of BadgeBlock; QuoteModel keeps it as a string too, so it
    // cannot be compared as a date.
    std::optional<TextCell> date;
    std::optional<TextCell> name;
    std::optional<TextCell> value;
    std::optional<TextCell> valueAlt;
};
TOVRIN_DERIVED_RECORD(QuoteBlock, Block, change, date, name, value, valueAlt)

struct QuoteGroupCard : Card
{
    std::optional<QuoteGroupHeaderBlock> header;
    SafeList<QuoteBlock> quotes;
};
TOVRIN_DERIVED_RECORD(QuoteGroupCard, Card, header, quotes)

struct QuotesCard : Card
{
    std::optional<TitleBlock> title;
    SafeList<QuoteGroupCard> quoteGroups;
};
TOVRIN_DERIVED_RECORD(QuotesCard, Card, title, quoteGroups)

struct TransitCard : Card
{
    std::optional<TitleBlock> title;
    SafeList<TransitBlock> transits;
};
TOVRIN_DERIVED_RECORD(TransitCard, Card, title, transits)

struct TvEventBlock : Block
{
    // Events derive from Block, which has no page facts, so they declare their own; the stored
    // TvEventModel has its own TimeToHide in the same way.
    std::vector<std::optional<Meta>> meta;
    std::optional<TextCell> channel;
    std::optional<TextCell> event;
    std::optional<TextCell> time;
};
TOVRIN_DERIVED_RECORD(TvEventBlock, Block, meta, channel, event, time)

struct TvRubricCard : Card
{
    std::optional<TvRubricTitleBlock> title;
    SafeList<TvEventBlock> events;
};
TOVRIN_DERIVED_RECORD(TvRubricCard, Card, title, events)

struct TvCard : Card
{
    std::optional<TitleBlock> title;
    SafeList<TvRubricCard> rubrics;
};
TOVRIN_DERIVED_RECORD(TvCard, Card, title, rubrics)

struct WeatherForecastBlock : Block
{
    std::optional<TextCell> bgColor;
    std::optional<ImageCell> icon;
    // A value beyond 32 bits does not just drop this forecast: the conversion as a whole fails
    // with OverflowException.
    std::optional<QuantityCell> temperature;
    std::optional<TextCell> time;
};
TOVRIN_DERIVED_RECORD(WeatherForecastBlock, Block, bgColor, icon, temperature, time)

struct WeatherCard : Card
{
    std::optional<TitleBlock> title;
    SafeList<WeatherForecastBlock> weatherForecasts;
};
TOVRIN_DERIVED_RECORD(WeatherCard, Card, title, weatherForecasts)

/// The whole answer: `layout` names the blocks to show, in order, separated by ":".
struct KavloResponse
{
    QString layout;
    std::vector<std::optional<Meta>> meta;
    std::optional<AlertCard> alert;
    std::optional<InformersCard> informer;
    std::optional<MoviesCard> movie;
    std::optional<NewsCard> news;
    std::optional<PoiCard> poi;
    std::optional<QuotesCard> quotes;
    std::optional<TransitCard> transit;
    std::optional<TvCard> tv;
    std::optional<WeatherCard> weather;
};
inline auto DescribeRecord(RecordTag<KavloResponse>)
{
    // One converter serves the nine cards, so a card that fails to read leaves the other eight
    // intact. `layout` and `meta` have no such guard. A new card needs its member and a Field line
    // here, or it stays empty whatever the answer holds.
    const SafeObjectConverter safe;
    return Record<KavloResponse>(
        Field("layout", &KavloResponse::layout), Field("meta", &KavloResponse::meta),
        Field("alert", &KavloResponse::alert, safe), Field("informer", &KavloResponse::informer, safe),
        Field("movie", &KavloResponse::movie, safe), Field("news", &KavloResponse::news, safe),
        Field("poi", &KavloResponse::poi, safe), Field("quotes", &KavloResponse::quotes, safe),
        Field("transit", &KavloResponse::transit, safe), Field("tv", &KavloResponse::tv, safe),
        Field("weather", &KavloResponse::weather, safe));
}

} // namespace Tovrin::Search::Kavlo::Dto
