/*
 * Tests the currency converter of the search results, from the backend's ready answer to amounts
 * the user types. AddDataAsync shows the answer at once and then waits for the rates, which
 * ScriptedConverterManager holds back until the test completes or fails its pending task. Once a
 * table has arrived, a change of amount or unit recalculates the result. The current culture is
 * shared by all tests and decides how amounts are written and read, so the fixture restores it.
 * The last test checks the rounding on its own.
 */
#include "app/ViewModels/Converter/ConverterVerticalViewModel.h"

#include <gtest/gtest.h>

#include "app/AppTesting.h"
#include "base/Globalization/Culture.h"
#include "platform/async/TaskCompletionSource.h"
#include "support/Await.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

using Converter::Models::ConverterModel;
using Globalization::Culture;
using Globalization::Decimal;

Decimal D(std::string_view text)
{
    return Decimal::Parse(text);
}

/// Rates as the test gives them: each request waits until the test answers or fails it.
class ScriptedConverterManager final : public Converter::IConverterManager
{
public:
    QCoro::Task<ConverterModel> GetRatesAsync(QString url) override
    {
        // Recorded before the wait, so a test can check the address while the rates are still on
        // their way.
        urls.push_back(url);
        co_return co_await pending.Task();
    }

    std::vector<QString> urls;
    Async::TaskCompletionSource<ConverterModel> pending;
};

/// A table of three currencies; rates are given per pair.
ConverterModel Rates(std::initializer_list<std::tuple<const char*, const char*, const char*>> rates)
{
    ConverterModel table;
    table.Units = {{1, QStringLiteral("USD")}, {2, QStringLiteral("EUR")}, {3, QStringLiteral("RUB")}};
    // The units are numbered from 1, so 0 stands for a code the table does not have.
    const auto id = [&](const char* code) {
        for (const auto& unit : table.Units)
            if (unit.Code == QLatin1String(code))
                return unit.Id;
        return 0;
    };
    // A rate holds for one direction only; the reverse is neither added here nor worked out by the
    // view model.
    for (const auto& [from, to, rate] : rates)
        table.Rates[ConverterModel::RateKey(id(from), id(to))] = {D(rate)};
    return table;
}

std::shared_ptr<Serp::Models::ConverterVerticalModel> Answer()
{
    auto model = std::make_shared<Serp::Models::ConverterVerticalModel>();
    model->FromValue = Serp::Models::QuantityCellModel{};
    model->FromValue->Unit = QStringLiteral("USD");
    // The trailing zero is there to show that the backend's scale survives.
    model->FromValue->Value = D("2.50");
    model->ToValue = Serp::Models::QuantityCellModel{};
    model->ToValue->Unit = QStringLiteral("EUR");
    // Not a product of the rates in the tests: 2.50 at 0.9 would be 2.25. A shown 2.271 therefore
    // proves that the backend's result is still in place.
    model->ToValue->Value = D("2.2712345");
    model->Source = Serp::Models::TextCellModel{};
    model->Source->Value = QStringLiteral("Central bank, today");
    model->DataUrl = QStringLiteral("https://rates.example/all.json");
    return model;
}

class ConverterVerticalTest : public Testing::AppContainerFixture
{
protected:
    // Runs when a test fails as well, so a Russian culture does not leak into the next test.
    ~ConverterVerticalTest() override { Culture::SetCurrent(_previous); }

    /// Adds the answer and lets the rates load with `table`.
    void Load(ConverterModel table)
    {
        // The request has to be started first, then answered, then awaited. Awaiting it before the
        // answer would wait for rates that only the next line supplies.
        auto adding = vertical.AddDataAsync(Answer());
        manager.pending.TrySetResult(std::move(table));
        Tovrin::Testing::Await(std::move(adding));
    }
    // Makes a missing result distinct from an empty text.
    QString Result() const { return vertical.ToValueString().value_or(QStringLiteral("<none>")); }

    ScriptedConverterManager manager;
    // Declared after the manager, to which it is bound on construction.
    ConverterVerticalViewModel vertical{manager};

private:
    // Taken while the fixture is built, before a test body can change the culture.
    const Culture& _previous = Culture::Current();
};

