#pragma once

// The home-page answer. Every member may be missing or null; the conversion decides what a block
// needs. A card that cannot be read costs that card, and a list element that cannot be read costs
// that element: the rest of the answer is still read.

#include <optional>
#include <vector>

#include <QString>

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
    std::optional<ActionData> data;
    QString intent;
};
TOVRIN_RECORD(Action, data, intent)

/// The base of every card: page facts such as "ttl" and "ttv".
struct Card
{
    std::vector<std::optional<Meta>> meta;
};
TOVRIN_RECORD(Card, meta)

/// The base of every tappable element.
struct Block
{
    SafeList<Action> actions;
};
TOVRIN_RECORD(Block, actions)

/// A block that holds only its title.
struct TitleBlock : Block
{
    std::optional<TextCell> title;
};
inline auto DescribeRecord(RecordTag<TitleBlock>)
{
    return Record<TitleBlock>(Serialization::Base<Block>(), Field("title", &TitleBlock::title));
}

/// A block that holds only a text: rubric titles and news lines.
struct TextBlock : Block
{
    std::optional<TextCell> text;
};
inline auto DescribeRecord(RecordTag<TextBlock>)
{
    return Record<TextBlock>(Serialization::Base<Block>(), Field("text", &TextBlock::text));
}
using NewsRubricTitleBlock = TextBlock;
using NewsBlock = TextBlock;
using TvRubricTitleBlock = TextBlock;

/// A block of a picture and a text: place titles and rubrics, transport lines.
struct ImageTextBlock : Block
{
    std::optional<ImageCell> image;
    std::optional<TextCell> text;
};
inline auto DescribeRecord(RecordTag<ImageTextBlock>)
{
    return Record<ImageTextBlock>(Serialization::Base<Block>(), Field("image", &ImageTextBlock::image),
                                  Field("text", &ImageTextBlock::text));
}
using PoiTitleBlock = ImageTextBlock;
using PoiRubricBlock = ImageTextBlock;
using TransitBlock = ImageTextBlock;

struct AlertBlock : Block
{
    std::optional<TextCell> description;
    std::optional<TextCell> title;
};
inline auto DescribeRecord(RecordTag<AlertBlock>)
{
    return Record<AlertBlock>(Serialization::Base<Block>(), Field("description", &AlertBlock::description),
                              Field("title", &AlertBlock::title));
}

struct BadgeBlock : Block
{
    std::optional<TextCell> bgcolor;
    std::optional<TextCell> city;
    std::optional<TextCell> color;
    std::optional<DateCell> date;
    std::optional<ImageCell> image;
};
inline auto DescribeRecord(RecordTag<BadgeBlock>)
{
    return Record<BadgeBlock>(Serialization::Base<Block>(), Field("bgcolor", &BadgeBlock::bgcolor),
                              Field("city", &BadgeBlock::city), Field("color", &BadgeBlock::color),
                              Field("date", &BadgeBlock::date), Field("image", &BadgeBlock::image));
}

struct AlertCard : Card
{
    SafeList<AlertBlock> alerts;
    std::optional<BadgeBlock> badge;
};
inline auto DescribeRecord(RecordTag<AlertCard>)
{
    return Record<AlertCard>(Serialization::Base<Card>(), Field("alerts", &AlertCard::alerts),
                             Field("badge", &AlertCard::badge));
}

struct InformerBlock : Block
{
    std::optional<ImageCell> image;
    std::optional<TextCell> key;
    std::optional<TextCell> text;
    std::optional<QuantityCell> quantity;
};
inline auto DescribeRecord(RecordTag<InformerBlock>)
{
    return Record<InformerBlock>(Serialization::Base<Block>(), Field("image", &InformerBlock::image),
                                 Field("key", &InformerBlock::key), Field("text", &InformerBlock::text),
                                 Field("quantity", &InformerBlock::quantity));
}

struct ServicesCard : Card
{
    SafeList<InformerBlock> informers;
};
inline auto DescribeRecord(RecordTag<ServicesCard>)
{
    return Record<ServicesCard>(Serialization::Base<Card>(), Field("informers", &ServicesCard::informers));
}

struct InformersCard : Card
{
    SafeList<InformerBlock> informers;
    std::optional<ServicesCard> services;
};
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
inline auto DescribeRecord(RecordTag<MovieBlock>)
{
    return Record<MovieBlock>(Serialization::Base<Block>(), Field("genres", &MovieBlock::genres),
                              Field("poster", &MovieBlock::poster), Field("premiere", &MovieBlock::premiere),
                              Field("title", &MovieBlock::title));
}

struct MoviesCard : Card
{
    std::optional<TitleBlock> title;
    SafeList<MovieBlock> movies;
};
inline auto DescribeRecord(RecordTag<MoviesCard>)
{
    return Record<MoviesCard>(Serialization::Base<Card>(), Field("title", &MoviesCard::title),
                              Field("movies", &MoviesCard::movies));
}

struct NewsRubricCard : Card
{
    std::optional<NewsRubricTitleBlock> title;
    SafeList<NewsBlock> news;
};
inline auto DescribeRecord(RecordTag<NewsRubricCard>)
{
    return Record<NewsRubricCard>(Serialization::Base<Card>(), Field("title", &NewsRubricCard::title),
                                  Field("news", &NewsRubricCard::news));
}

