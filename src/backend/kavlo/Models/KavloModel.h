/*
 * Defines the page that is stored and read back: a KavloModel with an ordered list of blocks of
 * differing types. Two bases split the types: KavloItemModel is a top-level block with its times,
 * KavloBlockModel a row inside a block that may open a link; some rows and groups have neither.
 * The stored types each have a record description that lists their fields, and the descriptions
 * nest as the types do. A block is matched to its type by its stored name, through the list in
 * KavloItemModel's description. These names form a storage format, so changing one affects pages
 * already kept.
 */
#pragma once

// The home page as the app keeps it between runs. The member names are the stored JSON names;
// each block of `Items` is stored with a "$type" that names its kind.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QDateTime>
#include <QString>

#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::Kavlo::Models {

using Serialization::Field;
using Serialization::Record;
using Serialization::RecordTag;

/// A colour as four bytes.
struct Color
{
    // The order matters to brace initialisation: KavloConverter's DefaultColor{255, 239, 235, 207}
    // is alpha 255, red 239, green 235, blue 207. A Color left at its defaults is fully
    // transparent.
    std::uint8_t A = 0;
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    // QColor gives each channel as an int from 0 to 255, so the narrowing loses nothing. Validity
    // is not kept: an invalid QColor turns into an ordinary Color, so test it beforehand.
    static Color FromQColor(const QColor& color)
    {
        return {std::uint8_t(color.alpha()), std::uint8_t(color.red()), std::uint8_t(color.green()),
                std::uint8_t(color.blue())};
    }
    // QColor takes alpha last while Color holds it first, and a mix-up would still compile: {255,
    // 239, 235, 207} must become QColor(239, 235, 207, 255).
    QColor ToQColor() const { return QColor(R, G, B, A); }
    bool operator==(const Color&) const = default;
};
TOVRIN_RECORD(Color, A, R, G, B)

/// The base of the tappable elements: the link the element opens, if any.
struct KavloBlockModel
{
    QString ActionUri;
};
TOVRIN_RECORD(KavloBlockModel, ActionUri)

/// The base of the top-level blocks: when to refresh the block and when to stop showing it.
struct KavloItemModel
{
    // Pure virtual so that the base cannot be created alone. It also makes the type polymorphic,
    // so code that holds a base pointer can find out which block it has.
    virtual ~KavloItemModel() = 0;
    // Both times start as null QDateTime values, which are invalid; test isValid before comparing
    // one with the current time.
    QDateTime TimeToUpdate;
    QDateTime TimeToHide;

protected:
    // Protected, so that outside code cannot copy or assign through the base, which would carry
    // over the two times and lose the rest of the block. The derived blocks can still be copied.
    // The default constructor has to be named because declaring a copy constructor removes the
    // implicit one.
    KavloItemModel() = default;
    KavloItemModel(const KavloItemModel&) = default;
    KavloItemModel& operator=(const KavloItemModel&) = default;
};
// A pure virtual destructor still needs a body, since the destructor of each derived block calls
// it; without this line linking fails. It is inline because the header may be included in several
// sources.
inline KavloItemModel::~KavloItemModel() = default;

struct AlertItemModel : KavloBlockModel
{
    QString Title;
    QString Description;
};
inline auto DescribeRecord(RecordTag<AlertItemModel>)
{
    return Record<AlertItemModel>(Serialization::Base<KavloBlockModel>(),
                                  Field("Title", &AlertItemModel::Title),
                                  Field("Description", &AlertItemModel::Description));
}

struct AlertModel final : KavloItemModel
{
    QString City;
    QDateTime Date;
    // The type is qualified because the next member is itself named Color; inside the struct the
    // bare name would mean two things, which the language forbids.
    Models::Color BackgroundColor;
    Models::Color Color;
    QString ImageUrl;
    std::vector<AlertItemModel> Items;
};

/// Informer kinds that the home page treats on their own.
struct InformerTypes
{
    // `auto` makes these const char pointers. Compare them with a QString, by content; comparing
    // two such pointers with == would compare addresses.
    static constexpr auto More = "more";
    static constexpr auto Weather = "weather";
};

