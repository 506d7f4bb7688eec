/*
 * Turns the decoded home-page answer into the list of blocks to show. Convert walks the layout
 * names in order and looks each up in a table; the matching BlockConverter method reads its card
 * and gives a model, or null when a required part is missing, which leaves the block out. Nested
 * lists go through ConvertAll, which drops unusable elements in the same way and stops at a bound.
 * The blocks of one call share one moment, from which their refresh and hide times are counted.
 * KeepWithinBounds applies the same bounds to a finished model.
 */
#include "backend/kavlo/Converters/KavloConverter.h"

#include <functional>
#include <limits>
#include <map>

#include <QStringList>

#include "backend/common/Vml/Converter.h"
#include "base/UI/ColorUtils.h"
#include "platform/Errors.h"
#include "platform/async/Clock.h"

namespace Tovrin::Search::Kavlo::Converters {
namespace {

using namespace Dto;
using namespace Models;
using Vml = Common::Vml::Converter;
using Globalization::Decimal;

constexpr int DefaultTtl = 300;  // seconds until the block is refreshed
constexpr int DefaultTtv = 1500; // seconds it is still shown after that
constexpr Models::Color White{255, 255, 255, 255};
constexpr Models::Color Black{255, 0, 0, 0};

// The first "view" action's link: "schema:data", or data with "https:" before a leading "//".
QString ActionUri(const Block& block)
{
    for (const auto& action : block.actions) {
        if (!action || action->intent != u"view")
            continue;
        // The first "view" action decides: when it has no data, later ones are not tried.
        if (!action->data || action->data->data.isEmpty())
            return {};
        const ActionData& data = *action->data;
        // A schema takes precedence over the "//" rule: "tel" and "123" give "tel:123".
        if (!data.schema.isEmpty())
            return data.schema + u':' + data.data;
        if (data.data.startsWith(u"//"))
            return QStringLiteral("https:") + data.data;
        return data.data;
    }
    return {};
}

// Serves block types that have a `text` cell. An absent block reads as a null string, which the
// callers' isEmpty checks treat as missing.
template <class B> QString TextOf(const std::optional<B>& block)
{
    return block ? Vml::GetText(block->text) : QString();
}

QString TitleOf(const std::optional<TitleBlock>& block)
{
    return block ? Vml::GetText(block->title) : QString();
}

// Text that FromHexString gives no color for takes the fallback, so a bad color does not drop the
// block or entry.
Models::Color ColorOf(const std::optional<TextCell>& cell, Models::Color fallback)
{
    const auto color = UI::ColorUtils::FromHexString(Vml::GetText(cell));
    return color ? Models::Color::FromQColor(*color) : fallback;
}

// The value's integer part; a value beyond 32 bits fails the whole conversion.
std::int32_t ToInt32(const Decimal& value)
{
    // The fraction is dropped, not rounded: 21.9 gives 21.
    const std::int64_t whole = value.Truncated().ToInt64();
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        throw Globalization::OverflowException("Value was either too large or too small for an Int32.");
    return std::int32_t(whole);
}

// Converts the elements that can be converted, the others left out, up to the bound of a list.
template <class Element, class F> auto ConvertAll(const SafeList<Element>& elements, F convert)
{
    using Model = typename std::invoke_result_t<F&, const Element&>::value_type;
    // The element type comes from the optional that `convert` returns, so a callback must return
    // an optional model.
    std::vector<Model> result;
    for (const auto& element : elements) {
        // The bound counts converted elements, not those read, so unusable entries at the front do
        // not use up places.
        if (result.size() == KavloConverter::MaxEntries)
            break;
        if (element)
            if (auto model = convert(*element))
                result.push_back(std::move(*model));
    }
    return result;
}

// Cuts a list to the bound; true when it was longer.
template <class T> bool Cut(std::vector<T>& list, std::size_t bound = KavloConverter::MaxEntries)
{
    if (list.size() <= bound)
        return false;
    list.erase(list.begin() + std::ptrdiff_t(bound), list.end());
    return true;
}

// Cuts a list of groups and the entries of each.
template <class T> bool CutGroups(std::vector<T>& groups)
{
    // The outer list is cut first, so the entries of removed groups are not visited.
    bool cut = Cut(groups);
    // Cut stands to the left of || so that it runs even when `cut` is already true; swapped, the
    // groups after the first long one would keep their full length.
    for (auto& group : groups)
        cut = Cut(group.Items) || cut;
    return cut;
}

// Converts one kind of card per method, all against the same `_now`. A method that takes a card
// returns null when the block must not be shown; the static helpers return an empty optional for a
// single unusable entry. Finish is called last, once the required parts are known to be there.
class BlockConverter
{
public:
    explicit BlockConverter(QDateTime now)
        : _now(std::move(now))
    {}

