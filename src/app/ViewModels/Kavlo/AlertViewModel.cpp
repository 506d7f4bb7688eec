#include "app/ViewModels/Kavlo/AlertViewModel.h"

#include <QPointer>
#include <QTimeZone>

#include "app/Container.h"
#include "app/ViewModels/FocusSearchBarMessage.h"
#include "base/Common/IScheduler.h"
#include "base/Common/UriUtils.h"
#include "base/Globalization/Format.h"
#include "platform/async/Clock.h"
#include "platform/mvvm/EventAggregator.h"

namespace Tovrin::Search::App::ViewModels {

const QString AlertItemViewModel::HtmlTemplate =
    u"<!DOCTYPE html><html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, user-scalable=no\" /></head>"
    "<body>{0}</body><style>h1 {{ font-family: \"Segoe UI\", sans-serif; font-size: 36px; font-weight: 400; "
    "margin-top: 20px; margin-bottom: 0px; margin-left: 12px; margin-right: 10px; }} p {{ font-family: "
    "\"Segoe UI\", sans-serif; font-size: 18px; margin-top: 1em; margin-left: 12px; margin-right: 12px; }}"
    "</style></html>"_qs;

AlertItemViewModel::AlertItemViewModel(const Kavlo::Models::AlertItemModel& model, QColor color,
                                       QColor backgroundColor)
    : KavloBlockViewModel(model, u"AlertItemViewModel")
    , _description(model.Description)
    , _title(model.Title)
    , _color(color)
    , _backgroundColor(backgroundColor)
{}

void AlertItemViewModel::OpenNativeView(const QUrl& uri)
{
    static_cast<void>(uri);
    if (_description.isEmpty())
        return;
    WebBrowserParameters parameters;
    // The description is the backend's own markup and is shown as such.
    parameters.Content =
        Globalization::Format(Globalization::Culture::Invariant(), HtmlTemplate, _description);
    parameters.IsTitleVisible = false;
    NavigateToBrowser(std::move(parameters));
}

namespace {

/// Now, on the clock of the date's own kind (local, UTC or a fixed offset).
QDateTime NowLike(const QDateTime& date)
{
    const QDateTime now = Async::CurrentClock().UtcNow();
    switch (date.timeSpec()) {
    case Qt::LocalTime:
        return now.toLocalTime();
    case Qt::OffsetFromUTC:
        return now.toOffsetFromUtc(date.offsetFromUtc());
    case Qt::TimeZone:
        return now.toTimeZone(date.timeZone());
    case Qt::UTC:
        break;
    }
    return now.toUTC();
}

QDateTime Midnight(const QDateTime& like, QDate date)
{
    QDateTime midnight = like;
    midnight.setDate(date);
    midnight.setTime(QTime(0, 0));
    return midnight;
}

} // namespace

AlertViewModel::AlertViewModel(const Kavlo::Models::AlertModel& model,
                               const Globalization::Culture& cultureInfo)
    : _speechRecognizerLauncher(Container::Get<Common::ISpeechRecognizerLauncher>())
    , _cultureInfo(cultureInfo)
    , _nextDate(model.Date)
    , _city(model.City)
    , _backgroundColor(model.BackgroundColor.ToQColor())
    , _color(model.Color.ToQColor())
{
    if (const auto image = Tovrin::Common::UriUtils::ToAbsoluteUri(model.ImageUrl))
        _imageUrl = image->toString(QUrl::FullyEncoded);
    UpdateDate();
    std::vector<std::shared_ptr<AlertItemViewModel>> items;
    items.reserve(model.Items.size());
    for (const auto& line : model.Items)
        items.push_back(std::make_shared<AlertItemViewModel>(line, _color, GetAlertBackgroundColor()));
    _items.AppendRange(std::move(items));
}

void AlertViewModel::focusSearchBar()
{
    Container::Get<Mvvm::EventAggregator>()->Publish(FocusSearchBarMessage{},
                                                     Mvvm::Delivery::PublishingThread);
}

void AlertViewModel::launchSpeechRecognizer()
{
    _speechRecognizerLauncher->Launch();
}

void AlertViewModel::UpdateDate()
{
    if (!_nextDate.isValid())
        return;
    QDateTime date = _nextDate;
    // An alert dated in the past shows today at once instead of stepping through the days.
    const QDate today = NowLike(date).date();
    if (date.date() < today)
        date = Midnight(date, today);
    _nextDate = Midnight(date, date.date().addDays(1));

    // The day is put in capitals by the rules of the language it is written in: an English
    // "Fri" in a Turkish interface stays "FRI".
    QString text = Globalization::FormatDateTime(_cultureInfo, date, u"d MMMM, ") +
                   _cultureInfo.ToUpper(Globalization::FormatDateTime(_cultureInfo, date, u"ddd"));
    SetProperty(_date, std::move(text), &AlertViewModel::dateChanged);

    // The turn runs on this view model's thread, and not at all once it is gone.
    const QPointer<AlertViewModel> self(this);
    Container::Get<Tovrin::Common::IScheduler>()->Schedule(
        [self] {
            if (self)
                QMetaObject::invokeMethod(self.data(), [self] {
                    if (self)
                        self->UpdateDate();
                });
        },
        _nextDate);
}

QColor AlertViewModel::GetAlertBackgroundColor()
{
    _alertOpacity += 0.1F;
    if (_alertOpacity >= 0.7F)
        _alertOpacity = 0.5F;
    return QColor(0, 0, 0, static_cast<int>(_alertOpacity * 255.0F));
}

} // namespace Tovrin::Search::App::ViewModels
