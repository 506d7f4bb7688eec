/*
 * Tests four card-like tabs by filling a view model through TryAddData, loading its QML view over
 * it and then reading item properties or sending clicks and keys. The fixture hands recorders to
 * the container and owns the fakes passed to the view models, so a test decides when rates arrive
 * or a translation fails and can read back what was launched or dialed. Items are found by
 * objectName in the visual tree. Results that come through a task are awaited with WaitUntil,
 * while direct effects of a click or key are checked at once.
 */
#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include "Controls/tests/QmlScene.h"
#include "app/SitesTesting.h"
#include "app/ThemeUtils.h"
#include "app/ViewModels/Converter/ConverterVerticalViewModel.h"
#include "app/ViewModels/Maps/MapsVerticalViewModel.h"
#include "app/ViewModels/Translation/TranslationVerticalViewModel.h"
#include "app/ViewModels/Weather/WeatherVerticalViewModel.h"
#include "platform/Deployment.h"
#include "platform/async/TaskCompletionSource.h"

Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_TemplatesPlugin)

// The converter, weather, translation and maps tabs in a real window, over their real view
// models with the services recorded.
namespace Tovrin::Search::App::ViewModels {
namespace {

using Controls::Testing::QmlScene;
using Serp::Models::TextCellModel;

// Wraps a string in the cell type that the models use for text, setting nothing but Value.
TextCellModel Cell(QString value)
{
    TextCellModel cell;
    cell.Value = std::move(value);
    return cell;
}

// Holds back the rates until a test completes pending. GetRatesAsync suspends on that source's
// task, so the card can be examined first without rates and then with them.
class RatesOnDemand final : public Converter::IConverterManager
{
public:
    QCoro::Task<Converter::Models::ConverterModel> GetRatesAsync(QString) override
    {
        co_return co_await pending.Task();
    }
    Async::TaskCompletionSource<Converter::Models::ConverterModel> pending;
};

// A provider that has no position to give: the last position is empty, and the asynchronous
// request finishes at once with nullopt whatever durations it is passed. No test here waits for a
// real location.
class NoPosition final : public Geolocation::ILocationProvider
{
public:
    std::optional<Platform::Geoposition> LastPosition() const override { return std::nullopt; }
    QCoro::Task<std::optional<Platform::Geoposition>> GetPositionAsync(std::chrono::milliseconds,
                                                                       std::chrono::milliseconds) override
    {
        co_return std::nullopt;
    }
};

// Shared ground for the tab tests: it registers the recorders, shows a view over a view model and
// looks items up by name. The fakes are members, so they last for the whole test and can be read
// after the clicks.
class CardsTemplatesTest : public QmlScene
{
protected:
    // Member initializers run before this body, so the recorders already exist when the callback
    // hands them to the container. Each is shared with the container, and the test keeps its own
    // pointer to inspect what was recorded.
    CardsTemplatesTest()
    {
        App::Container::Init(container, [this](Mvvm::Container& c) {
            c.Instance<Logs::ILogsService>(logs);
            c.Instance<Tovrin::Common::ILauncher>(launcher);
            c.Instance<Tovrin::Common::IDialer>(dialer);
            // No icon host: the icons stay quiet placeholders.
            c.Instance<Platform::DeploymentSettings>(std::make_shared<Platform::DeploymentSettings>());
        });
    }