    // Stamps both times, counted in seconds from `_now`. The ttv runs from the end of the ttl, so
    // with both defaults a block is due for refresh after 300 s and hidden after 1800 s. A missing
    // entry and an unreadable number both take the default.
    template <class M> std::shared_ptr<M> Finish(std::shared_ptr<M> model, const Dto::Card& card) const
    {
        const int ttl = Vml::GetInt(card.meta, QStringLiteral("ttl")).value_or(DefaultTtl);
        const int ttv = Vml::GetInt(card.meta, QStringLiteral("ttv")).value_or(DefaultTtv);
        model->TimeToUpdate = _now.addSecs(ttl);
        // Widened before the addition, so that two large 32-bit values cannot overflow.
        model->TimeToHide = _now.addSecs(qint64(ttl) + ttv);
        return model;
    }

    // City and date are required, but alerts are not: a badge alone still makes a block, with an
    // empty list.
    std::shared_ptr<KavloItemModel> Alert(const std::optional<AlertCard>& card) const
    {
        if (!card || !card->badge)
            return nullptr;
        const BadgeBlock& badge = *card->badge;
        const QString city = Vml::GetText(badge.city);
        const auto date = Vml::GetDate(badge.date);
        if (city.isEmpty() || !date)
            return nullptr;
        auto model = std::make_shared<AlertModel>();
        model->City = city;
        model->Date = *date;
        model->BackgroundColor = ColorOf(badge.bgcolor, White);
        model->Color = ColorOf(badge.color, Black);
        model->ImageUrl = Vml::GetUrl(badge.image);
        model->Items = ConvertAll(card->alerts, [](const AlertBlock& alert) -> std::optional<AlertItemModel> {
            const QString title = Vml::GetText(alert.title);
            if (title.isEmpty())
                return std::nullopt;
            AlertItemModel item;
            item.ActionUri = ActionUri(alert);
            item.Title = title;
            item.Description = Vml::GetText(alert.description);
            return item;
        });
        return Finish(std::move(model), *card);
    }

    // Only the picture is required. Serves both the main list and the services, so the two follow
    // the same rules.
    static std::optional<InformerModel> Informer(const InformerBlock& block)
    {
        InformerModel informer;
        informer.ImageUrl = Vml::GetUrl(block.image);
        if (informer.ImageUrl.isEmpty())
            return std::nullopt;
        // Read after the picture check, so an entry that is dropped anyway cannot fail the
        // conversion with a count out of range. Without a quantity, Count keeps its initial value.
        if (const auto value = Vml::GetValue(block.quantity))
            informer.Count = ToInt32(*value);
        informer.ActionUri = ActionUri(block);
        informer.Text = Vml::GetText(block.text);
        informer.Type = Vml::GetText(block.key);
        return informer;
    }

    std::shared_ptr<KavloItemModel> Informers(const std::optional<InformersCard>& card) const
    {
        if (!card)
            return nullptr;
        auto model = std::make_shared<InformersModel>();
        model->Items = ConvertAll(card->informers, &BlockConverter::Informer);
        // Tested before the services are read: services alone do not make a block.
        if (model->Items.empty())
            return nullptr;
        if (card->services)
            model->Services = ConvertAll(card->services->informers, &BlockConverter::Informer);
        return Finish(std::move(model), *card);
    }

    // Needs a block title and at least one film with both poster and title; genres, premiere and
    // link may be empty.
    std::shared_ptr<KavloItemModel> Movies(const std::optional<MoviesCard>& card) const
    {
        if (!card)
            return nullptr;
        auto model = std::make_shared<MoviesModel>();
        model->Title = TitleOf(card->title);
        model->Items = ConvertAll(card->movies, [](const MovieBlock& block) -> std::optional<MovieModel> {
            MovieModel movie;
            movie.PosterUrl = Vml::GetUrl(block.poster);
            movie.Title = Vml::GetText(block.title);
            if (movie.PosterUrl.isEmpty() || movie.Title.isEmpty())
                return std::nullopt;
            QStringList genres;
            for (const auto& genre : block.genres) {
                // Genres are bounded here by hand, since they are joined into one string and do
                // not pass through ConvertAll. Null ones take no place.
                if (std::size_t(genres.size()) == KavloConverter::MaxEntries)
                    break;
                if (genre && !genre->text.isNull())
                    genres.append(genre->text);
            }
            movie.ActionUri = ActionUri(block);
            movie.Genres = genres.join(u", ");
            movie.Premiere = Vml::GetText(block.premiere);
            return movie;
        });
        if (model->Title.isEmpty() || model->Items.empty())
            return nullptr;
        return Finish(std::move(model), *card);
    }

