#pragma once

#include "app/ViewModels/Sites/SiteItemViewModel.h"
#include "backend/serp/Models/Video/VideoVerticalModel.h"

namespace Tovrin::Search::App::ViewModels {

/// A video: title, a relative date, its length, thumbnail and visible address.
class VideoViewModel : public Tovrin::Search::App::ViewModels::BlockViewModelBase, public IClickable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString date READ Date CONSTANT)
    Q_PROPERTY(QString duration READ Duration CONSTANT)
    Q_PROPERTY(QString thumbUrl READ ThumbUrl CONSTANT)
    Q_PROPERTY(QString visibleUrl READ VisibleUrl CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clickCommand READ ClickCommand CONSTANT)

public:
    VideoViewModel(const std::optional<QString>& parentElementId, Serp::Models::Video::VideoModel model);

    const QString& Title() const { return _title; }
    const QString& Date() const { return _date; }
    /// Null without a duration, empty for one of zero or less.
    const QString& Duration() const { return _duration; }
    const QString& ThumbUrl() const { return _thumbUrl; }
    const QString& VisibleUrl() const { return _visibleUrl; }
    Mvvm::Command* ClickCommand() override { return &_clickCommand; }

    /// The date in the format of today, yesterday or any other day, by the local calendar; empty
    /// without a date.
    static QString RelativeDate(const std::optional<QDateTime>& date, const QString& todayFormat,
                                const QString& yesterdayFormat, const QString& dateFormat);
    static QString DurationText(std::optional<std::chrono::seconds> duration);

private:
    Serp::Models::Video::VideoModel _model;
    QString _title;
    QString _date;
    QString _duration;
    QString _thumbUrl;
    QString _visibleUrl;
    Tovrin::Common::RelayCommand _clickCommand{[this] { ReportViewAndLaunch(*this, _model); }};
};

} // namespace Tovrin::Search::App::ViewModels