    /// Shows the tab view `name` over `viewModel`, which lives as long as the scene.
    QQuickItem* Show(const char* name, std::shared_ptr<QObject> viewModel)
    {
        // The context property is a bare pointer, so ownership is taken here first; otherwise the
        // view model would last only as long as the caller's own pointer.
        _shown = std::move(viewModel);
        _engine.rootContext()->setContextProperty(QStringLiteral("tab"), _shown.get());
        // The name is pasted into the QML source as the root type, so it must be a type of the
        // imported module. The view reaches its view model through the context property "tab".
        return Load(QByteArray("import QtQuick\nimport Tovrin.Search.Views.Templates\n") + name +
                        " { anchors.fill: parent; viewModel: tab }",
                    {400, 700});
    }
    // A failed lookup records a test failure with the name but still returns null. TextOf accepts
    // that null; a caller that dereferences the result directly does not get such cover.
    QQuickItem* Named(const char* name) const
    {
        auto* found = Descendant(_root.get(), QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Collects matches depth first, each item before its own descendants, and siblings in
    // childItems order. The tests index into the result and rely on this order. The parent itself
    // is not matched, and hidden items are included, so visibility has to be checked separately.
    QList<QQuickItem*> AllNamed(QQuickItem* parent, const QString& name) const
    {
        QList<QQuickItem*> found;
        for (auto* child : parent->childItems()) {
            if (child->objectName() == name)
                found << child;
            found << AllNamed(child, name);
        }
        return found;
    }
    // Gives an empty string for a null item, and also for an item without a text property, so an
    // expected non-empty text fails instead of crashing.
    static QString TextOf(const QQuickItem* item)
    {
        return item ? item->property("text").toString() : QString();
    }

    Container container;
    std::shared_ptr<Testing::RecordingLogs> logs = std::make_shared<Testing::RecordingLogs>();
    std::shared_ptr<Testing::RecordingLauncher> launcher = std::make_shared<Testing::RecordingLauncher>();
    std::shared_ptr<Testing::RecordingDialer> dialer = std::make_shared<Testing::RecordingDialer>();
    RatesOnDemand rates;
    Testing::ScriptedSerpManager serp;
    NoPosition location;

private:
    // Declared last, so among this class's members it is released first, while the rates, serp and
    // location passed to the view models still exist.
    std::shared_ptr<QObject> _shown;
};

TEST_F(CardsTemplatesTest, TheConverterCardOpensOnceTheRatesAreIn)
{
    const auto shown = std::make_shared<ConverterVerticalViewModel>(rates);
    auto& converter = *shown;
    // The answer carries its own conversion, 100 USD to 92.5 EUR, which the card can show before
    // any table of rates has come.
    auto answer = std::make_shared<Serp::Models::ConverterVerticalModel>();
    answer->FromValue = Serp::Models::QuantityCellModel{};
    answer->FromValue->Unit = QStringLiteral("USD");
    answer->FromValue->Value = 100;
    answer->ToValue = Serp::Models::QuantityCellModel{};
    answer->ToValue->Unit = QStringLiteral("EUR");
    answer->ToValue->Value = Globalization::Decimal::Parse("92.5");
    answer->Source = Cell(QStringLiteral("Central bank"));
    answer->DataUrl = QStringLiteral("https://rates.example/");
    converter.TryAddData(answer);
    ASSERT_TRUE(Show("ConverterVerticalView", shown));

    auto* amount = Named("amount");
    auto* fromUnit = Named("fromUnit");
    auto* toUnit = Named("toUnit");
    // The rates are still pending at this point: the amount cannot be edited and neither unit can
    // be changed, but the figures of the answer are already shown.
    EXPECT_TRUE(amount->property("readOnly").toBool());
    EXPECT_FALSE(fromUnit->isEnabled());
    EXPECT_FALSE(toUnit->isEnabled());
    EXPECT_EQ(TextOf(amount), "100");
    EXPECT_EQ(TextOf(Named("result")), "92.5");
    EXPECT_EQ(TextOf(Named("source")), "Central bank");
    EXPECT_EQ(fromUnit->property("displayText").toString(), "USD");

    Converter::Models::ConverterModel table;
    table.Units = {{1, QStringLiteral("USD")}, {2, QStringLiteral("EUR")}, {3, QStringLiteral("GBP")}};
    // Keys are built from unit ids, here USD to EUR and USD to GBP. The rate 0.9 differs on
    // purpose from the answer's 0.925, so a later result shows which one was used: 20 gives 18
    // with the table and would give 18.5 with the answer.
    table.Rates[Converter::Models::ConverterModel::RateKey(1, 2)] = {Globalization::Decimal::Parse("0.9")};
    table.Rates[Converter::Models::ConverterModel::RateKey(1, 3)] = {Globalization::Decimal::Parse("0.8")};
    // Completing the source resumes the suspended GetRatesAsync. The view may follow only after
    // events have run, hence the wait for the unit box to become enabled.
    rates.pending.TrySetResult(std::move(table));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return fromUnit->isEnabled(); }));
    EXPECT_TRUE(toUnit->isEnabled());
    EXPECT_FALSE(amount->property("readOnly").toBool());
    EXPECT_EQ(toUnit->property("displayText").toString(), "EUR") << "the choice survives the refill";

