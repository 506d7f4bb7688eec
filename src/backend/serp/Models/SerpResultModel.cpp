/*
 * Describes the base record of the verticals together with the kinds that can stand behind a base
 * pointer, which lets the verticals of a stored result come back as their own types. It sits here
 * because listing the kinds takes the headers of them all, which the base header does without.
 */
#include "backend/serp/Models/SerpResultModel.h"

#include "backend/serp/Models/ConverterVerticalModel.h"
#include "backend/serp/Models/Images/ImagesVerticalModel.h"
#include "backend/serp/Models/Maps/MapsVerticalModel.h"
#include "backend/serp/Models/News/NewsVerticalModels.h"
#include "backend/serp/Models/Sites/SitesVerticalModel.h"
#include "backend/serp/Models/Translation/TranslationVerticalModel.h"
#include "backend/serp/Models/Video/VideoVerticalModel.h"
#include "backend/serp/Models/Weather/WeatherVerticalModel.h"

namespace Tovrin::Search::Serp::Models {

Serialization::Record<VerticalBaseModel> DescribeRecord(Serialization::RecordTag<VerticalBaseModel>)
{
    using namespace Serialization;
    // A new vertical needs an entry in this list as well as its own named record.
    return Record<VerticalBaseModel>(Field("NextPageUrl", &VerticalBaseModel::NextPageUrl))
        .Derived<Sites::SitesVerticalModel, Images::ImagesVerticalModel, Video::VideoVerticalModel,
                 News::NewsArticlesVerticalModel, News::NewsRubricVerticalModel, News::NewsStoryVerticalModel,
                 Maps::MapsVerticalModel, Weather::WeatherVerticalModel,
                 Translation::TranslationVerticalModel, ConverterVerticalModel>();
}

} // namespace Tovrin::Search::Serp::Models
