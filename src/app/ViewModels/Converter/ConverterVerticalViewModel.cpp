/*
 * Runs a converter card that first shows the result delivered with the answer, then fetches a
 * rates table and calculates locally. An edited amount goes from text to a parsed decimal to
 * Recalculate, which multiplies it by the rate between the two chosen units and writes the result
 * text; a change of unit joins at that last step. The unit setters and UpdateUnitNames call each
 * other, and this ends because a setter goes on only when its value has changed. Without a table,
 * Recalculate clears the result.
 */
#include "app/ViewModels/Converter/ConverterVerticalViewModel.h"

#include <algorithm>

#include "app/Resources/MainStrings.h"
#include "base/Globalization/Culture.h"
#include "base/Globalization/Format.h"
#include "base/Http/HttpUtils.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

using Globalization::Culture;
using Globalization::Decimal;

/// What the user sees of an amount: grouped, at least one whole digit, at most 12 decimals.
constexpr QStringView ResultFormat = u"#,##0.############";

/// An amount as the interface culture writes it by default, scale kept.
QString DefaultText(const Decimal& value)
{
    return Globalization::FormatNumber(Culture::Current(), value, u"");
}

bool Contains(const std::vector<QString>& codes, const QString& code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

ConverterVerticalViewModel::ConverterVerticalViewModel(Converter::IConverterManager& converterManager)
    : SimpleVerticalViewModel(u"ConverterVerticalViewModel")
    , _converterManager(converterManager)
{
    SetTitle(Resources::MainStrings::Converter());
    // The picker's index is computed from the chosen name and the offered list, so a change of
    // either must announce it: a refilled list can move the unit to another place while its name
    // stays the same.
    for (auto changed : {&ConverterVerticalViewModel::fromUnitNameChanged,
                         &ConverterVerticalViewModel::fromUnitNamesChanged})
        connect(this, changed, this, &ConverterVerticalViewModel::fromUnitIndexChanged);
    for (auto changed :
         {&ConverterVerticalViewModel::toUnitNameChanged, &ConverterVerticalViewModel::toUnitNamesChanged})
        connect(this, changed, this, &ConverterVerticalViewModel::toUnitIndexChanged);
}

void ConverterVerticalViewModel::SetFromUnitName(QString value)
{
    if (SetProperty(_fromUnitName, std::move(value), &ConverterVerticalViewModel::fromUnitNameChanged)) {
        UpdateUnitNames();
        Recalculate();
    }
}

void ConverterVerticalViewModel::SetToUnitName(QString value)
{
    if (SetProperty(_toUnitName, std::move(value), &ConverterVerticalViewModel::toUnitNameChanged)) {
        UpdateUnitNames();
        Recalculate();
    }
}

void ConverterVerticalViewModel::SetFromValue(std::optional<Decimal> value)
{
    if (SetProperty(_fromValue, std::move(value), &ConverterVerticalViewModel::fromValueChanged))
        Recalculate();
}

void ConverterVerticalViewModel::SetFromValueString(QString value)
{
    if (!SetProperty(_fromValueString, std::move(value), &ConverterVerticalViewModel::fromValueStringChanged))
        return;
    using Globalization::NumberStyles;
    // The invariant culture is tried only when the interface culture rejects the text, so the
    // interface culture wins where both could read it. If both fail, the empty optional still goes
    // on to SetFromValue, which clears the amount and with it the result.
    auto parsed = Decimal::TryParse(_fromValueString, NumberStyles::Amount, Culture::Current().Numbers());
    if (!parsed)
        parsed = Decimal::TryParse(_fromValueString, NumberStyles::Amount, Culture::Invariant().Numbers());
    SetFromValue(std::move(parsed));
}

void ConverterVerticalViewModel::SetToValueString(std::optional<QString> value)
{
    SetProperty(_toValueString, std::move(value), &ConverterVerticalViewModel::toValueStringChanged);
}

void ConverterVerticalViewModel::SetSource(QString value)
{
    SetProperty(_source, std::move(value), &ConverterVerticalViewModel::sourceChanged);
}

void ConverterVerticalViewModel::SetCalculation(bool enabled)
{
    // The two flags are opposites and must change together, so that a view can bind to either.
    SetProperty(_isCalculationDisabled, !enabled, &ConverterVerticalViewModel::isCalculationDisabledChanged);
    SetProperty(_isCalculationEnabled, enabled, &ConverterVerticalViewModel::isCalculationEnabledChanged);
}

void ConverterVerticalViewModel::SetFromUnitNames(QStringList value)
{
    SetProperty(_fromUnitNames, std::move(value), &ConverterVerticalViewModel::fromUnitNamesChanged);
}

void ConverterVerticalViewModel::SetToUnitNames(QStringList value)
{
    SetProperty(_toUnitNames, std::move(value), &ConverterVerticalViewModel::toUnitNamesChanged);
}

void ConverterVerticalViewModel::AddData(std::shared_ptr<Serp::Models::ConverterVerticalModel> model)
{
    Async::Detach(AddDataAsync(std::move(model)));
}

QCoro::Task<>
ConverterVerticalViewModel::AddDataAsync(std::shared_ptr<Serp::Models::ConverterVerticalModel> model)
{
    const Async::OwnerGuard alive(this);
    // A missing cell is replaced by a default one, so the steps below need no checks for it.
    const auto from = model->FromValue.value_or(Serp::Models::QuantityCellModel{});
    const auto to = model->ToValue.value_or(Serp::Models::QuantityCellModel{});
    // The unit enters the list before it is chosen, because the picker's index is -1 for a name
    // that the list lacks.
    SetFromUnitNames(_fromUnitNames + QStringList{from.Unit});
    SetFromUnitName(from.Unit);
    SetToUnitNames(_toUnitNames + QStringList{to.Unit});
    SetToUnitName(to.Unit);
    SetFromValueString(DefaultText(from.Value));
    // This must follow the amount: setting the amount runs Recalculate, which clears the result
    // while there are no rates, and the backend's number would be lost in the other order.
    SetToValueString(DefaultText(Round(to.Value)));
    SetSource(GetValue(model->Source));

    try {
        auto rates = co_await alive(_converterManager.GetRatesAsync(model->DataUrl));
        // The codes are copied out before the table is moved into _rates, as the local object must
        // not be relied on afterwards.
        for (const auto& unit : rates.Units)
            _unitCodes.push_back(unit.Code);
        _rates = std::move(rates);
        SetCalculation(true);
        UpdateUnitNames();
    } catch (...) {
        // If the view model was destroyed during the download, the exception passes to the task
        // instead of being reported as a failed request.
        if (!alive.IsAlive())
            throw;
        Http::HttpUtils::SendError(std::current_exception());
    }
}

void ConverterVerticalViewModel::UpdateUnitNames()
{
    // Both chosen units must be in the table; otherwise the refilled lists would lack a current
    // choice and its picker would have no place to show.
    if (_unitCodes.empty() || !Contains(_unitCodes, _fromUnitName) || !Contains(_unitCodes, _toUnitName))
        return;
    const auto others = [this](const QString& chosen) {
        QStringList codes;
        for (const auto& code : _unitCodes)
            if (code != chosen)
                codes.push_back(code);
        return codes;
    };
    // Each list is refilled before its choice is put back, since a view may drop the choice
    // while its list changes.
    const QString from = _fromUnitName;
    // With units A, B and C, converting from A to B, the source list becomes A, C and the target
    // list B, C.
    SetFromUnitNames(others(_toUnitName));
    SetFromUnitName(from);
    const QString to = _toUnitName;
    SetToUnitNames(others(_fromUnitName));
    SetToUnitName(to);
}

void ConverterVerticalViewModel::Recalculate()
{
    if (!_fromValue || !_rates) {
        SetToValueString(std::nullopt);
        return;
    }
    const auto rate = _rates->GetRate(_fromUnitName, _toUnitName);
    if (!rate) {
        SetToValueString(std::nullopt);
        return;
    }
    try {
        SetToValueString(
            Globalization::FormatNumber(Culture::Current(), Round(*_fromValue * *rate), ResultFormat));
    } catch (const Globalization::OverflowException&) {
        SetToValueString(std::nullopt); // an amount too large for a decimal has no result to show
    }
}

Decimal ConverterVerticalViewModel::Round(const Decimal& value)
{
    // 0.0012345 has two leading zeros, so it keeps five decimals and gives 0.00123. 2.0005 has
    // none and keeps three; the midpoint goes to the even 2.000, which is normalized to 2.
    const int decimals = std::min(GetZerosCount(value) + 3, Decimal::MaxScale);
    return value.Round(decimals, Globalization::MidpointRounding::ToEven).Normalized();
}

int ConverterVerticalViewModel::GetZerosCount(const Decimal& value, int depth)
{
    // A decimal has at most 28 places, so the count ends there at the latest.
    static const Decimal tenth = Decimal::FromParts(1, 1);
    // The sign is dropped because a negative number stays below a tenth however often it is
    // multiplied by ten, and the loop would not stop where it should.
    Decimal x = value.Sign() < 0 ? -value : value;
    // 0.05 becomes 0.5 after one step and counts 1; 0.1 itself is not below a tenth and counts 0.
    while (!x.IsZero() && x < tenth) {
        x *= 10;
        ++depth;
    }
    // Zero has no first significant digit to count up to, so it gives 0 whatever depth was passed
    // in.
    return value.IsZero() ? 0 : depth;
}

} // namespace Tovrin::Search::App::ViewModels