    Click(amount);
    // Selecting the old amount makes the typed digits replace "100" instead of being added to it.
    QMetaObject::invokeMethod(amount, "selectAll");
    Type(QStringLiteral("20"));
    EXPECT_EQ(converter.FromValueString(), "20");
    EXPECT_EQ(TextOf(Named("result")), "18");
    Type(QStringLiteral("x"));
    EXPECT_EQ(TextOf(Named("result")), QStringLiteral("—")) << "no number, no result";
    // Removes the "x" again, so the amount is back to 20 for the change of unit below.
    Key(Qt::Key_Backspace);

    // Keys go to the focused item. From EUR, one step down in the list USD, EUR, GBP reaches GBP,
    // and 20 times 0.8 gives the 16 expected below.
    toUnit->forceActiveFocus();
    Key(Qt::Key_Down); // the next unit: GBP
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return converter.ToUnitName() == "GBP"; }));
    EXPECT_EQ(TextOf(Named("result")), "16");
    EXPECT_EQ(toUnit->property("displayText").toString(), "GBP");
}

TEST_F(CardsTemplatesTest, TheWeatherTabShowsNowAndTheDays)
{
    const Platform::ThemeSource light(Platform::ThemeChoice::Light);
    ThemeUtils::Follow(light);
    const auto shown = std::make_shared<WeatherVerticalViewModel>();
    auto& weather = *shown;
    auto answer = std::make_shared<Serp::Models::Weather::WeatherVerticalModel>();
    answer->City = Cell(QStringLiteral("<b>Vienna</b>"));
    answer->Temperature = Serp::Models::QuantityCellModel{};
    answer->Temperature->Value = 7;
    // Read once, so the three dates are consecutive even if midnight passes while the loop runs.
    const QDate today = QDate::currentDate();
    for (int day = 0; day < 3; ++day) {
        Serp::Models::Weather::WeatherDayPartModel part;
        part.Date = Serp::Models::DateCellModel{};
        part.Date->Value = today.addDays(day).startOfDay();
        // Each day gets exactly one part, which is why a single "dayPart" is expected under today
        // further down.
        part.Type = Common::Models::WeatherDayPartType::Night;
        answer->Forecast.push_back(part);
    }
    weather.TryAddData(answer);
    ASSERT_TRUE(Show("WeatherVerticalView", shown));

    EXPECT_EQ(TextOf(Named("city")), "<b>Vienna</b>") << "outside text stays text";
    EXPECT_EQ(TextOf(Named("temperature")), QStringLiteral("7°"));
    // AllNamed returns the days in visual order, so index 0 is taken as today and index 1 as
    // tomorrow, in step with weather.Forecast().
    const auto days = AllNamed(_root.get(), QStringLiteral("day"));
    ASSERT_EQ(days.size(), 3);
    const auto dates = AllNamed(_root.get(), QStringLiteral("date"));
    ASSERT_EQ(dates.size(), 3);
    // Every day has a heading: the rest of today is "Today", the others their dates.
    EXPECT_TRUE(dates[0]->isVisible());
    EXPECT_EQ(TextOf(dates[0]), QStringLiteral("Today"));
    EXPECT_TRUE(dates[1]->isVisible());
    // The heading depends on the day the test runs, so the expected text comes from the view model
    // and not from a literal.
    EXPECT_EQ(TextOf(dates[1]), weather.Forecast()[1].Date().value_or(QString()));
    EXPECT_EQ(days[0]->property("color").value<QColor>(), weather.Forecast()[0].BackgroundColor());
    EXPECT_EQ(days[1]->property("color").value<QColor>(), weather.Forecast()[1].BackgroundColor());
    EXPECT_EQ(AllNamed(days[0], QStringLiteral("dayPart")).size(), 1) << "today keeps its parts";
}