struct InformerModel : KavloBlockModel
{
    // Absent means that there is no number to show, which is not the same as a count of 0.
    std::optional<std::int32_t> Count;
    QString ImageUrl;
    QString Text;
    QString Type;
};
inline auto DescribeRecord(RecordTag<InformerModel>)
{
    return Record<InformerModel>(Serialization::Base<KavloBlockModel>(),
                                 Field("Count", &InformerModel::Count),
                                 Field("ImageUrl", &InformerModel::ImageUrl),
                                 Field("Text", &InformerModel::Text), Field("Type", &InformerModel::Type));
}

struct InformersModel final : KavloItemModel
{
    // The answer nests the services in a card of their own; here they lie beside the informers as
    // a second list of the same row type.
    std::vector<InformerModel> Items;
    std::vector<InformerModel> Services;
};

struct MovieModel : KavloBlockModel
{
    // One string, where the answer's MovieBlock has a list of genre cells.
    QString Genres;
    QString PosterUrl;
    QString Premiere;
    QString Title;
};
inline auto DescribeRecord(RecordTag<MovieModel>)
{
    return Record<MovieModel>(Serialization::Base<KavloBlockModel>(), Field("Genres", &MovieModel::Genres),
                              Field("PosterUrl", &MovieModel::PosterUrl),
                              Field("Premiere", &MovieModel::Premiere), Field("Title", &MovieModel::Title));
}

struct MoviesModel final : KavloItemModel
{
    QString Title;
    std::vector<MovieModel> Items;
};

struct NewsItemModel : KavloBlockModel
{
    QString Text;
};
inline auto DescribeRecord(RecordTag<NewsItemModel>)
{
    return Record<NewsItemModel>(Serialization::Base<KavloBlockModel>(), Field("Text", &NewsItemModel::Text));
}

// A heading with no link of its own: it lacks the KavloBlockModel base, although the answer's
// rubric title can carry actions. The links belong to the lines under it.
struct NewsRubricModel
{
    QString Title;
    std::vector<NewsItemModel> Items;
};
TOVRIN_RECORD(NewsRubricModel, Title, Items)

struct NewsModel final : KavloItemModel
{
    // Kept apart from the rubrics and optional, so a page with no special line differs from one
    // whose line has an empty text.
    std::optional<NewsItemModel> SpecialItem;
    std::vector<NewsRubricModel> Items;
};

struct PoiRubricModel : KavloBlockModel
{
    QString Title;
    QString ImageUrl;
};
inline auto DescribeRecord(RecordTag<PoiRubricModel>)
{
    return Record<PoiRubricModel>(Serialization::Base<KavloBlockModel>(),
                                  Field("Title", &PoiRubricModel::Title),
                                  Field("ImageUrl", &PoiRubricModel::ImageUrl));
}

// The picture and address of the place lie directly in the block, and the rubrics follow as rows
// with their own links. By HeightFactor a picture 320 wide is 400 high.
struct PoiModel final : KavloItemModel
{
    /// The place picture's height as a multiple of its width.
    static constexpr double HeightFactor = 1.25;

    QString Title;
    QString Address;
    QString ImageUrl;
    std::vector<PoiRubricModel> Items;
};

struct QuoteModel : KavloBlockModel
{
    QString Change;
    QString Date;
    QString Name;
    // The two values are strings, as their source cells `value` and `valueAlt` are texts; parse
    // them before any arithmetic or numeric sorting.
    QString Value1;
    QString Value2;
};
inline auto DescribeRecord(RecordTag<QuoteModel>)
{
    return Record<QuoteModel>(Serialization::Base<KavloBlockModel>(), Field("Change", &QuoteModel::Change),
                              Field("Date", &QuoteModel::Date), Field("Name", &QuoteModel::Name),
                              Field("Value1", &QuoteModel::Value1), Field("Value2", &QuoteModel::Value2));
}

// The answer's group header is flattened into three strings beside the rows. Like a news rubric,
// the group itself has no link.
struct QuoteGroupModel
{
    QString Name;
    QString Text1;
    QString Text2;
    std::vector<QuoteModel> Items;
};
TOVRIN_RECORD(QuoteGroupModel, Name, Text1, Text2, Items)