TEST_F(ConverterVerticalTest, ShowsTheBackendResultUntilTheRatesAreLoaded)
{
    auto adding = vertical.AddDataAsync(Answer());

    EXPECT_EQ(vertical.FromUnitName(), "USD");
    EXPECT_EQ(vertical.ToUnitName(), "EUR");
    // Until a table arrives, each side offers just the unit it shows.
    EXPECT_EQ(vertical.FromUnitNames(), QStringList{"USD"});
    EXPECT_EQ(vertical.ToUnitNames(), QStringList{"EUR"});
    EXPECT_EQ(vertical.FromValueString(), "2.50") << "the backend's scale is kept";
    EXPECT_EQ(vertical.FromValue(), D("2.5"));
    EXPECT_EQ(Result(), "2.271") << "rounded, not recalculated";
    EXPECT_EQ(vertical.Source(), "Central bank, today");
    EXPECT_TRUE(vertical.IsCalculationDisabled());
    EXPECT_FALSE(vertical.IsCalculationEnabled());
    EXPECT_EQ(manager.urls, std::vector<QString>{"https://rates.example/all.json"});

    // The backend's result belonged to 2.50, so it may not stay beside another amount.
    vertical.SetFromValueString(QStringLiteral("3"));
    EXPECT_EQ(Result(), "<none>") << "without a table there is nothing to convert with";

    manager.pending.TrySetResult(Rates({{"USD", "EUR", "0.9"}}));
    Tovrin::Testing::Await(std::move(adding));
    EXPECT_TRUE(vertical.IsCalculationEnabled());
    EXPECT_FALSE(vertical.IsCalculationDisabled());
    // Loading changes no unit and so recalculates nothing until the user does.
    vertical.SetFromValueString(QStringLiteral("4"));
    EXPECT_EQ(Result(), "3.6");
}

TEST_F(ConverterVerticalTest, AFailedLoadKeepsTheBackendResultAndStaysDisabled)
{
    auto adding = vertical.AddDataAsync(Answer());
    manager.pending.TrySetException(std::make_exception_ptr(std::runtime_error("rates are down")));
    // The failure of the rates ends inside AddDataAsync and does not reach the caller.
    EXPECT_NO_THROW(Tovrin::Testing::Await(std::move(adding)));

    EXPECT_TRUE(vertical.IsCalculationDisabled());
    EXPECT_FALSE(vertical.IsCalculationEnabled());
    EXPECT_EQ(Result(), "2.271");
    EXPECT_EQ(vertical.FromUnitNames(), QStringList{"USD"});
}

TEST_F(ConverterVerticalTest, TypedAmountsConvertOrClearTheResult)
{
    Load(Rates({{"USD", "EUR", "0.0123456"}}));
    // The result keeps three decimals after the zeros that follow the point. At this rate 1 gives
    // 0.0123456 and shows 0.0123, while 1000 gives 12.3456 and shows 12.346. Outer spaces and a
    // plus sign are accepted.
    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"1", "0.0123"},
        {"1000", "12.346"},
        {"  -2.5  ", "-0.0309"},
        {"0", "0"},
        {"1,5", "<none>"}, // no group separators, and the invariant culture fails too
        {"1e3", "<none>"},
        {"", "<none>"},
        {"abc", "<none>"},
        {"+100000000", "1,234,560"},
        // Larger than any decimal: the text does not parse.
        {"99999999999999999999999999999999", "<none>"},
    };
    for (const auto& c : cases) {
        vertical.SetFromValueString(QString::fromLatin1(c.typed));
        EXPECT_EQ(Result(), QString::fromLatin1(c.shown)) << c.typed;
    }
}

TEST_F(ConverterVerticalTest, AHugeProductClearsTheResult)
{
    Load(Rates({{"USD", "EUR", "1000"}}));
    // The product with 1000 no longer fits a decimal. That counts as no result, and the next
    // amount converts normally again.
    vertical.SetFromValueString(QStringLiteral("80000000000000000000000000"));
    EXPECT_EQ(Result(), "<none>");
    vertical.SetFromValueString(QStringLiteral("1234.567891"));
    EXPECT_EQ(Result(), "1,234,567.891") << "group separators of the culture";
}

