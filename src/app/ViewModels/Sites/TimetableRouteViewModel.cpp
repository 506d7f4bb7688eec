#include "app/ViewModels/Sites/TimetableRouteViewModel.h"

#include <QGuiApplication>
#include <QPalette>

#include "app/ViewModels/Sites/SitesText.h"
#include "base/Globalization/Format.h"

namespace Tovrin::Search::App::ViewModels {

using Globalization::Culture;
using Globalization::Format;

namespace {

bool IsDarkTheme()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

/// Alternating rows: odd positions are transparent, even ones a faint tint of the text colour.
QColor AlternatingBackground(int position)
{
    if (position % 2 == 1)
        return Qt::transparent;
    return IsDarkTheme() ? QColor(255, 255, 255, 25) : QColor(0, 0, 0, 25);
}

void AppendPart(QString& text, QStringView key, std::int64_t value)
{
    const QString part = Format(Culture::Invariant(), SitesText(key), value);
    const QString previous = text.trimmed();
    text = previous.isEmpty() ? part : previous + u' ' + part;
}

} // namespace

TimetableRouteViewModel::TimetableRouteViewModel(Serp::Models::Sites::TimetableRouteModel model, int position)
    : BlockViewModelBase(u"TimetableRouteViewModel", std::nullopt)
    , _model(std::move(model))
    , _position(position)
    , _backgroundColor(AlternatingBackground(position))
{
    const QString number = GetValue(_model.Number);
    if (number.isEmpty()) {
        _title = GetValue(_model.Title);
    } else {
        _title = number;
        _subtitle = GetValue(_model.Title);
    }
    if (_model.DepartureTime && _model.ArrivalTime)
        _time = Format(Culture::Current(), u"{0:t} \u2014 {1:t}", _model.DepartureTime->Value,
                       _model.ArrivalTime->Value);
    if (_model.Duration)
        _duration = Format(Culture::Current(), SitesText(u"TimetableDurationFormat"),
                           DurationText(_model.Duration->Value));
    if (const QString stops = GetValue(_model.Stops); !stops.isEmpty())
        _stops = Format(Culture::Current(), SitesText(u"TimetableStopsFormat"), stops);
    _price = GetValue(_model.Price);
    _timeLeft = GetValue(_model.TimeLeft);
}

QString TimetableRouteViewModel::DurationText(std::chrono::seconds duration)
{
    const auto days = std::chrono::duration_cast<std::chrono::days>(duration);
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(duration - days);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(duration - days - hours);
    QString text;
    if (days.count() > 0)
        AppendPart(text, u"TimetableDurationDaysFormat", days.count());
    if (hours.count() > 0)
        AppendPart(text, u"TimetableDurationHoursFormat", hours.count());
    if (minutes.count() > 0 && !(days.count() > 0 && hours.count() > 0))
        AppendPart(text, u"TimetableDurationMinutesFormat", minutes.count());
    return text;
}

} // namespace Tovrin::Search::App::ViewModels
