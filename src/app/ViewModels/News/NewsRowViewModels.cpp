/*
 * Builds the rows of the news tabs. Each constructor moves its model into the row and reads the
 * display texts from there once, while the command goes back to the stored model at tap time.
 * Article and picture taps report a view and launch the model; a rubric tap records an action with
 * the model's request id and launches nothing.
 */
#include "app/ViewModels/News/NewsRowViewModels.h"

#include "app/Resources/NewsStrings.h"
#include "app/ViewModels/Sites/SiteItemViewModel.h"
#include "app/ViewModels/Video/VideoViewModel.h"
#include "base/Globalization/Format.h"

namespace Tovrin::Search::App::ViewModels {

using Resources::NewsStrings;

namespace {

// An article without a date keeps the bare source, with no trailing comma. Otherwise the source is
// joined to the date that RelativeDate makes from the today, yesterday and general formats.
QString SourceLine(const Serp::Models::News::NewsArticleModel& model)
{
    QString source = BlockViewModelBase::GetValue(model.Source);
    const auto date = BlockViewModelBase::GetValue(model.Date);
    if (!date)
        return source;
    return Globalization::Format(Globalization::Culture::Current(), u"{0}, {1}", source,
                                 VideoViewModel::RelativeDate(date, NewsStrings::TodayDateFormat(),
                                                              NewsStrings::YesterdayDateFormat(),
                                                              NewsStrings::DateFormat()));
}

} // namespace

// `_model` is declared before the texts, so it is filled by the time they read it; the parameter
// `model` has been moved from by then.
NewsArticleViewModel::NewsArticleViewModel(const std::optional<QString>& parentElementId,
                                           Serp::Models::News::NewsArticleModel model)
    : BlockViewModelBase(u"NewsArticleViewModel", parentElementId)
    , _model(std::move(model))
    , _title(GetValue(_model.Title))
    , _text(GetValue(_model.Text))
    , _source(SourceLine(_model))
    , _clickCommand([this] { ReportViewAndLaunch(*this, _model); })
{}

NewsArticleImageViewModel::NewsArticleImageViewModel(const std::optional<QString>& parentElementId,
                                                     Serp::Models::News::NewsArticleImageModel model)
    : BlockViewModelBase(u"NewsArticleImageViewModel", parentElementId)
    , _model(std::move(model))
    , _imageUrl(GetImageUrl(_model.Image))
    , _source(GetValue(_model.Source))
    , _showSiteCommand([this] { ReportViewAndLaunch(*this, _model); })
{}

// `hasImage` is the list's decision and is stored apart from `_imageUrl`, which is read from the
// model even when the picture is not to be shown.
NewsRubricViewModel::NewsRubricViewModel(const std::optional<QString>& parentElementId,
                                         Serp::Models::News::NewsRubricModel model, bool hasImage)
    : BlockViewModelBase(u"NewsRubricViewModel", parentElementId)
    , _model(std::move(model))
    , _hasImage(hasImage)
    , _title(GetValue(_model.Title))
    , _imageUrl(GetImageUrl(_model.Image))
    , _showStoryCommand([this] { ReportActionEvent(Logs::ViewportActionType::AJAX, _model.RequestId); })
{}

} // namespace Tovrin::Search::App::ViewModels
