#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QObject>
#include <QString>

#include "app/ViewModels/SimpleVerticalViewModel.h"
#include "backend/serp/Models/Weather/WeatherVerticalModel.h"
#include "platform/mvvm/ObjectListModel.h"

namespace Tovrin::Search::App::ViewModels {

/// The weather now: the place, its temperature and the icon.
class CurrentWeatherViewModel final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString city READ City CONSTANT)
    Q_PROPERTY(QString temperature READ Temperature CONSTANT)
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)

public:
    CurrentWeatherViewModel(QString city, QString temperature, QString imageUrl);

    const QString& City() const { return _city; }
    const QString& Temperature() const { return _temperature; }
    const QString& ImageUrl() const { return _imageUrl; }

private:
    QString _city;
    QString _temperature;
    QString _imageUrl;
};

/// One part of a forecast day: its caption, icon and temperature.
class WeatherDayPartViewModel final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString dayPart READ DayPart CONSTANT)
    Q_PROPERTY(QString imageUrl READ ImageUrl CONSTANT)
    Q_PROPERTY(QString temperature READ Temperature CONSTANT)

public:
    WeatherDayPartViewModel(QString dayPart, QString imageUrl, QString temperature);

    const QString& DayPart() const { return _dayPart; }
    const QString& ImageUrl() const { return _imageUrl; }
    const QString& Temperature() const { return _temperature; }

private:
    QString _dayPart;
    QString _imageUrl;
    QString _temperature;
};

/// One forecast day: its date line (none for today), its stripe colour and its parts.
class WeatherDayViewModel final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString date READ DateText CONSTANT)
    Q_PROPERTY(bool dateVisibility READ DateVisibility CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ BackgroundColor CONSTANT)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* parts READ PartsModel CONSTANT)

public:
    WeatherDayViewModel(std::optional<QString> date, QColor backgroundColor,
                        std::vector<std::shared_ptr<WeatherDayPartViewModel>> parts);

    const std::optional<QString>& Date() const { return _date; }
    bool DateVisibility() const { return _date && !_date->isEmpty(); }
    const QColor& BackgroundColor() const { return _backgroundColor; }
    const Mvvm::BindableCollection<WeatherDayPartViewModel>& Parts() const { return _parts; }

private:
    QString DateText() const { return _date.value_or(QString()); }
    Mvvm::ObjectListModel* PartsModel() { return &_parts; }

    std::optional<QString> _date;
    QColor _backgroundColor;
    Mvvm::BindableCollection<WeatherDayPartViewModel> _parts;
};

/// The weather tab: the current weather and the forecast from today on, each day with the parts
/// still worth showing. The clock is read when the answer is added.
class WeatherVerticalViewModel : public SimpleVerticalViewModel<Serp::Models::Weather::WeatherVerticalModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(Tovrin::Search::App::ViewModels::CurrentWeatherViewModel* currentWeather READ
                   CurrentWeatherObject NOTIFY currentWeatherChanged)
    Q_PROPERTY(Tovrin::Mvvm::ObjectListModel* forecast READ ForecastModel CONSTANT)

public:
    /// What a phone shows of a forecast: the days ahead, and the parts of each in one row.
    static constexpr std::size_t MaxDays = 14;
    static constexpr std::size_t MaxDayParts = 6;

    WeatherVerticalViewModel();

    const std::shared_ptr<CurrentWeatherViewModel>& CurrentWeather() const { return _currentWeather; }
    const Mvvm::BindableCollection<WeatherDayViewModel>& Forecast() const { return _forecast; }

    /// The temperature as a whole number of degrees, toward zero; 0 when there is none.
    static QString GetTemperatureText(const std::optional<Serp::Models::QuantityCellModel>& temperature);

signals:
    void currentWeatherChanged();

protected:
    void AddData(std::shared_ptr<Serp::Models::Weather::WeatherVerticalModel> model) override;

private:
    CurrentWeatherViewModel* CurrentWeatherObject() const { return _currentWeather.get(); }
    Mvvm::ObjectListModel* ForecastModel() { return &_forecast; }
    /// One day of the forecast from its parts, in answer order.
    std::shared_ptr<WeatherDayViewModel>
    BuildDay(const QDateTime& date,
             const std::vector<const Serp::Models::Weather::WeatherDayPartModel*>& dayParts,
             int position) const;

    std::shared_ptr<CurrentWeatherViewModel> _currentWeather;
    Mvvm::BindableCollection<WeatherDayViewModel> _forecast;
};

} // namespace Tovrin::Search::App::ViewModels