    // Used for the entries of a rubric and for the special item; only the text is required.
    static std::optional<NewsItemModel> NewsItem(const NewsBlock& block)
    {
        NewsItemModel item;
        item.Text = Vml::GetText(block.text);
        if (item.Text.isEmpty())
            return std::nullopt;
        item.ActionUri = ActionUri(block);
        return item;
    }

    std::shared_ptr<KavloItemModel> News(const std::optional<NewsCard>& card) const
    {
        if (!card)
            return nullptr;
        auto model = std::make_shared<NewsModel>();
        model->Items =
            ConvertAll(card->rubrics, [](const NewsRubricCard& rubric) -> std::optional<NewsRubricModel> {
                NewsRubricModel result;
                result.Title = TextOf(rubric.title);
                result.Items = ConvertAll(rubric.news, &BlockConverter::NewsItem);
                // A rubric needs a title and at least one usable entry, so no bare heading reaches
                // the model.
                if (result.Title.isEmpty() || result.Items.empty())
                    return std::nullopt;
                return result;
            });
        // Emptiness passes upward: when the entries of a rubric are all dropped the rubric goes,
        // and when no rubric is left the block goes.
        if (model->Items.empty())
            return nullptr;
        // The special item is an extra: it cannot make up for missing rubrics, and an unusable one
        // is simply left unset.
        if (card->special)
            model->SpecialItem = NewsItem(*card->special);
        return Finish(std::move(model), *card);
    }

    std::shared_ptr<KavloItemModel> Poi(const std::optional<PoiCard>& card) const
    {
        if (!card)
            return nullptr;
        auto model = std::make_shared<PoiModel>();
        model->Title = TitleOf(card->title);
        // The block's picture comes from here and is required below, so a card without `poiTitle`
        // is dropped; the address may stay empty.
        if (card->poiTitle) {
            model->ImageUrl = Vml::GetUrl(card->poiTitle->image);
            model->Address = Vml::GetText(card->poiTitle->text);
        }
        model->Items =
            ConvertAll(card->poiRubrics, [](const PoiRubricBlock& block) -> std::optional<PoiRubricModel> {
                PoiRubricModel rubric;
                rubric.ImageUrl = Vml::GetUrl(block.image);
                rubric.Title = Vml::GetText(block.text);
                if (rubric.ImageUrl.isEmpty() || rubric.Title.isEmpty())
                    return std::nullopt;
                rubric.ActionUri = ActionUri(block);
                return rubric;
            });
        if (model->Title.isEmpty() || model->ImageUrl.isEmpty() || model->Items.empty())
            return nullptr;
        return Finish(std::move(model), *card);
    }

    // Name and first value are required; change, date, second value and link may be empty.
    static std::optional<QuoteModel> Quote(const QuoteBlock& block)
    {
        QuoteModel quote;
        quote.Name = Vml::GetText(block.name);
        quote.Value1 = Vml::GetText(block.value);
        if (quote.Name.isEmpty() || quote.Value1.isEmpty())
            return std::nullopt;
        quote.ActionUri = ActionUri(block);
        quote.Change = Vml::GetText(block.change);
        // Replaces each hyphen in the text, not just a leading one.
        quote.Change.replace(u'-', QChar(0x2212)); // the minus sign, not the hyphen
        quote.Date = Vml::GetText(block.date);
        quote.Value2 = Vml::GetText(block.valueAlt);
        return quote;
    }

    std::shared_ptr<KavloItemModel> Quotes(const std::optional<QuotesCard>& card) const
    {
        if (!card)
            return nullptr;
        auto model = std::make_shared<QuotesModel>();
        model->Title = TitleOf(card->title);
        model->Items =
            ConvertAll(card->quoteGroups, [](const QuoteGroupCard& group) -> std::optional<QuoteGroupModel> {
                QuoteGroupModel result;
                result.Items = ConvertAll(group.quotes, &BlockConverter::Quote);
                // An empty group has to leave here, because the branch without a header reads
                // Items.front().
                if (result.Items.empty())
                    return std::nullopt;
                if (group.header) {
                    result.Name = Vml::GetText(group.header->name);
                    result.Text1 = Vml::GetText(group.header->value);
                    result.Text2 = Vml::GetText(group.header->valueAlt);
                } else {
                    // Without a header, the date of the first usable quote becomes the group's
                    // text, and Name and Text2 stay unset.
                    result.Text1 = result.Items.front().Date;
                }
                return result;
            });
        if (model->Title.isEmpty() || model->Items.empty())
            return nullptr;
        return Finish(std::move(model), *card);
    }

