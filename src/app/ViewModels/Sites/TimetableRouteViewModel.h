#pragma once

#include <chrono>

#include <QColor>

#include "app/ViewModels/Sites/SiteItemViewModel.h"

namespace Tovrin::Search::App::ViewModels {

/// One route of a timetable group: number or title, times, duration, stops and price, on the
/// alternating background of its position.
class TimetableRouteViewModel : public Tovrin::Search::App::ViewModels::BlockViewModelBase, public IClickable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString subtitle READ Subtitle CONSTANT)
    Q_PROPERTY(bool subtitleVisibility READ SubtitleVisibility CONSTANT)
    Q_PROPERTY(QString time READ Time CONSTANT)
    Q_PROPERTY(QString timeLeft READ TimeLeft CONSTANT)
    Q_PROPERTY(QString duration READ Duration CONSTANT)
    Q_PROPERTY(bool durationVisibility READ DurationVisibility CONSTANT)
    Q_PROPERTY(QString price READ Price CONSTANT)
    Q_PROPERTY(QString stops READ Stops CONSTANT)
    Q_PROPERTY(bool stopsVisibility READ StopsVisibility CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ BackgroundColor CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::Command* clickCommand READ ClickCommand CONSTANT)

public:
    TimetableRouteViewModel(Serp::Models::Sites::TimetableRouteModel model, int position);

    const Serp::Models::Sites::TimetableRouteModel& Model() const { return _model; }
    int Position() const { return _position; }
    const QString& Title() const { return _title; }
    const QString& Subtitle() const { return _subtitle; }
    bool SubtitleVisibility() const { return !_subtitle.isEmpty(); }
    const QString& Time() const { return _time; }
    const QString& TimeLeft() const { return _timeLeft; }
    const QString& Duration() const { return _duration; }
    bool DurationVisibility() const { return !_duration.isEmpty(); }
    const QString& Price() const { return _price; }
    const QString& Stops() const { return _stops; }
    bool StopsVisibility() const { return !_stops.isEmpty(); }
    QColor BackgroundColor() const { return _backgroundColor; }
    Mvvm::Command* ClickCommand() override { return &_clickCommand; }

    /// "1 d 2 h", "2 h 30 min": days, hours and minutes that are not zero; minutes are left out
    /// when there are both days and hours. Under a minute gives an empty text.
    static QString DurationText(std::chrono::seconds duration);

private:
    Serp::Models::Sites::TimetableRouteModel _model;
    int _position;
    QString _title;
    QString _subtitle;
    QString _time;
    QString _timeLeft;
    QString _duration;
    QString _price;
    QString _stops;
    QColor _backgroundColor;
    Tovrin::Common::RelayCommand _clickCommand{[this] { ReportViewAndLaunch(*this, _model); }};
};

} // namespace Tovrin::Search::App::ViewModels