TEST_F(ConverterVerticalTest, UnitListsNeverOfferTheOtherSidesChoice)
{
    // RUB to EUR is given without its reverse, which the last step of this test needs.
    Load(Rates({{"USD", "EUR", "0.9"}, {"USD", "RUB", "90"}, {"RUB", "EUR", "0.01"}}));
    EXPECT_EQ(vertical.FromUnitNames(), (QStringList{"USD", "RUB"}));
    EXPECT_EQ(vertical.ToUnitNames(), (QStringList{"EUR", "RUB"}));

    vertical.SetToUnitName(QStringLiteral("RUB"));
    EXPECT_EQ(vertical.FromUnitNames(), (QStringList{"USD", "EUR"}));
    EXPECT_EQ(vertical.ToUnitNames(), (QStringList{"EUR", "RUB"}));
    // The new unit recalculates at once from the backend's amount: 2.50 times 90.
    EXPECT_EQ(Result(), "225");

    vertical.SetFromUnitName(QStringLiteral("EUR"));
    EXPECT_EQ(Result(), "<none>") << "no rate from EUR to RUB";
    EXPECT_EQ(vertical.ToUnitNames(), (QStringList{"USD", "RUB"}));
    EXPECT_EQ(vertical.FromUnitName(), "EUR");
    EXPECT_EQ(vertical.ToUnitName(), "RUB");
}

TEST_F(ConverterVerticalTest, AmountsAreWrittenAndReadInTheInterfaceCulture)
{
    // Must come before Load, because the backend's amounts are written as text when the answer is
    // added.
    Culture::SetCurrent(Culture::ForName(u"ru-RU"));
    Load(Rates({{"USD", "EUR", "1000"}}));

    EXPECT_EQ(vertical.FromValueString(), QStringLiteral("2,50"));
    EXPECT_EQ(vertical.FromValue(), D("2.5")) << "the backend's amount reads back as it was written";
    EXPECT_EQ(Result(), QStringLiteral("2,271"));

    vertical.SetFromValueString(QStringLiteral("1,5"));
    // Thousands are separated by a no-break space here, not by an ordinary one.
    EXPECT_EQ(Result(), QStringLiteral("1\u00A0500"));
    // The point is no decimal separator in Russian, so this text is read by the invariant rules
    // after the culture's own have failed.
    vertical.SetFromValueString(QStringLiteral("1234.5678911"));
    EXPECT_EQ(Result(), QStringLiteral("1\u00A0234\u00A0567,891")) << "the invariant form is understood too";
}

TEST(ConverterRoundTest, KeepsThreeDecimalsAfterTheLeadingZeros)
{
    // Round keeps GetZerosCount plus three decimals and drops trailing zeros: 0.00123456 has two
    // zeros, so five decimals remain, 0.00123. For 0.0000000000000000000000000012 the sum would be
    // 29, so it is held at 28.
    const struct
    {
        const char* value;
        int zeros;
        const char* rounded;
    } cases[] = {
        {"123.456789", 0, "123.457"},
        {"0.00123456", 2, "0.00123"},
        {"2.5", 0, "2.5"},
        {"2.50000", 0, "2.5"},
        {"0.05", 1, "0.05"},
        {"0.0004", 3, "0.0004"},
        {"-0.0123456", 1, "-0.0123"},
        {"0.001225", 2, "0.00122"}, // midpoints to even
        {"0.001235", 2, "0.00124"},
        {"0.0012351", 2, "0.00124"},
        {"7", 0, "7"},
        {"0", 0, "0"},
        // The last places a decimal holds: no more than 28 decimals.
        {"0.0000000000000000000000000012", 26, "0.0000000000000000000000000012"},
        {"0.0000000000000000000000000001", 27, "0.0000000000000000000000000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConverterVerticalViewModel::GetZerosCount(D(c.value)), c.zeros) << c.value;
        EXPECT_EQ(ConverterVerticalViewModel::Round(D(c.value)).ToString(), c.rounded) << c.value;
    }
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