    // Needs a block title and at least one entry with both text and picture.
    std::shared_ptr<KavloItemModel> Transit(const std::optional<TransitCard>& card) const
    {
        if (!card)
            return nullptr;
        auto model = std::make_shared<TransitModel>();
        model->Title = TitleOf(card->title);
        model->Items =
            ConvertAll(card->transits, [](const TransitBlock& block) -> std::optional<TransitItemModel> {
                TransitItemModel item;
                item.Title = Vml::GetText(block.text);
                item.ImageUrl = Vml::GetUrl(block.image);
                if (item.Title.isEmpty() || item.ImageUrl.isEmpty())
                    return std::nullopt;
                item.ActionUri = ActionUri(block);
                return item;
            });
        if (model->Title.isEmpty() || model->Items.empty())
            return nullptr;
        return Finish(std::move(model), *card);
    }

    // Rubrics and their events are converted by nested ConvertAll calls, each with its own bound.
    // Both lambdas capture `this`, because the hide time of an event is counted from `_now`.
    std::shared_ptr<KavloItemModel> Tv(const std::optional<TvCard>& card) const
    {
        if (!card)
            return nullptr;
        auto model = std::make_shared<TvModel>();
        model->Title = TitleOf(card->title);
        model->Items =
            ConvertAll(card->rubrics, [this](const TvRubricCard& rubric) -> std::optional<TvRubricModel> {
                TvRubricModel result;
                result.Title = TextOf(rubric.title);
                result.Items = ConvertAll(rubric.events,
                                          [this](const TvEventBlock& block) -> std::optional<TvEventModel> {
                                              TvEventModel event;
                                              event.Time = Vml::GetText(block.time);
                                              event.Title = Vml::GetText(block.event);
                                              // Unlike the ttl of a card, this one has no default:
                                              // an event without a readable number is dropped.
                                              const auto ttl = Vml::GetInt(block.meta, QStringLiteral("ttl"));
                                              if (event.Time.isEmpty() || event.Title.isEmpty() || !ttl)
                                                  return std::nullopt;
                                              event.ActionUri = ActionUri(block);
                                              // With a ttl of 600 and a conversion at 12:00, the
                                              // event is hidden from 12:10, independently of the
                                              // times of its block.
                                              event.TimeToHide = _now.addSecs(*ttl);
                                              event.Channel = Vml::GetText(block.channel);
                                              return event;
                                          });
                if (result.Title.isEmpty() || result.Items.empty())
                    return std::nullopt;
                return result;
            });
        if (model->Title.isEmpty() || model->Items.empty())
            return nullptr;
        return Finish(std::move(model), *card);
    }