struct NewsCard : Card
{
    std::optional<TitleBlock> title;
    SafeList<NewsRubricCard> rubrics;
    std::optional<NewsBlock> special;
};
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
inline auto DescribeRecord(RecordTag<PoiCard>)
{
    return Record<PoiCard>(Serialization::Base<Card>(), Field("title", &PoiCard::title),
                           Field("poiTitle", &PoiCard::poiTitle), Field("poiRubrics", &PoiCard::poiRubrics));
}

struct QuoteGroupHeaderBlock : Block
{
    std::optional<TextCell> name;
    std::optional<TextCell> value;
    std::optional<TextCell> valueAlt;
};
inline auto DescribeRecord(RecordTag<QuoteGroupHeaderBlock>)
{
    return Record<QuoteGroupHeaderBlock>(
        Serialization::Base<Block>(), Field("name", &QuoteGroupHeaderBlock::name),
        Field("value", &QuoteGroupHeaderBlock::value), Field("valueAlt", &QuoteGroupHeaderBlock::valueAlt));
}

struct QuoteBlock : Block
{
    std::optional<TextCell> change;
    std::optional<TextCell> date;
    std::optional<TextCell> name;
    std::optional<TextCell> value;
    std::optional<TextCell> valueAlt;
};
inline auto DescribeRecord(RecordTag<QuoteBlock>)
{
    return Record<QuoteBlock>(Serialization::Base<Block>(), Field("change", &QuoteBlock::change),
                              Field("date", &QuoteBlock::date), Field("name", &QuoteBlock::name),
                              Field("value", &QuoteBlock::value), Field("valueAlt", &QuoteBlock::valueAlt));
}

struct QuoteGroupCard : Card
{
    std::optional<QuoteGroupHeaderBlock> header;
    SafeList<QuoteBlock> quotes;
};
inline auto DescribeRecord(RecordTag<QuoteGroupCard>)
{
    return Record<QuoteGroupCard>(Serialization::Base<Card>(), Field("header", &QuoteGroupCard::header),
                                  Field("quotes", &QuoteGroupCard::quotes));
}

struct QuotesCard : Card
{
    std::optional<TitleBlock> title;
    SafeList<QuoteGroupCard> quoteGroups;
};
inline auto DescribeRecord(RecordTag<QuotesCard>)
{
    return Record<QuotesCard>(Serialization::Base<Card>(), Field("title", &QuotesCard::title),
                              Field("quoteGroups", &QuotesCard::quoteGroups));
}

struct TransitCard : Card
{
    std::optional<TitleBlock> title;
    SafeList<TransitBlock> transits;
};
inline auto DescribeRecord(RecordTag<TransitCard>)
{
    return Record<TransitCard>(Serialization::Base<Card>(), Field("title", &TransitCard::title),
                               Field("transits", &TransitCard::transits));
}

struct TvEventBlock : Block
{
    std::vector<std::optional<Meta>> meta;
    std::optional<TextCell> channel;
    std::optional<TextCell> event;
    std::optional<TextCell> time;
};
inline auto DescribeRecord(RecordTag<TvEventBlock>)
{
    return Record<TvEventBlock>(Serialization::Base<Block>(), Field("meta", &TvEventBlock::meta),
                                Field("channel", &TvEventBlock::channel),
                                Field("event", &TvEventBlock::event), Field("time", &TvEventBlock::time));
}

struct TvRubricCard : Card
{
    std::optional<TvRubricTitleBlock> title;
    SafeList<TvEventBlock> events;
};
inline auto DescribeRecord(RecordTag<TvRubricCard>)
{
    return Record<TvRubricCard>(Serialization::Base<Card>(), Field("title", &TvRubricCard::title),
                                Field("events", &TvRubricCard::events));
}

struct TvCard : Card
{
    std::optional<TitleBlock> title;
    SafeList<TvRubricCard> rubrics;
};
inline auto DescribeRecord(RecordTag<TvCard>)
{
    return Record<TvCard>(Serialization::Base<Card>(), Field("title", &TvCard::title),
                          Field("rubrics", &TvCard::rubrics));
}

struct WeatherForecastBlock : Block
{
    std::optional<TextCell> bgColor;
    std::optional<ImageCell> icon;
    std::optional<QuantityCell> temperature;
    std::optional<TextCell> time;
};
inline auto DescribeRecord(RecordTag<WeatherForecastBlock>)
{
    return Record<WeatherForecastBlock>(
        Serialization::Base<Block>(), Field("bgColor", &WeatherForecastBlock::bgColor),
        Field("icon", &WeatherForecastBlock::icon), Field("temperature", &WeatherForecastBlock::temperature),
        Field("time", &WeatherForecastBlock::time));
}

struct WeatherCard : Card
{
    std::optional<TitleBlock> title;
    SafeList<WeatherForecastBlock> weatherForecasts;
};
inline auto DescribeRecord(RecordTag<WeatherCard>)
{
    return Record<WeatherCard>(Serialization::Base<Card>(), Field("title", &WeatherCard::title),
                               Field("weatherForecasts", &WeatherCard::weatherForecasts));
}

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