TEST_F(CardsTemplatesTest, TheTranslationTabTranslatesOnEnterAndSwaps)
{
    const auto shown = std::make_shared<TranslationVerticalViewModel>(serp);
    auto& translation = *shown;
    auto answer = std::make_shared<Serp::Models::Translation::TranslationVerticalModel>();
    answer->FromLanguageCode = Cell(QStringLiteral("en"));
    answer->ToLanguageCode = Cell(QStringLiteral("ru"));
    // Each language gets a different name for each side, such as "from en" and "to en". The text
    // in a box therefore tells both which language is chosen and which of the two names the box
    // uses.
    for (const char* code : {"en", "ru"}) {
        Serp::Models::Translation::LanguageModel language;
        language.Code = Cell(QString::fromLatin1(code));
        language.NameFrom = Cell(QStringLiteral("from ") + QString::fromLatin1(code));
        language.NameTo = Cell(QStringLiteral("to ") + QString::fromLatin1(code));
        answer->Languages.push_back(language);
    }
    Serp::Models::Translation::TranslationModel meaning;
    meaning.Text = Cell(QStringLiteral("cat"));
    meaning.PartOfSpeech = Cell(QStringLiteral("noun"));
    meaning.Translations = {QStringLiteral("кошка")};
    answer->Translations = {meaning};
    translation.TryAddData(answer);
    ASSERT_TRUE(Show("TranslationVerticalView", shown));

    EXPECT_EQ(Named("fromLanguage")->property("displayText").toString(), "from en");
    EXPECT_EQ(Named("toLanguage")->property("displayText").toString(), "to ru");
    EXPECT_EQ(TextOf(Named("headword")), "cat");
    EXPECT_EQ(AllNamed(_root.get(), QStringLiteral("meaning")).size(), 1);
    EXPECT_FALSE(Named("error")->isVisible());

    auto* box = Named("originalText");
    // The click moves the focus into the box. With its text selected, typing "dog" replaces the
    // old word.
    Click(box);
    EXPECT_TRUE(translation.TranslationTextBoxFocused()) << "the box's focus reaches the view model";
    QMetaObject::invokeMethod(box, "selectAll");
    Type(QStringLiteral("dog"));
    EXPECT_EQ(translation.OriginalText(), "dog");
    // Return sends the request and gives up the focus in one go. The request is recorded at once,
    // so no wait is needed, and the size is asserted first because the next line indexes into the
    // list.
    Key(Qt::Key_Return);
    ASSERT_EQ(serp.requests.size(), 1u);
    EXPECT_EQ(serp.requests[0].Text, "dog");
    EXPECT_FALSE(translation.TranslationTextBoxFocused());
    EXPECT_FALSE(box->hasActiveFocus()) << "the keyboard goes away";

    // Ends the pending request with an exception. The error text appears once the failure has
    // travelled back through the task, and it takes the place of the headword.
    serp.Fail(std::make_exception_ptr(std::runtime_error("down")));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return Named("error")->isVisible(); }));
    EXPECT_FALSE(Named("headword")->isVisible());

    // Swapping sends a second request without Return being pressed, even after a failure. English
    // to Russian turns into Russian to English, so the boxes now read "from ru" and "to en".
    Click(Named("swapLanguages"));
    ASSERT_EQ(serp.requests.size(), 2u);
    EXPECT_EQ(serp.requests[1].FromLanguageCode, "ru");
    EXPECT_EQ(Named("fromLanguage")->property("displayText").toString(), "from ru");
    EXPECT_EQ(Named("toLanguage")->property("displayText").toString(), "to en");
}