    std::shared_ptr<KavloItemModel> Weather(const std::optional<WeatherCard>& card) const
    {
        if (!card)
            return nullptr;
        auto model = std::make_shared<WeatherModel>();
        model->Title = TitleOf(card->title);
        model->Items = ConvertAll(card->weatherForecasts,
                                  [](const WeatherForecastBlock& block) -> std::optional<WeatherItemModel> {
                                      WeatherItemModel item;
                                      item.ImageUrl = Vml::GetUrl(block.icon);
                                      item.Text = Vml::GetText(block.time);
                                      // The test below is on the optional, not on the number, so a
                                      // temperature of 0 is kept while an absent one drops the
                                      // forecast.
                                      const auto temperature = Vml::GetValue(block.temperature);
                                      if (item.ImageUrl.isEmpty() || item.Text.isEmpty() || !temperature)
                                          return std::nullopt;
                                      // Converted after the checks, so a forecast that is dropped
                                      // anyway cannot fail the whole answer with a number out of
                                      // range.
                                      item.Temperature = ToInt32(*temperature);
                                      item.Color = ColorOf(block.bgColor, KavloConverter::DefaultColor);
                                      return item;
                                  });
        if (model->Title.isEmpty() || model->Items.empty())
            return nullptr;
        return Finish(std::move(model), *card);
    }

private:
    QDateTime _now;
};

using ItemConverter =
    std::function<std::shared_ptr<KavloItemModel>(const BlockConverter&, const KavloResponse&)>;

// Layout names, compared exactly, and the block each one makes.
const std::map<QString, ItemConverter>& ItemConverters()
{
    // Built on the first call and only read afterwards; C++ runs this initialization once, even
    // when several threads arrive together. A new kind of block needs a row here, or its layout
    // name is skipped.
    static const std::map<QString, ItemConverter> converters{
        {QStringLiteral("alert"),
         [](const BlockConverter& c, const KavloResponse& r) { return c.Alert(r.alert); }},
        {QStringLiteral("informer"),
         [](const BlockConverter& c, const KavloResponse& r) { return c.Informers(r.informer); }},
        {QStringLiteral("movie"),
         [](const BlockConverter& c, const KavloResponse& r) { return c.Movies(r.movie); }},
        {QStringLiteral("news"),
         [](const BlockConverter& c, const KavloResponse& r) { return c.News(r.news); }},
        {QStringLiteral("poi"), [](const BlockConverter& c, const KavloResponse& r) { return c.Poi(r.poi); }},
        {QStringLiteral("quotes"),
         [](const BlockConverter& c, const KavloResponse& r) { return c.Quotes(r.quotes); }},
        {QStringLiteral("transit"),
         [](const BlockConverter& c, const KavloResponse& r) { return c.Transit(r.transit); }},
        {QStringLiteral("tv"), [](const BlockConverter& c, const KavloResponse& r) { return c.Tv(r.tv); }},
        {QStringLiteral("weather"),
         [](const BlockConverter& c, const KavloResponse& r) { return c.Weather(r.weather); }},
    };
    return converters;
}

} // namespace

// Gives the region and the language even when there is no layout. Each known layout name adds at
// most one block, in layout order: "weather:other:news" gives the weather and then the news, and a
// name that occurs twice adds its block twice.
Models::KavloModel KavloConverter::Convert(const std::optional<Dto::KavloResponse>& dto)
{
    if (!dto)
        throw ArgumentNullException("dto");
    KavloModel model;
    model.RegionId = Vml::GetInt(dto->meta, QStringLiteral("geo"));
    // The name comes from the alert badge, whether or not the layout shows the alert, and only
    // beside a readable region number, so it is not set without an identifier.
    if (model.RegionId && dto->alert && dto->alert->badge)
        model.RegionName = Vml::GetText(dto->alert->badge->city);
    model.Lang = Vml::GetString(dto->meta, QStringLiteral("lang"));

    // A null layout means no blocks. An empty one goes on and splits into a single empty name,
    // which matches no converter.
    if (dto->layout.isNull())
        return model;
    // The clock is read once, before the loop, so equal ttl values give equal times across the
    // blocks.
    const BlockConverter blocks(Async::CurrentClock().UtcNow());
    const auto& converters = ItemConverters();
    for (const QString& name : dto->layout.split(u':')) {
        // Counts finished blocks, so unknown names and blocks that came out null do not use up the
        // limit.
        if (model.Items.size() == MaxBlocks)
            break;
        const auto found = converters.find(name);
        if (found == converters.end())
            continue;
        if (auto item = found->second(blocks, *dto))
            model.Items.push_back(std::move(item));
    }
    return model;
}

// Trims the model in place and returns true when anything was removed. Convert keeps to the same
// limits while it builds, so a model straight from it passes unchanged and gives false.
bool KavloConverter::KeepWithinBounds(KavloModel& model)
{
    // Surplus blocks go first, so their lists need no trimming.
    bool cut = Cut(model.Items, MaxBlocks);
    for (const auto& item : model.Items) {
        KavloItemModel* block = item.get();
        // The block's real type selects which lists to cut. A null item fails each cast and is
        // left as it is, as is a block type without a branch here; a new model with a list needs
        // its own branch to be bounded.
        if (auto* alert = dynamic_cast<AlertModel*>(block))
            cut = Cut(alert->Items) || cut;
        else if (auto* informers = dynamic_cast<InformersModel*>(block)) {
            cut = Cut(informers->Items) || cut;
            cut = Cut(informers->Services) || cut;
        } else if (auto* movies = dynamic_cast<MoviesModel*>(block))
            cut = Cut(movies->Items) || cut;
        else if (auto* news = dynamic_cast<NewsModel*>(block))
            cut = CutGroups(news->Items) || cut;
        else if (auto* poi = dynamic_cast<PoiModel*>(block))
            cut = Cut(poi->Items) || cut;
        else if (auto* quotes = dynamic_cast<QuotesModel*>(block))
            cut = CutGroups(quotes->Items) || cut;
        else if (auto* transit = dynamic_cast<TransitModel*>(block))
            cut = Cut(transit->Items) || cut;
        else if (auto* tv = dynamic_cast<TvModel*>(block))
            cut = CutGroups(tv->Items) || cut;
        else if (auto* weather = dynamic_cast<WeatherModel*>(block))
            cut = Cut(weather->Items) || cut;
    }
    return cut;
}

} // namespace Tovrin::Search::Kavlo::Converters
