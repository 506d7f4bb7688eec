/*
 * Turns a sites view into a list of result items by walking its dot-separated layout string. The
 * constructor fills a table from card names to member functions; Convert looks each layout part up
 * there and calls the function with the view and the number of earlier parts of the same name.
 * Those functions return null when their card is absent or lacks a part they test for, and throw
 * when a block they need is missing; Convert skips the first and logs the second. Organizations
 * and videos inside cards are left to the map and video converters, built with the same request
 * id.
 */
#include "backend/serp/Converters/SitesViewConverter.h"

#include "base/Common/Logger.h"

namespace Tovrin::Search::Serp::Converters {

using namespace Models::Sites;
using Dto::SitesView;

// Each card's block is checked where its item is made (`Create` throws on an absent block), which
// the optional-access check cannot follow into the template.
// NOLINTBEGIN(bugprone-unchecked-optional-access)

SitesViewConverter::SitesViewConverter(const QString& requestId)
    : ViewConverterBase(requestId)
    , _maps(requestId)
    , _videos(requestId)
{
    // Keys are matched exactly against the layout parts, so a card kind that is not in this table
    // is left out without a log entry. The values are member pointers, not bound to an object, so
    // a copied converter runs them on itself.
    _cards = {
        {u"OvaltaEventCard"_qs, &SitesViewConverter::OvaltaEvent},
        {u"OvaltaEventsCard"_qs, &SitesViewConverter::OvaltaEvents},
        {u"OvaltaPlaceCard"_qs, &SitesViewConverter::OvaltaPlace},
        {u"AutoCard"_qs, &SitesViewConverter::Auto},
        {u"BannerCard"_qs, &SitesViewConverter::Banner},
        {u"MapCard"_qs, &SitesViewConverter::Map},
        {u"MarketCategoryCard"_qs, &SitesViewConverter::MarketCategory},
        {u"MarketProductCard"_qs, &SitesViewConverter::MarketProduct},
        {u"MisspellCard"_qs, &SitesViewConverter::Misspell},
        {u"LaboroCard"_qs, &SitesViewConverter::Laboro},
        {u"TimetableCard"_qs, &SitesViewConverter::Timetable},
        {u"WebDocumentCard"_qs, &SitesViewConverter::WebDocument},
    };
}

std::shared_ptr<SitesVerticalModel> SitesViewConverter::Convert(const SitesView* dto) const
{
    if (!dto)
        throw ArgumentNullException("dto");
    auto model = std::make_shared<SitesVerticalModel>();
    // An empty layout ends here, before the pager is read, so this method sets neither items nor a
    // next page address.
    if (dto->layout.isEmpty())
        return model;
    // The keys are views into dto->layout, which has to stay unchanged while this map is in use.
    std::map<QStringView, std::size_t> occurrences;
    for (const QStringView part : QStringView(dto->layout).split(u'.')) {
        // Counts the part before the lookup and the conversion, so a card that yields nothing
        // still uses up its index. For the layout "WebDocumentCard.BannerCard.WebDocumentCard" the
        // indexes are 0, 0 and 1: the second web document is read from webDocuments[1] whatever
        // became of the first.
        const std::size_t index = occurrences[part]++;
        const auto card = _cards.find(part);
        if (card == _cards.end())
            continue;
        // An item is appended only after its conversion has returned, so a card that throws leaves
        // no half-filled item behind.
        try {
            if (auto item = (this->*card->second)(*dto, index))
                model->Items.push_back(std::move(item));
        } catch (...) {
            Tovrin::Common::Logger::SendError(std::current_exception());
        }
    }
    model->NextPageUrl = GetNextPageUrl(dto->pager);
    return model;
}

// Wraps the result of Create in a shared pointer. The block may be passed as an optional, as
// Banner does, or as a plain block, as WebDocument does; with an optional, this call is also the
// check that makes later reads through it valid.
template <class M, class B> std::shared_ptr<M> SitesViewConverter::SiteItem(const B& block) const
{
    return std::make_shared<M>(Create<M>(block));
}

// Takes the first MaxLinksCount links: of six, those at 0 to 3 are converted, and of two, both. An
// absent link among them makes Create throw, which drops the whole card, whereas one past the
// limit is not looked at.
std::vector<LinkModel> SitesViewConverter::ConvertLinks(const Dto::LinkBlocks& links) const
{
    std::vector<LinkModel> result;
    for (std::size_t i = 0; i < links.size() && i < MaxLinksCount; ++i) {
        auto link = Create<LinkModel>(links[i]);
        link.Title = ViewConverterBase::Convert(links[i]->text);
        result.push_back(std::move(link));
    }
    return result;
}

SitesViewConverter::Item SitesViewConverter::WebDocument(const SitesView& view, std::size_t index) const
{
    // The layout can name more documents than the view holds, and an entry itself can be absent;
    // both give no item.
    if (index >= view.webDocuments.size() || !view.webDocuments[index])
        return nullptr;
    const auto& card = *view.webDocuments[index];
    // A document needs a body with both a title and a visible address; without them it is skipped
    // quietly, not logged as a failure.
    if (!card.body || !card.body->title || !card.body->visibleUrl)
        return nullptr;
    const auto& body = *card.body;
    auto item = SiteItem<WebDocumentModel>(body);
    item->Title = ViewConverterBase::Convert(body.title);
    item->VisibleUrl = ViewConverterBase::Convert(body.visibleUrl);
    item->Date = ViewConverterBase::Convert(body.date);
    item->Text = ViewConverterBase::Convert(body.text);
    item->ExtendedText = ViewConverterBase::Convert(body.extendedText);
    if (card.fact)
        item->Fact = FactSnippetModel{ViewConverterBase::Convert(card.fact->property),
                                      ViewConverterBase::Convert(card.fact->value)};
    // False asks for the short form of the video: date, duration and thumb, without title or
    // address.
    if (card.video)
        item->Video = _videos.ConvertVideo(*card.video, false);
    // Tested first because ConvertOrganization throws on an absent block, which would lose the
    // whole document over an optional part. The card's phone goes in with it, so a phone without
    // an organization is not added to the item.
    if (card.organization)
        item->Organization = _maps.ConvertOrganization(card.organization, card.phone);
    if (card.mapLoader)
        item->MapUrl = card.mapLoader->GetViewUri();
    item->Links = ConvertLinks(card.links);
    return item;
}

SitesViewConverter::Item SitesViewConverter::Banner(const SitesView& view, std::size_t index) const
{
    if (index >= view.banners.size() || !view.banners[index])
        return nullptr;
    const auto& banner = view.banners[index]->banner;
    auto item = SiteItem<BannerModel>(banner);
    item->Phone = ViewConverterBase::Convert(banner->phone);
    item->Text = ViewConverterBase::Convert(banner->text);
    item->Title = ViewConverterBase::Convert(banner->title);
    item->VisibleUrl = ViewConverterBase::Convert(banner->visibleUrl);
    item->Warning = ViewConverterBase::Convert(banner->warning);
    return item;
}

// Shared by the single event, the event list and the place card. An absent event throws, so one
// such entry in a list drops the whole card.
OvaltaEventWizardModel SitesViewConverter::ConvertEvent(const std::optional<Dto::OvaltaEventBlock>& dto) const
{
    if (!dto)
        throw ArgumentNullException("dto");
    auto event = Create<OvaltaEventWizardModel>(*dto);
    event.Title = ViewConverterBase::Convert(dto->title);
    event.Country = ViewConverterBase::Convert(dto->country);
    event.Description = ViewConverterBase::Convert(dto->description);
    event.Directors = ViewConverterBase::Convert(dto->directors);
    event.Genre = ViewConverterBase::Convert(dto->genre);
    event.Starring = ViewConverterBase::Convert(dto->starring);
    event.Image = ViewConverterBase::Convert(dto->image);
    event.Showtimes = Texts(dto->nearestTimes, "nearestTimes");
    return event;
}

// The view holds a single card of this kind, so the occurrence index is not used; the same goes
// for the functions below that leave it unnamed.
SitesViewConverter::Item SitesViewConverter::OvaltaEvent(const SitesView& view, std::size_t) const
{
    if (!view.ovaltaEvent)
        return nullptr;
    auto item = std::make_shared<OvaltaEventWizardModel>(ConvertEvent(view.ovaltaEvent->event));
    // Replaces the event's own title, set by ConvertEvent, with the one from the card header.
    item->Title = ViewConverterBase::Convert(Require(view.ovaltaEvent->header, "header").title);
    return item;
}

SitesViewConverter::Item SitesViewConverter::OvaltaEvents(const SitesView& view, std::size_t) const
{
    // A missing header hides the whole list, while a header with no events gives an item with an
    // empty list.
    if (!view.ovaltaEvents || !view.ovaltaEvents->header)
        return nullptr;
    const auto& card = *view.ovaltaEvents;
    auto item = SiteItem<OvaltaEventsWizardModel>(card.header);
    item->Title = ViewConverterBase::Convert(card.header->title);
    for (const auto& event : card.events)
        item->Items.push_back(ConvertEvent(event));
    return item;
}

SitesViewConverter::Item SitesViewConverter::OvaltaPlace(const SitesView& view, std::size_t) const
{
    if (!view.ovaltaPlace || !view.ovaltaPlace->header)
        return nullptr;
    const auto& card = *view.ovaltaPlace;
    auto item = SiteItem<OvaltaPlaceWizardModel>(card.header);
    item->Title = ViewConverterBase::Convert(card.header->title);
    if (card.organization)
        item->Organization = _maps.ConvertOrganization(card.organization, card.phone);
    for (const auto& event : card.events)
        item->Events.push_back(ConvertEvent(event));
    return item;
}

SitesViewConverter::Item SitesViewConverter::Auto(const SitesView& view, std::size_t) const
{
    if (!view.autoCard)
        return nullptr;
    // The card is present, but its block may still be absent: SiteItem then throws, so the case is
    // logged and not skipped quietly. The market, misspell and laboro cards follow the same split.
    const auto& block = view.autoCard->autoBlock;
    auto item = SiteItem<AutoWizardModel>(block);
    item->Image = ViewConverterBase::Convert(block->image);
    item->Text = ViewConverterBase::Convert(block->text);
    item->Title = ViewConverterBase::Convert(block->title);
    item->VisibleUrl = ViewConverterBase::Convert(block->visibleUrl);
    item->Links = ConvertLinks(view.autoCard->links);
    return item;
}

SitesViewConverter::Item SitesViewConverter::Map(const SitesView& view, std::size_t) const
{
    if (!view.map || !view.map->header)
        return nullptr;
    const auto& header = *view.map->header;
    auto item = SiteItem<MapWizardModel>(header);
    item->Image = ViewConverterBase::Convert(header.image);
    item->Title = ViewConverterBase::Convert(header.title);
    return item;
}

SitesViewConverter::Item SitesViewConverter::MarketCategory(const SitesView& view, std::size_t) const
{
    if (!view.marketCategory)
        return nullptr;
    const auto& block = view.marketCategory->category;
    auto item = SiteItem<MarketCategoryWizardModel>(block);
    item->Text = ViewConverterBase::Convert(block->text);
    item->Title = ViewConverterBase::Convert(block->title);
    item->VisibleUrl = ViewConverterBase::Convert(block->visibleUrl);
    item->Links = ConvertLinks(view.marketCategory->links);
    return item;
}

SitesViewConverter::Item SitesViewConverter::MarketProduct(const SitesView& view, std::size_t) const
{
    if (!view.marketProduct)
        return nullptr;
    const auto& block = view.marketProduct->product;
    auto item = SiteItem<MarketProductWizardModel>(block);
    item->Image = ViewConverterBase::Convert(block->image);
    item->Price = ViewConverterBase::Convert(block->priceText);
    item->Title = ViewConverterBase::Convert(block->title);
    item->VisibleUrl = ViewConverterBase::Convert(block->visibleUrl);
    item->Links = ConvertLinks(view.marketProduct->links);
    return item;
}

SitesViewConverter::Item SitesViewConverter::Misspell(const SitesView& view, std::size_t) const
{
    if (!view.misspell)
        return nullptr;
    const auto& block = view.misspell->misspell;
    auto item = SiteItem<MisspellModel>(block);
    item->Text = ViewConverterBase::Convert(block->text);
    return item;
}

SitesViewConverter::Item SitesViewConverter::Laboro(const SitesView& view, std::size_t) const
{
    if (!view.laboro)
        return nullptr;
    const auto& block = view.laboro->laboro;
    auto item = SiteItem<LaboroWizardModel>(block);
    item->Text = ViewConverterBase::Convert(block->text);
    item->Title = ViewConverterBase::Convert(block->title);
    item->VisibleUrl = ViewConverterBase::Convert(block->visibleUrl);
    item->Links = ConvertLinks(view.laboro->links);
    return item;
}

SitesViewConverter::Item SitesViewConverter::Timetable(const SitesView& view, std::size_t) const
{
    if (!view.timetable)
        return nullptr;
    const auto& card = *view.timetable;
    const auto& header = Require(card.header, "header");
    // Compared case-sensitively with three known names; any other text gives no item and no log
    // entry, since the function returns and does not throw.
    const QString& kind = Require(header.type, "type").text;
    TimetableType type{};
    if (kind == u"transports")
        type = TimetableType::Transports;
    else if (kind == u"directions")
        type = TimetableType::Directions;
    else if (kind == u"suburban_directions")
        type = TimetableType::SuburbanDirections;
    else
        return nullptr;

    auto item = SiteItem<TimetableWizardModel>(header);
    item->DefaultRouteGroup = Require(header.defaultRouteGroup, "defaultRouteGroup").text;
    item->Title = ViewConverterBase::Convert(header.title);
    item->Type = type;
    // The routes are needed only to fill a group: a timetable without groups needs none.
    for (const auto& group : Require(card.routeGroups, "routeGroups")) {
        auto model = Create<TimetableRouteGroupModel>(group);
        model.Title = ViewConverterBase::Convert(group->title);
        model.TotalCount = ViewConverterBase::Convert(group->totalCount);
        // The group title doubles as the key that joins routes to the group, so it is required
        // here.
        const QString& title = Require(group->title, "title").text;
        // The routes are scanned again for each group and keep their order. With groups A and B
        // and routes marked A, B, A, group A gets the first and third and B the second; a route
        // that names neither is left out.
        for (const auto& route : Require(card.routes, "routes")) {
            if (Require(Require(route, "routes").group, "group").text != title)
                continue;
            auto routeModel = Create<TimetableRouteModel>(route);
            routeModel.Title = ViewConverterBase::Convert(route->title);
            routeModel.Number = ViewConverterBase::Convert(route->number);
            routeModel.TimeLeft = ViewConverterBase::Convert(route->timeLeft);
            routeModel.Price = ViewConverterBase::Convert(route->price);
            routeModel.Stops = ViewConverterBase::Convert(route->stops);
            routeModel.DepartureTime = ViewConverterBase::Convert(route->departureTime);
            routeModel.ArrivalTime = ViewConverterBase::Convert(route->arrivalTime);
            routeModel.Duration = ViewConverterBase::Convert(route->duration);
            model.Routes.push_back(std::move(routeModel));
        }
        item->RouteGroups.push_back(std::move(model));
    }
    return item;
}

// NOLINTEND(bugprone-unchecked-optional-access)

} // namespace Tovrin::Search::Serp::Converters
