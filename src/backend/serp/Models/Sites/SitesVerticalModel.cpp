/*
 * Describes the base record of a site row and lists the row kinds that a stored `SiteItemModel`
 * pointer can turn out to be.
 */
#include "backend/serp/Models/Sites/SitesVerticalModel.h"

namespace Tovrin::Search::Serp::Models::Sites {

Serialization::Record<SiteItemModel> DescribeRecord(Serialization::RecordTag<SiteItemModel>)
{
    using namespace Serialization;
    // The block's fields come in through `Base`; a new row type must also be added to the list
    // below.
    return Record<SiteItemModel>(Base<BlockModel>(), Field("Title", &SiteItemModel::Title),
                                 Field("VisibleUrl", &SiteItemModel::VisibleUrl))
        .Derived<WebDocumentModel, BannerModel, OvaltaEventWizardModel, OvaltaEventsWizardModel,
                 OvaltaPlaceWizardModel, AutoWizardModel, MapWizardModel, MarketCategoryWizardModel,
                 MarketProductWizardModel, MisspellModel, LaboroWizardModel, TimetableWizardModel>();
}

} // namespace Tovrin::Search::Serp::Models::Sites
