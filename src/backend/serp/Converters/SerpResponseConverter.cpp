/*
 * Builds the page model from a whole results answer by handing each view to the converter for its
 * run-time type. Convert copies the identifiers and request texts, then calls ConvertView per view
 * and keeps the results that are not null. ConvertView tries the known view types in turn and
 * catches what a converter throws, so one bad view costs its own vertical and not the page. A new
 * kind of view needs its own TryConvert entry in that chain, or it is reported as unconverted.
 */
#include "backend/serp/Converters/SerpResponseConverter.h"

#include "backend/serp/Converters/ConverterViewConverter.h"
#include "backend/serp/Converters/ImagesViewConverter.h"
#include "backend/serp/Converters/MapViewConverter.h"
#include "backend/serp/Converters/NewsViewConverter.h"
#include "backend/serp/Converters/SitesViewConverter.h"
#include "backend/serp/Converters/TranslationViewConverter.h"
#include "backend/serp/Converters/VideoViewConverter.h"
#include "backend/serp/Converters/WeatherViewConverter.h"
#include "base/Common/Logger.h"

namespace Tovrin::Search::Serp::Converters {
namespace {

using Tovrin::Common::Logger;

// Tells whether the view has type V, not whether a vertical came out: a converter may return null
// for a view with nothing to show, and that still counts as handled. On a type mismatch result is
// left untouched.
template <class Converter, class V>
bool TryConvert(const Dto::View& view, const QString& requestId,
                std::shared_ptr<Models::VerticalBaseModel>& result)
{
    const auto* typed = dynamic_cast<const V*>(&view);
    if (!typed)
        return false;
    result = Converter(requestId).Convert(typed);
    return true;
}

// A null view has no kind to name, so its message ends in empty brackets.
void ReportUnconverted(const Dto::View* view)
{
    const QString name = view ? u"Tovrin.Search.Serp.Dto."_qs + QString::fromLatin1(view->Kind()) : QString();
    Logger::SendError(u"Could not convert view [%1]"_qs.arg(name));
}

} // namespace

std::shared_ptr<Models::VerticalBaseModel> SerpResponseConverter::ConvertView(const Dto::View* view,
                                                                              const QString& requestId)
{
    std::shared_ptr<Models::VerticalBaseModel> result;
    try {
        // Evaluation stops at the first matching type, so at most one converter runs; a null view
        // skips the chain and is reported below.
        const bool converted =
            view && (TryConvert<SitesViewConverter, Dto::SitesView>(*view, requestId, result) ||
                     TryConvert<ConverterViewConverter, Dto::ConverterView>(*view, requestId, result) ||
                     TryConvert<ImagesViewConverter, Dto::ImagesView>(*view, requestId, result) ||
                     TryConvert<MapViewConverter, Dto::MapView>(*view, requestId, result) ||
                     TryConvert<NewsViewConverter, Dto::NewsArticlesView>(*view, requestId, result) ||
                     TryConvert<NewsViewConverter, Dto::NewsRubricView>(*view, requestId, result) ||
                     TryConvert<NewsViewConverter, Dto::NewsStoryView>(*view, requestId, result) ||
                     TryConvert<TranslationViewConverter, Dto::TranslationView>(*view, requestId, result) ||
                     TryConvert<VideoViewConverter, Dto::VideoView>(*view, requestId, result) ||
                     TryConvert<WeatherViewConverter, Dto::WeatherView>(*view, requestId, result));
        if (!converted)
            ReportUnconverted(view);
        return result;
    } catch (...) {
        Logger::SendError(std::current_exception());
        ReportUnconverted(view);
        return nullptr;
    }
}

Models::SerpResultModel SerpResponseConverter::Convert(const Dto::SerpResponse& dto)
{
    if (!dto.info)
        throw ArgumentNullException("dto");
    const auto& info = *dto.info;
    Models::SerpResultModel model{info.requestId,           info.appRequestId, info.requestText,
                                  info.originalRequestText, info.isPorno,      {}};
    // Nulls are dropped without a gap: if the second of three views gives none, Verticals holds
    // the first and the third.
    for (const auto& view : dto.viewports)
        if (auto vertical = ConvertView(view.get(), info.requestId))
            model.Verticals.push_back(std::move(vertical));
    return model;
}

} // namespace Tovrin::Search::Serp::Converters
