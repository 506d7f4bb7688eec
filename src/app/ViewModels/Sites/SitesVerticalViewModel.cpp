/*
 * Turns a page of search results into the flat list of rows that the sites tab shows. AddData
 * walks the page, AddItem picks the row type by the item's runtime kind, and AddLinks adds the
 * link rows under a card. The rows are siblings in one list, so order alone ties a phone, address
 * or link row to its card. Each row takes its identifier from the current row count, so a row must
 * be appended before the next one is created.
 */
#include "app/ViewModels/Sites/SitesVerticalViewModel.h"

#include "app/Resources/MainStrings.h"
#include "app/ViewModels/Sites/AutoWizardViewModel.h"
#include "app/ViewModels/Sites/BannerViewModel.h"
#include "app/ViewModels/Sites/LaboroWizardViewModel.h"
#include "app/ViewModels/Sites/LinkViewModel.h"
#include "app/ViewModels/Sites/MapWizardViewModel.h"
#include "app/ViewModels/Sites/MarketCategoryWizardViewModel.h"
#include "app/ViewModels/Sites/MarketProductWizardViewModel.h"
#include "app/ViewModels/Sites/MisspellViewModel.h"
#include "app/ViewModels/Sites/OrganizationAddressViewModel.h"
#include "app/ViewModels/Sites/OvaltaEventsWizardViewModel.h"
#include "app/ViewModels/Sites/PhoneBaseViewModel.h"
#include "app/ViewModels/Sites/TimetableWizardViewModel.h"
#include "app/ViewModels/Sites/VideoSnippetViewModel.h"
#include "app/ViewModels/Sites/WebDocumentViewModel.h"

namespace Tovrin::Search::App::ViewModels {

namespace Sites = Serp::Models::Sites;

namespace {

/// The item as its own kind, or null.
template <class T> std::shared_ptr<const T> As(const std::shared_ptr<Sites::SiteItemModel>& item)
{
    // The result shares ownership with the item, so a row that stores it keeps the model alive
    // after the page itself is released.
    return std::dynamic_pointer_cast<const T>(std::shared_ptr<const Sites::SiteItemModel>(item));
}

} // namespace

SitesVerticalViewModel::SitesVerticalViewModel(
    Serp::ISerpManager& serpManager,
    Storage::IRepository<Models::MainViewTombstoningModel>& tombstoningRepository)
    : ListVerticalViewModel(u"SitesVerticalViewModel", serpManager, tombstoningRepository)
{
    SetTitle(Resources::MainStrings::Sites());
}

QString SitesVerticalViewModel::GetNextItemElementId() const
{
    // Count() is read before the new row is appended, so it equals the index that row will get:
    // with three rows present the next one is numbered 3.
    return GetItemElementId(Count(), QStringLiteral("Items"));
}

void SitesVerticalViewModel::AddData(const std::shared_ptr<Sites::SitesVerticalModel>& model)
{
    // Null items are skipped and use up no index.
    for (const auto& item : model->Items)
        if (item)
            AddItem(item);
}

void SitesVerticalViewModel::AddItem(const std::shared_ptr<Sites::SiteItemModel>& item)
{
    // The first matching kind wins, and a new kind needs its own branch here to be shown at all.
    if (auto document = As<Sites::WebDocumentModel>(item)) {
        // A document with a video becomes a single row; its organization and links are not added.
        if (document->Video) {
            Append(std::make_shared<VideoSnippetViewModel>(GetNextItemElementId(), document));
            return;
        }
        // The pointer is copied, not moved, because the organization and links are still read from
        // the document below. Branches that add just one row move theirs instead.
        Append(std::make_shared<WebDocumentViewModel>(GetNextItemElementId(), document));
        if (const auto& organization = document->Organization) {
            // On an empty list, a document with phones, an organization and two links gives the
            // document row 0, phones 1, address 2 and links 3 and 4. Without phones the address
            // moves up to 1.
            if (!organization->Phones.empty())
                Append(std::make_shared<OrganizationPhoneViewModel>(GetNextItemElementId(), *organization));
            // The last argument tells the address row whether it ends the group: it is true when
            // no link rows follow.
            Append(std::make_shared<OrganizationAddressViewModel>(GetNextItemElementId(), *organization,
                                                                  document->Links.empty()));
        }
        AddLinks(document->Links);
    } else if (auto event = As<Sites::OvaltaEventWizardModel>(item)) {
        Append(std::make_shared<OvaltaEventWizardViewModel>(GetNextItemElementId(), std::move(event)));
    } else if (auto events = As<Sites::OvaltaEventsWizardModel>(item)) {
        Append(std::make_shared<OvaltaEventsWizardViewModel>(GetNextItemElementId(), std::move(events)));
    } else if (auto autoCard = As<Sites::AutoWizardModel>(item)) {
        Append(std::make_shared<AutoWizardViewModel>(GetNextItemElementId(), autoCard));
        AddLinks(autoCard->Links);
    } else if (auto banner = As<Sites::BannerModel>(item)) {
        Append(std::make_shared<BannerViewModel>(GetNextItemElementId(), banner));
        // The phone row is built from the whole banner, not just from its phone.
        if (banner->Phone)
            Append(std::make_shared<BannerPhoneViewModel>(GetNextItemElementId(), *banner));
    } else if (auto map = As<Sites::MapWizardModel>(item)) {
        Append(std::make_shared<MapWizardViewModel>(GetNextItemElementId(), std::move(map)));
    } else if (auto product = As<Sites::MarketProductWizardModel>(item)) {
        Append(std::make_shared<MarketProductWizardViewModel>(GetNextItemElementId(), product));
        AddLinks(product->Links);
    } else if (auto category = As<Sites::MarketCategoryWizardModel>(item)) {
        Append(std::make_shared<MarketCategoryWizardViewModel>(GetNextItemElementId(), category));
        AddLinks(category->Links);
    } else if (auto misspell = As<Sites::MisspellModel>(item)) {
        Append(std::make_shared<MisspellViewModel>(GetNextItemElementId(), std::move(misspell)));
    } else if (auto laboro = As<Sites::LaboroWizardModel>(item)) {
        Append(std::make_shared<LaboroWizardViewModel>(GetNextItemElementId(), laboro));
        AddLinks(laboro->Links);
    } else if (auto timetable = As<Sites::TimetableWizardModel>(item)) {
        Append(std::make_shared<TimetableWizardViewModel>(GetNextItemElementId(), std::move(timetable)));
    }
    // Any other kind (a place card among them) has no row.
}

void SitesVerticalViewModel::AddLinks(const std::vector<Sites::LinkModel>& links)
{
    // For two links the last argument is false, then true. An empty list adds nothing.
    for (std::size_t i = 0; i < links.size(); ++i)
        Append(std::make_shared<LinkViewModel>(GetNextItemElementId(), links[i], i + 1 == links.size()));
}

} // namespace Tovrin::Search::App::ViewModels
