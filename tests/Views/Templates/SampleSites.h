/*
 * Builds the rows of a results page in memory, so a test or a gallery can show the sites tab
 * without asking a search service. The small builders wrap plain strings in cells and fill in the
 * request id and address, and EveryKind then adds to their results whatever a particular kind of
 * row needs. Nothing is kept between calls: each call returns fresh models that its caller owns.
 * Pictures are given only as addresses, put together by joining `pictures` and a file name.
 */
#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "backend/serp/Models/Sites/SitesVerticalModel.h"

// One results page with every kind of row of the sites tab, worded like the stand-in's answers;
// pictures come from `pictures` (a local server's address ending in "/").
namespace Tovrin::Search::Testing::SampleSites {

namespace Sites = Serp::Models::Sites;

// The string goes in as it is, so bold tags in a title reach the view unescaped. Other members of
// the cell keep their defaults.
inline Serp::Models::TextCellModel Text(QString value)
{
    Serp::Models::TextCellModel cell;
    cell.Value = std::move(value);
    return cell;
}

inline Serp::Models::ImageCellModel Image(QString url)
{
    Serp::Models::ImageCellModel cell;
    cell.Url = std::move(url);
    return cell;
}

// T needs RequestId, ViewUrl, Title and VisibleUrl. The last is needed even for callers that pass
// no host, because the assignment under the `if` is compiled for every T.
template <class T> std::shared_ptr<T> Card(QString title, QString visibleUrl = {})
{
    auto card = std::make_shared<T>();
    card->RequestId = QStringLiteral("1700000000-standin");
    // The hash has to be taken before the next line moves the title away; a moved-from string
    // could give unrelated cards the same address. Cards with equal titles share an address.
    card->ViewUrl = QStringLiteral("https://example.org/") + QString::number(qHash(title));
    card->Title = Text(std::move(title));
    // An empty host leaves VisibleUrl at the model's default instead of storing an empty cell, so
    // the map and events rows come without an address line.
    if (!visibleUrl.isEmpty())
        card->VisibleUrl = Text(std::move(visibleUrl));
    return card;
}

// All links share one address and differ only in their title.
inline Sites::LinkModel Link(QString title)
{
    Sites::LinkModel link;
    link.RequestId = QStringLiteral("1700000000-standin");
    link.ViewUrl = QStringLiteral("https://example.org/link");
    link.Title = Text(std::move(title));
    return link;
}

inline std::shared_ptr<Sites::WebDocumentModel> Document(QString title, QString host, QString snippet)
{
    auto document = Card<Sites::WebDocumentModel>(std::move(title), std::move(host));
    document->Text = Text(std::move(snippet));
    return document;
}

// Returned by value, so that the same builder serves the single event row, which wraps it in a
// shared pointer, and the events card, which holds its events directly in a list.
inline Sites::OvaltaEventWizardModel Event(QString title, QString genre, QString description,
                                           std::vector<QString> times, QString poster)
{
    Sites::OvaltaEventWizardModel event;
    event.RequestId = QStringLiteral("1700000000-standin");
    event.ViewUrl = QStringLiteral("https://example.org/event");
    event.Title = Text(std::move(title));
    event.Genre = Text(std::move(genre));
    event.Description = Text(std::move(description));
    event.Showtimes = std::move(times);
    event.Image = Image(std::move(poster));
    return event;
}

// `departure` counts minutes from midnight and `minutes` is the length of the trip: 485 and 25
// give a bus that leaves at 08:05 and arrives at 08:30.
inline Sites::TimetableRouteModel Route(QString number, QString title, int departure, int minutes,
                                        QString price)
{
    Sites::TimetableRouteModel route;
    route.RequestId = QStringLiteral("1700000000-standin");
    route.ViewUrl = QStringLiteral("https://example.org/route");
    if (!number.isEmpty())
        route.Number = Text(std::move(number));
    route.Title = Text(std::move(title));
    // Keep `departure` between 0 and 1439: QTime wraps at midnight, so 1440 would give 00:00 of
    // the same day, not of the next. The arrival is added to the full date and time and does pass
    // into the next day.
    const QDateTime start(QDate(2026, 12, 29), QTime(0, 0).addSecs(departure * 60));
    // The cell must hold a value before the arrow on the next line reaches into it; the same goes
    // for the arrival, the duration and the phone and video cells further down.
    route.DepartureTime = Serp::Models::DateCellModel{};
    route.DepartureTime->Value = start;
    route.ArrivalTime = Serp::Models::DateCellModel{};
    route.ArrivalTime->Value = start.addSecs(minutes * 60);
    route.Duration = Serp::Models::DurationCellModel{};
    // Comes from the same `minutes` as the arrival, so the three values shown for a trip agree.
    route.Duration->Value = std::chrono::minutes(minutes);
    route.Price = Text(std::move(price));
    // Made from the departure, not from the clock, so the wording is the same on each run: 485 %
    // 50 + 3 gives "in 38 min". The result lies between 3 and 52.
    route.TimeLeft = Text(QStringLiteral("in %1 min").arg(departure % 50 + 3));
    return route;
}

/// Every kind of row, in the order a results page might bring them.
inline std::vector<std::shared_ptr<Sites::SiteItemModel>> EveryKind(const QString& pictures)
{
    std::vector<std::shared_ptr<Sites::SiteItemModel>> items;

    // The title and text carry the corrected word, while AjaxUrl holds the query with the spelling
    // "pizzza".
    auto misspell = Card<Sites::MisspellModel>(QStringLiteral("pizza"));
    misspell->Text = Text(QStringLiteral("Showing results for <b>pizza</b>. Search instead for pizzza"));
    misspell->AjaxUrl = QStringLiteral("https://example.org/search?text=pizzza&noreask=1");
    items.push_back(misspell);

    auto fact =
        Document(QStringLiteral("<b>Pizza</b> — Wikifolio"), QStringLiteral("wikifolio.example"),
                 QStringLiteral("<b>Pizza</b>: origins, key facts and figures, related topics and further "
                                "reading, kept current by volunteer editors."));
    // The label comes first and its value second.
    fact->Fact =
        Sites::FactSnippetModel{Text(QStringLiteral("Origin")), Text(QStringLiteral("Naples, Italy"))};
    fact->AjaxUrl = QStringLiteral("https://example.org/snippet");
    fact->Links = {Link(QStringLiteral("History")), Link(QStringLiteral("Varieties"))};
    items.push_back(fact);

    // The same document type as the row before, this time with an organisation in place of a fact
    // and links.
    auto place = Document(QStringLiteral("Luigi’s <b>Pizza</b> Corner"), QStringLiteral("luigis.example"),
                          QStringLiteral("Wood-fired <b>pizza</b> since 1986. Open daily 11:00–23:00."));
    place->ExtendedText = Text(QStringLiteral("4.6 ★ · 312 reviews · €€"));
    Serp::Models::Maps::OrganizationModel organization;
    organization.RequestId = QStringLiteral("1700000000-standin");
    organization.ViewUrl = QStringLiteral("https://example.org/map");
    organization.Title = Text(QStringLiteral("Luigi’s Pizza Corner"));
    organization.Address = Text(QStringLiteral("12 Canal Street, Vienna"));
    Serp::Models::Maps::PhoneModel phone;
    phone.Phone = Serp::Models::PhoneCellModel{};
    phone.Phone->Phone = QStringLiteral("+43 1 555 0192");
    organization.Phones = {phone};
    // Stores a copy, so the organisation and its phone must be complete by now; later changes to
    // the local variable would not reach the row.
    place->Organization = organization;
    items.push_back(place);

    // Made with Card and not Document, so this row has a video but no snippet.
    auto video = Card<Sites::WebDocumentModel>(QStringLiteral("How to stretch <b>pizza</b> dough — Clipway"),
                                               QStringLiteral("clipway.example"));
    video->Video = Serp::Models::Video::VideoModel{};
    video->Video->Thumb = Image(pictures + QStringLiteral("landscape.png"));
    video->Video->Duration = Serp::Models::DurationCellModel{};
    // 754 seconds are 12 minutes 34 seconds.
    video->Video->Duration->Value = std::chrono::seconds(754);
    items.push_back(video);

    // Holds img, i and script tags, where the other rows use only bold. A text control that took
    // the title as rich text would try to load a picture from port 1 of this machine.
    auto hostile = Document(QStringLiteral("<img src=\"http://127.0.0.1:1/x.png\"> & <i>friends</i>"),
                            QStringLiteral("openforum.example"),
                            QStringLiteral("Thread: <script>alert(1)</script> 312 replies."));
    items.push_back(hostile);

    auto banner = Card<Sites::BannerModel>(QStringLiteral("<b>Pizza</b> delivered in 30 minutes"),
                                           QStringLiteral("fastslice.example"));
    banner->Text = Text(QStringLiteral("Order online or call us. Free delivery over €20."));
    banner->Warning = Text(QStringLiteral("Contains alcohol offers. 18+"));
    banner->Phone = Serp::Models::PhoneCellModel{};
    banner->Phone->Phone = QStringLiteral("+43 1 555 0100");
    items.push_back(banner);

    auto product = Card<Sites::MarketProductWizardModel>(QStringLiteral("Pizza stone, 38 cm"),
                                                         QStringLiteral("market.example"));
    product->Image = Image(pictures + QStringLiteral("landscape.png"));
    product->Price = Text(QStringLiteral("from <b>€24.90</b>"));
    product->Links = {Link(QStringLiteral("Compare 14 offers"))};
    items.push_back(product);

    auto category = Card<Sites::MarketCategoryWizardModel>(QStringLiteral("Pizza ovens"),
                                                           QStringLiteral("market.example"));
    category->Text = Text(QStringLiteral("326 products from 41 shops"));
    category->Links = {Link(QStringLiteral("Electric")), Link(QStringLiteral("Wood-fired"))};
    items.push_back(category);

    auto autoCard = Card<Sites::AutoWizardModel>(QStringLiteral("Delivery vans for sale"),
                                                 QStringLiteral("autos.example"));
    autoCard->Text = Text(QStringLiteral("1,204 offers · from €6,500"));
    autoCard->Image = Image(pictures + QStringLiteral("landscape.png"));
    autoCard->Links = {Link(QStringLiteral("Used")), Link(QStringLiteral("New"))};
    items.push_back(autoCard);

    auto laboro = Card<Sites::LaboroWizardModel>(QStringLiteral("<b>Pizza</b> chef jobs in Vienna"),
                                                 QStringLiteral("jobs.example"));
    laboro->Text = Text(QStringLiteral("86 vacancies, salary from €2,100"));
    laboro->Links = {Link(QStringLiteral("Full time")), Link(QStringLiteral("Part time"))};
    items.push_back(laboro);

    // Has only a title and a picture, with neither host nor text.
    auto map = Card<Sites::MapWizardModel>(QStringLiteral("<b>Pizza</b> on the map"));
    map->Image = Image(pictures + QStringLiteral("landscape.png"));
    items.push_back(map);

    auto single = std::make_shared<Sites::OvaltaEventWizardModel>(Event(
        QStringLiteral("Harbour Lights"), QStringLiteral("drama"),
        QStringLiteral("A lighthouse keeper’s daughter returns to the town she left and finds it changed "
                       "beyond recognition."),
        {QStringLiteral("12:40"), QStringLiteral("15:10"), QStringLiteral("19:30")},
        pictures + QStringLiteral("poster.png")));
    // Only this event gets country, year, directors and cast; the two inside the next card leave
    // them unset.
    single->Country = Text(QStringLiteral("Austria"));
    single->Year = Text(QStringLiteral("2024"));
    single->Directors = Text(QStringLiteral("Mira Holm"));
    single->Starring = Text(QStringLiteral("Ada Lenz, Tomas Vey, Irina Sol"));
    items.push_back(single);

    auto events = Card<Sites::OvaltaEventsWizardModel>(QStringLiteral("Concerts this week"));
    events->Items = {Event(QStringLiteral("Orchard Strings"), QStringLiteral("chamber music"),
                           QStringLiteral("Haydn and Schubert in the glass hall."),
                           {QStringLiteral("Thu 19:30")}, pictures + QStringLiteral("poster.png")),
                     Event(QStringLiteral("Night Ferry Quartet"), QStringLiteral("jazz"),
                           QStringLiteral("A late set on the river boat."), {QStringLiteral("Fri 22:00")},
                           pictures + QStringLiteral("poster.png"))};
    items.push_back(events);

    auto timetable = Card<Sites::TimetableWizardModel>(QStringLiteral("Buses from Central Station"));
    Sites::TimetableRouteGroupModel airport;
    airport.Title = Text(QStringLiteral("To the airport"));
    airport.RequestId = QStringLiteral("1700000000-standin");
    airport.ViewUrl = QStringLiteral("https://example.org/group");
    airport.TotalCount = Serp::Models::QuantityCellModel{};
    // The total is larger than the two routes listed below, so the group says there are more than
    // it shows.
    airport.TotalCount->Value = Globalization::Decimal(12);
    // The first route runs 08:05 to 08:30. The second leaves at 08:20, takes 95 minutes to 09:55
    // and has no number.
    airport.Routes = {
        Route(QStringLiteral("A1"), QStringLiteral("Airport Express"), 8 * 60 + 5, 25,
              QStringLiteral("€4.20")),
        Route({}, QStringLiteral("Night line via Old Town"), 8 * 60 + 20, 95, QStringLiteral("€2.40"))};
    // Copied once the airport group is filled, so it keeps that group's request id, address and
    // total of 12; only the title and routes are replaced.
    Sites::TimetableRouteGroupModel harbour = airport;
    harbour.Title = Text(QStringLiteral("To the harbour"));
    harbour.Routes = {
        Route(QStringLiteral("7"), QStringLiteral("Harbour Loop"), 8 * 60 + 11, 18, QStringLiteral("€2.40"))};
    timetable->RouteGroups = {airport, harbour};
    // Repeats the title of the airport group word for word; change both together.
    timetable->DefaultRouteGroup = QStringLiteral("To the airport");
    items.push_back(timetable);

    return items;
}

} // namespace Tovrin::Search::Testing::SampleSites
