#pragma once

#include <QColor>
#include <QDateTime>

#include "app/ViewModels/Kavlo/KavloBlockViewModel.h"
#include "app/ViewModels/Kavlo/KavloItemViewModel.h"
#include "backend/common/ISpeechRecognizerLauncher.h"
#include "base/Globalization/Culture.h"

namespace Tovrin::Search::App::ViewModels {

/// One line of the alert: a title on a shade of its own; a tap opens its description.
class AlertItemViewModel : public Tovrin::Search::App::ViewModels::KavloBlockViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QColor color READ Color CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ BackgroundColor CONSTANT)

public:
    /// The page that a line's description opens in; {0} is the description, as HTML.
    static const QString HtmlTemplate;

    AlertItemViewModel(const Kavlo::Models::AlertItemModel& model, QColor color, QColor backgroundColor);

    const QString& Title() const noexcept { return _title; }
    QColor Color() const noexcept { return _color; }
    QColor BackgroundColor() const noexcept { return _backgroundColor; }

protected:
    void OpenNativeView(const QUrl& uri) override;

private:
    QString _description;
    QString _title;
    QColor _color;
    QColor _backgroundColor;
};

/// The alert at the top of the home page: today's date, the city, a colour or a picture, the
/// page's own search box and voice button, and the alert's lines. The date turns at midnight.
class AlertViewModel : public Tovrin::Search::App::ViewModels::KavloItemViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString date READ Date NOTIFY dateChanged)
    Q_PROPERTY(QString city READ City CONSTANT)
    Q_PROPERTY(QColor color READ Color CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ BackgroundColor CONSTANT)
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)
    Q_PROPERTY(bool hasImage READ HasImage CONSTANT)
    Q_PROPERTY(bool hasItems READ HasItems CONSTANT)
    Q_PROPERTY(bool isSpeechRecognizerAvailable READ IsSpeechRecognizerAvailable CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* items READ Items CONSTANT)

public:
    AlertViewModel(const Kavlo::Models::AlertModel& model, const Globalization::Culture& cultureInfo);

    const QString& Date() const noexcept { return _date; }
    const QString& City() const noexcept { return _city; }
    QColor Color() const noexcept { return _color; }
    /// The solid background, shown where there is no picture (and under it while it loads).
    QColor BackgroundColor() const noexcept { return _backgroundColor; }
    /// The picture that fills the block, cropped, aligned to the top; empty for none.
    const QString& ImageUrl() const noexcept { return _imageUrl; }
    bool HasImage() const noexcept { return !_imageUrl.isEmpty(); }
    bool HasItems() const noexcept { return !_items.IsEmpty(); }
    bool IsSpeechRecognizerAvailable() const { return _speechRecognizerLauncher->IsAvailable(); }
    Mvvm::BindableCollection<AlertItemViewModel>* Items() { return &_items; }
    /// The midnight at which the date turns next.
    const QDateTime& NextDate() const noexcept { return _nextDate; }

    Q_INVOKABLE void focusSearchBar();
    Q_INVOKABLE void launchSpeechRecognizer();
    void FocusSearchBar() { focusSearchBar(); }
    void LaunchSpeechRecognizer() { launchSpeechRecognizer(); }

    /// Shows the date of the next midnight (or today's, for an alert dated in the past) and
    /// schedules itself again at the midnight after it, for as long as this view model lives.
    void UpdateDate();
    /// The next line's shade: black at a rising opacity that then alternates.
    QColor GetAlertBackgroundColor();

signals:
    void dateChanged();

private:
    std::shared_ptr<Common::ISpeechRecognizerLauncher> _speechRecognizerLauncher;
    const Globalization::Culture& _cultureInfo;
    QDateTime _nextDate;
    float _alertOpacity = 0.2F;
    QString _date;
    QString _city;
    QColor _backgroundColor;
    QString _imageUrl;
    QColor _color;
    Mvvm::BindableCollection<AlertItemViewModel> _items;
};

} // namespace Tovrin::Search::App::ViewModels