TEST_F(CardsTemplatesTest, TheMapsTabShowsTheMapAndItsPlaces)
{
    const auto shown = std::make_shared<MapsVerticalViewModel>(location);
    auto& maps = *shown;
    auto answer = std::make_shared<Serp::Models::Maps::MapsVerticalModel>();
    answer->Map = Serp::Models::Maps::MapModel{};
    answer->Map->Title = Cell(QStringLiteral("Cafes"));
    answer->Map->ViewUrl = QStringLiteral("https://maps.example/cafes");
    // One address and two organizations make three titles. The cafe has a site and a phone while
    // the shop has just its title, so the optional parts are tested both present and absent.
    Serp::Models::Maps::AddressModel address;
    address.Title = Cell(QStringLiteral("Graben 1"));
    answer->Addresses = {address};
    Serp::Models::Maps::OrganizationModel cafe;
    cafe.Title = Cell(QStringLiteral("Cafe Aurel"));
    cafe.Address = Cell(QStringLiteral("Kärntner Straße 5"));
    cafe.VisibleUrl = Cell(QStringLiteral("aurel.example"));
    Serp::Models::Maps::PhoneModel phone;
    phone.Phone = Serp::Models::PhoneCellModel{};
    phone.Phone->Phone = QStringLiteral("+43 1 512");
    cafe.Phones = {phone};
    Serp::Models::Maps::OrganizationModel shop;
    shop.Title = Cell(QStringLiteral("Shop"));
    answer->Organizations = {cafe, shop};
    maps.TryAddData(answer);
    ASSERT_TRUE(Show("MapsVerticalView", shown));
    // Lays the list out immediately, so that its delegates exist before they are looked up by
    // name.
    QMetaObject::invokeMethod(_root.get(), "forceLayout");

    EXPECT_EQ(TextOf(Named("caption")), "Cafes");
    const auto titles = AllNamed(_root.get(), QStringLiteral("title"));
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(TextOf(titles[0]), "Graben 1");
    const auto sites = AllNamed(_root.get(), QStringLiteral("site"));
    ASSERT_EQ(sites.size(), 2);
    EXPECT_TRUE(sites[0]->isVisible());
    EXPECT_FALSE(sites[1]->isVisible()) << "no site, no site button";
    const auto hours = AllNamed(_root.get(), QStringLiteral("workingHours"));
    EXPECT_FALSE(hours[0]->isVisible());

    // The launcher's entries follow the order of the taps: the map, the cafe's site, then the
    // address. The phone tap between them goes to the dialer instead, recorded as number and name
    // joined by a bar.
    Click(Named("showMap"));
    Click(AllNamed(_root.get(), QStringLiteral("phone")).front());
    Click(sites[0]);
    Click(titles[0]);
    EXPECT_EQ(launcher->launched,
              (std::vector<QString>{"https://maps.example/cafes", "aurel.example", QString()}));
    EXPECT_EQ(dialer->dialed, std::vector<QString>{"+43 1 512|Cafe Aurel"});
}

// The places' list goes with its tab, and each organization's phones go before it: the cards
// shown read nothing of what has gone (any QML warning fails the test).
TEST_F(CardsTemplatesTest, APlaceWhoseListGoesWhileShownReadsNothingOfItsPhones)
{
    Serp::Models::Maps::OrganizationModel cafe;
    cafe.Title = Cell(QStringLiteral("Cafe Aurel"));
    for (const char* number : {"+43 1 512", "+43 1 513"}) {
        Serp::Models::Maps::PhoneModel phone;
        phone.Phone = Serp::Models::PhoneCellModel{};
        phone.Phone->Phone = QString::fromLatin1(number);
        cafe.Phones.push_back(phone);
    }
    // Held by a unique_ptr so that the test can destroy the list at a chosen moment, while the
    // scene built on it is still up.
    auto places = std::make_unique<Mvvm::BindableCollection<OrganizationViewModel>>();
    places->Append(std::make_shared<OrganizationViewModel>(
        std::make_shared<const Serp::Models::Maps::OrganizationModel>(cafe)));
    _engine.rootContext()->setContextProperty(QStringLiteral("places"), places.get());
    ASSERT_TRUE(Load("import QtQuick\nimport Tovrin.Search.Views.Templates\n"
                     "ListView { anchors.fill: parent; model: places\n"
                     "    delegate: MapOrganizationTemplate { width: ListView.view.width } }",
                     {400, 700}));
    // Confirms that both phone items were really made; without them the removal below would prove
    // nothing.
    ASSERT_EQ(AllNamed(_root.get(), QStringLiteral("phone")).size(), 2);

    places.reset();
    // Runs what the removal has queued, so a binding that still reads a destroyed phone would give
    // its warning within this test.
    QCoreApplication::processEvents();
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