struct QuotesModel final : KavloItemModel
{
    QString Title;
    std::vector<QuoteGroupModel> Items;
};

struct TransitItemModel : KavloBlockModel
{
    QString Title;
    QString ImageUrl;
};
inline auto DescribeRecord(RecordTag<TransitItemModel>)
{
    return Record<TransitItemModel>(Serialization::Base<KavloBlockModel>(),
                                    Field("Title", &TransitItemModel::Title),
                                    Field("ImageUrl", &TransitItemModel::ImageUrl));
}

struct TransitModel final : KavloItemModel
{
    QString Title;
    std::vector<TransitItemModel> Items;
};

struct TvEventModel : KavloBlockModel
{
    // Separate from the time of the same name in KavloItemModel, which this row does not inherit:
    // one event can run out while the rest of the TV block stays.
    QDateTime TimeToHide;
    // A text, so it cannot order or expire events; TimeToHide is the comparable moment.
    QString Time;
    QString Title;
    QString Channel;
};
inline auto DescribeRecord(RecordTag<TvEventModel>)
{
    return Record<TvEventModel>(Serialization::Base<KavloBlockModel>(),
                                Field("TimeToHide", &TvEventModel::TimeToHide),
                                Field("Time", &TvEventModel::Time), Field("Title", &TvEventModel::Title),
                                Field("Channel", &TvEventModel::Channel));
}

struct TvRubricModel
{
    QString Title;
    std::vector<TvEventModel> Items;
};
TOVRIN_RECORD(TvRubricModel, Title, Items)

struct TvModel final : KavloItemModel
{
    QString Title;
    std::vector<TvRubricModel> Items;
};

struct WeatherItemModel
{
    // Qualified for the same reason as in AlertModel: the member takes the name of its type.
    Models::Color Color;
    QString ImageUrl;
    // 0 is also a real reading, so nothing in this struct marks a missing temperature; that has to
    // be settled before a row is made.
    std::int32_t Temperature = 0;
    QString Text;
};
TOVRIN_RECORD(WeatherItemModel, Color, ImageUrl, Temperature, Text)

struct WeatherModel final : KavloItemModel
{
    QString Title;
    std::vector<WeatherItemModel> Items;
};

/// The home page: its language, region and blocks in display order.
struct KavloModel
{
    QString Lang;
    std::optional<std::int32_t> RegionId;
    QString RegionName;
    // Pointers to the base let one list mix block types without slicing them. Copying a KavloModel
    // copies the pointers and not the blocks, so a block changed through one copy changes in the
    // other too.
    std::vector<std::shared_ptr<KavloItemModel>> Items;
};
inline auto DescribeRecord(RecordTag<KavloModel>)
{
    // The name given at the end is fixed text, independent of the C++ names: renaming the struct
    // or its namespace leaves it alone, and it should stay unchanged for the sake of stored pages.
    return Record<KavloModel>(Field("Lang", &KavloModel::Lang), Field("RegionId", &KavloModel::RegionId),
                              Field("RegionName", &KavloModel::RegionName),
                              Field("Items", &KavloModel::Items))
        .Named("Tovrin.Search.Kavlo.Models.KavloModel, Tovrin.Search.Kavlo");
}

// ---- The top-level blocks, each under the name it is stored with ----

inline auto DescribeRecord(RecordTag<KavloItemModel>)
{
    // This stands after the block types because the Derived list names all nine of them. A new
    // block needs an entry here as well as its own description with a stored name; a description
    // alone does not connect it to the base.
    return Record<KavloItemModel>(Field("TimeToUpdate", &KavloItemModel::TimeToUpdate),
                                  Field("TimeToHide", &KavloItemModel::TimeToHide))
        .Derived<AlertModel, InformersModel, MoviesModel, NewsModel, PoiModel, QuotesModel, TransitModel,
                 TvModel, WeatherModel>();
}

