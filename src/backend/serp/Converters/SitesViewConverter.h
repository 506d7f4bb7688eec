/*
 * Declares the converter for sites views. Convert drives it: it finds the function for each card
 * name in _cards and calls it through a CardConversion pointer, which is why the card functions
 * share one signature even where the index goes unused. They return a pointer to the base item,
 * null meaning no row, and rely on the helper functions and the two nested converters to fill it.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "backend/serp/Converters/MapViewConverter.h"
#include "backend/serp/Converters/VideoViewConverter.h"
#include "backend/serp/Dto/SitesView.h"
#include "backend/serp/Models/Sites/SitesVerticalModel.h"

namespace Tovrin::Search::Serp::Converters {

/// Turns a sites view into its rows in the order that "@layout" names the cards. A card that gives
/// nothing is skipped; one that fails is logged and skipped, and the other cards stay.
class SitesViewConverter : public ViewConverterBase
{
public:
    // Upper limit on links per item; ConvertLinks ignores those after the fourth.
    static constexpr std::size_t MaxLinksCount = 4;

    explicit SitesViewConverter(const QString& requestId);

    std::shared_ptr<Models::Sites::SitesVerticalModel> Convert(const Dto::SitesView* dto) const;

private:
    using Item = std::shared_ptr<Models::Sites::SiteItemModel>;
    using CardConversion = Item (SitesViewConverter::*)(const Dto::SitesView& view, std::size_t index) const;

    Item WebDocument(const Dto::SitesView& view, std::size_t index) const;
    Item Banner(const Dto::SitesView& view, std::size_t index) const;
    Item OvaltaEvent(const Dto::SitesView& view, std::size_t index) const;
    Item OvaltaEvents(const Dto::SitesView& view, std::size_t index) const;
    Item OvaltaPlace(const Dto::SitesView& view, std::size_t index) const;
    Item Auto(const Dto::SitesView& view, std::size_t index) const;
    Item Map(const Dto::SitesView& view, std::size_t index) const;
    Item MarketCategory(const Dto::SitesView& view, std::size_t index) const;
    Item MarketProduct(const Dto::SitesView& view, std::size_t index) const;
    Item Misspell(const Dto::SitesView& view, std::size_t index) const;
    Item Laboro(const Dto::SitesView& view, std::size_t index) const;
    Item Timetable(const Dto::SitesView& view, std::size_t index) const;

    Models::Sites::OvaltaEventWizardModel ConvertEvent(const std::optional<Dto::OvaltaEventBlock>& dto) const;
    std::vector<Models::Sites::LinkModel> ConvertLinks(const Dto::LinkBlocks& links) const;
    // Defined in the source file, so it can be instantiated only there.
    template <class M, class B> std::shared_ptr<M> SiteItem(const B& block) const;

    // The transparent comparison lets Convert search with a QStringView and build no QString for
    // each layout part.
    std::map<QString, CardConversion, std::less<>> _cards;
    MapViewConverter _maps;
    VideoViewConverter _videos;
};

} // namespace Tovrin::Search::Serp::Converters
