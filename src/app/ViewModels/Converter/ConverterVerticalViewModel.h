#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include "app/ViewModels/SimpleVerticalViewModel.h"
#include "backend/converter/IConverterManager.h"
#include "backend/serp/Models/ConverterVerticalModel.h"
#include "base/Globalization/Decimal.h"

namespace Tovrin::Search::App::ViewModels {

/// The converter tab: shows the backend's conversion first, then loads the rates table from the
/// answer's address and recalculates on every change of the amount or of a unit. Amounts are
/// decimals, written and read in the interface culture. Until the table is loaded (and for good
/// when loading fails) the card shows the backend's result and cannot be edited.
class ConverterVerticalViewModel final : public SimpleVerticalViewModel<Serp::Models::ConverterVerticalModel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(QString fromUnitName READ FromUnitName WRITE SetFromUnitName NOTIFY fromUnitNameChanged)
    Q_PROPERTY(QString toUnitName READ ToUnitName WRITE SetToUnitName NOTIFY toUnitNameChanged)
    Q_PROPERTY(
        QString fromValueString READ FromValueString WRITE SetFromValueString NOTIFY fromValueStringChanged)
    Q_PROPERTY(QString toValueString READ ToValueStringText NOTIFY toValueStringChanged)
    Q_PROPERTY(QString source READ Source NOTIFY sourceChanged)
    Q_PROPERTY(bool isCalculationEnabled READ IsCalculationEnabled NOTIFY isCalculationEnabledChanged)
    Q_PROPERTY(bool isCalculationDisabled READ IsCalculationDisabled NOTIFY isCalculationDisabledChanged)
    Q_PROPERTY(QStringList fromUnitNames READ FromUnitNames NOTIFY fromUnitNamesChanged)
    Q_PROPERTY(QStringList toUnitNames READ ToUnitNames NOTIFY toUnitNamesChanged)
    /// The pickers' view of the chosen units: their places in the offered lists.
    Q_PROPERTY(int fromUnitIndex READ FromUnitIndex WRITE SetFromUnitIndex NOTIFY fromUnitIndexChanged)
    Q_PROPERTY(int toUnitIndex READ ToUnitIndex WRITE SetToUnitIndex NOTIFY toUnitIndexChanged)

public:
    explicit ConverterVerticalViewModel(Converter::IConverterManager& converterManager);

    const QString& FromUnitName() const { return _fromUnitName; }
    void SetFromUnitName(QString value);
    const QString& ToUnitName() const { return _toUnitName; }
    void SetToUnitName(QString value);
    const std::optional<Globalization::Decimal>& FromValue() const { return _fromValue; }
    void SetFromValue(std::optional<Globalization::Decimal> value);
    const QString& FromValueString() const { return _fromValueString; }
    void SetFromValueString(QString value);
    /// None when there is nothing to show: no amount, no rate, or a result out of range.
    const std::optional<QString>& ToValueString() const { return _toValueString; }
    const QString& Source() const { return _source; }
    bool IsCalculationEnabled() const { return _isCalculationEnabled; }
    bool IsCalculationDisabled() const { return _isCalculationDisabled; }
    const QStringList& FromUnitNames() const { return _fromUnitNames; }
    const QStringList& ToUnitNames() const { return _toUnitNames; }

    /// Shows the backend's result, then loads the rates; ends when the table is loaded or has
    /// failed (a failure is reported and leaves the card disabled).
    QCoro::Task<> AddDataAsync(std::shared_ptr<Serp::Models::ConverterVerticalModel> model);

    /// The converted amount for the current amount and units, or none.
    void Recalculate();
    /// Offers every unit of the table on each side except the one chosen on the other side.
    void UpdateUnitNames();
    /// Three decimals after the leading zeros of the fraction, midpoint to even, trailing zeros
    /// dropped; never more than the 28 places that a decimal holds.
    static Globalization::Decimal Round(const Globalization::Decimal& value);
    /// The zeros right after the decimal point of a value below 0.1 (0.05 gives 1, 7 gives 0).
    static int GetZerosCount(const Globalization::Decimal& value, int depth = 0);

signals:
    void fromUnitNameChanged();
    void toUnitNameChanged();
    void fromValueChanged();
    void fromValueStringChanged();
    void toValueStringChanged();
    void sourceChanged();
    void isCalculationEnabledChanged();
    void isCalculationDisabledChanged();
    void fromUnitNamesChanged();
    void toUnitNamesChanged();
    void fromUnitIndexChanged();
    void toUnitIndexChanged();

protected:
    void AddData(std::shared_ptr<Serp::Models::ConverterVerticalModel> model) override;

private:
    int FromUnitIndex() const { return int(_fromUnitNames.indexOf(_fromUnitName)); }
    void SetFromUnitIndex(int index)
    {
        if (index >= 0 && index < _fromUnitNames.size())
            SetFromUnitName(_fromUnitNames[index]);
    }
    int ToUnitIndex() const { return int(_toUnitNames.indexOf(_toUnitName)); }
    void SetToUnitIndex(int index)
    {
        if (index >= 0 && index < _toUnitNames.size())
            SetToUnitName(_toUnitNames[index]);
    }
    QString ToValueStringText() const { return _toValueString.value_or(QString()); }
    void SetToValueString(std::optional<QString> value);
    void SetSource(QString value);
    void SetCalculation(bool enabled);
    void SetFromUnitNames(QStringList value);
    void SetToUnitNames(QStringList value);

    QString _fromUnitName;
    QString _toUnitName;
    std::optional<Globalization::Decimal> _fromValue;
    QString _fromValueString;
    std::optional<QString> _toValueString;
    QString _source;
    bool _isCalculationEnabled = false;
    bool _isCalculationDisabled = true;
    Converter::IConverterManager& _converterManager;
    std::optional<Converter::Models::ConverterModel> _rates;
    std::vector<QString> _unitCodes;
    QStringList _fromUnitNames;
    QStringList _toUnitNames;
};

} // namespace Tovrin::Search::App::ViewModels