// The two times come in through Base and are not listed again. The same holds for the other blocks
// below, so a time added to KavloItemModel needs a Field in the base description alone.
inline auto DescribeRecord(RecordTag<AlertModel>)
{
    return Record<AlertModel>(Serialization::Base<KavloItemModel>(), Field("City", &AlertModel::City),
                              Field("Date", &AlertModel::Date),
                              Field("BackgroundColor", &AlertModel::BackgroundColor),
                              Field("Color", &AlertModel::Color), Field("ImageUrl", &AlertModel::ImageUrl),
                              Field("Items", &AlertModel::Items))
        .Named("Tovrin.Search.Kavlo.Models.AlertModel, Tovrin.Search.Kavlo");
}
// Both lists hold the same row type, so the field name alone tells a service from an informer in
// the stored page.
inline auto DescribeRecord(RecordTag<InformersModel>)
{
    return Record<InformersModel>(Serialization::Base<KavloItemModel>(),
                                  Field("Items", &InformersModel::Items),
                                  Field("Services", &InformersModel::Services))
        .Named("Tovrin.Search.Kavlo.Models.InformersModel, Tovrin.Search.Kavlo");
}
inline auto DescribeRecord(RecordTag<MoviesModel>)
{
    return Record<MoviesModel>(Serialization::Base<KavloItemModel>(), Field("Title", &MoviesModel::Title),
                               Field("Items", &MoviesModel::Items))
        .Named("Tovrin.Search.Kavlo.Models.MoviesModel, Tovrin.Search.Kavlo");
}
// No title is listed because NewsModel has none, though the answer's NewsCard does.
inline auto DescribeRecord(RecordTag<NewsModel>)
{
    return Record<NewsModel>(Serialization::Base<KavloItemModel>(),
                             Field("SpecialItem", &NewsModel::SpecialItem), Field("Items", &NewsModel::Items))
        .Named("Tovrin.Search.Kavlo.Models.NewsModel, Tovrin.Search.Kavlo");
}
// HeightFactor is not listed: it is a compile-time constant, so a change to it also applies to
// pages stored earlier.
inline auto DescribeRecord(RecordTag<PoiModel>)
{
    return Record<PoiModel>(Serialization::Base<KavloItemModel>(), Field("Title", &PoiModel::Title),
                            Field("Address", &PoiModel::Address), Field("ImageUrl", &PoiModel::ImageUrl),
                            Field("Items", &PoiModel::Items))
        .Named("Tovrin.Search.Kavlo.Models.PoiModel, Tovrin.Search.Kavlo");
}
inline auto DescribeRecord(RecordTag<QuotesModel>)
{
    return Record<QuotesModel>(Serialization::Base<KavloItemModel>(), Field("Title", &QuotesModel::Title),
                               Field("Items", &QuotesModel::Items))
        .Named("Tovrin.Search.Kavlo.Models.QuotesModel, Tovrin.Search.Kavlo");
}
inline auto DescribeRecord(RecordTag<TransitModel>)
{
    return Record<TransitModel>(Serialization::Base<KavloItemModel>(), Field("Title", &TransitModel::Title),
                                Field("Items", &TransitModel::Items))
        .Named("Tovrin.Search.Kavlo.Models.TransitModel, Tovrin.Search.Kavlo");
}
// Events are reached two levels down, through the descriptions of TvRubricModel and TvEventModel.
// The block's TimeToHide and that of an event share a name but lie at different depths, so they do
// not collide.
inline auto DescribeRecord(RecordTag<TvModel>)
{
    return Record<TvModel>(Serialization::Base<KavloItemModel>(), Field("Title", &TvModel::Title),
                           Field("Items", &TvModel::Items))
        .Named("Tovrin.Search.Kavlo.Models.TvModel, Tovrin.Search.Kavlo");
}
// Each forecast row brings its colour along as a nested record of A, R, G and B.
inline auto DescribeRecord(RecordTag<WeatherModel>)
{
    return Record<WeatherModel>(Serialization::Base<KavloItemModel>(), Field("Title", &WeatherModel::Title),
                                Field("Items", &WeatherModel::Items))
        .Named("Tovrin.Search.Kavlo.Models.WeatherModel, Tovrin.Search.Kavlo");
}

} // namespace Tovrin::Search::Kavlo::Models
