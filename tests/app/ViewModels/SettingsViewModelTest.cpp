#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

#include <QScopeGuard>
#include <QSignalSpy>

#include "app/SettingsPageTesting.h"
#include "app/ViewModels/Kavlo/KavloTesting.h"

namespace Tovrin::Search::Testing {
namespace {

using namespace std::chrono_literals;
using App::ViewModels::SettingsViewModel;
using Common::Models::RegionModel;
using Standin::Answer;
using Tovrin::Testing::WaitUntil;

/// Holds every region lookup (or only those for "Ber") until the test lets it go, then answers
/// it with Berlin; the others are answered with Graz at once.
class HeldLookups final : public Standin::Endpoint
{
public:
    explicit HeldLookups(bool onlyBer = false)
        : _onlyBer(onlyBer)
    {}
    std::string Path() const override { return std::string(RegionLookupPath); }
    std::vector<std::string> Methods() const override { return {"GET"}; }
    Standin::Answer Handle(const Standin::RecordedRequest& request, const Standin::ServerFacts&) override
    {
        if (_onlyBer && request.Query().find("Ber") == std::string_view::npos)
            return Answer::Json(R"(["Gra",[["Graz",10470]]])");
        std::unique_lock lock(_mutex);
        ++_waiting;
        _released.wait(lock, [this] { return _open; });
        return Answer::Json(R"(["Ber",[["Berlin",177]]])");
    }
    int Waiting() const
    {
        const std::lock_guard lock(_mutex);
        return _waiting;
    }
    void Release()
    {
        const std::lock_guard lock(_mutex);
        _open = true;
        _released.notify_all();
    }

private:
    const bool _onlyBer;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    int _waiting = 0;
    bool _open = false;
};

/// The page with two regions chosen earlier, Graz the newer.
class SettingsPage : public SettingsPageFixture
{
protected:
    void ChooseEarlier()
    {
        SettingsPageFixture::ChooseEarlier(
            {RegionModel{10379, u"Vienna"_qs, std::nullopt}, RegionModel{10470, u"Graz"_qs, std::nullopt}});
    }
    /// Types the text and waits until the list shows `expected`.
    static bool TypeAndSee(SettingsViewModel& page, const QString& text, const QStringList& expected)
    {
        page.SetRegionSearchText(text);
        return WaitUntil([&] { return Names(page) == expected; });
    }
};

TEST_F(SettingsPage, TurningDetectionOffWithoutARegionOpensTheListAndClosingItTurnsDetectionBackOn)
{
    ChooseEarlier();
    const auto page = Open();
    QSignalSpy updated(&locations, &Common::ILocationManager::regionUpdated);
    EXPECT_EQ(page->RegionName(), u" "_qs) << "no region: a single space";
    EXPECT_TRUE(page->IsRegionDetectionEnabled());

    page->SetIsRegionDetectionEnabled(false);
    EXPECT_TRUE(page->IsSelectingRegion());
    EXPECT_EQ(Names(*page), QStringList({u"Graz"_qs, u"Vienna"_qs})) << "the recent regions, newest first";
    EXPECT_EQ(updated.count(), 0) << "the manager waits for a region";

    page->SetIsSelectingRegion(false);
    EXPECT_TRUE(page->IsRegionDetectionEnabled()) << "the switch shows what the manager does";
    EXPECT_TRUE(locations.IsRegionDetectionEnabled());
    EXPECT_FALSE(locations.Region());
    EXPECT_EQ(updated.count(), 0) << "nothing changed, so the home page does not reload";
}

TEST_F(SettingsPage, TheSwitchKeepsADetectedRegionAsChosenByHandAndDetectionDropsIt)
{
    locations.UpdateRegion(true, RegionModel{42, u"Lindenburg"_qs, std::nullopt});
    const auto page = Open();
    EXPECT_EQ(page->RegionName(), u"Lindenburg"_qs);

    page->SetIsRegionDetectionEnabled(false);
    EXPECT_FALSE(page->IsSelectingRegion());
    EXPECT_FALSE(locations.IsRegionDetectionEnabled());
    ASSERT_TRUE(locations.Region());
    EXPECT_EQ(locations.Region()->Id, 42);
    ASSERT_FALSE(locations.RegionsHistory().isEmpty());
    EXPECT_EQ(locations.RegionsHistory().front().Id, 42) << "now one of the recent regions";

    page->SetIsRegionDetectionEnabled(true);
    EXPECT_TRUE(locations.IsRegionDetectionEnabled());
    EXPECT_FALSE(locations.Region());
    EXPECT_EQ(page->RegionName(), u" "_qs);
}

TEST_F(SettingsPage, TypingAsksForTheTidiedTextShowsFiveRowsAndATapChoosesOne)
{
    ChooseEarlier();
    server.ScriptOnce("GET", std::string(RegionLookupPath),
                      Answer::Json(R"(["Saint Petersburg",[["Saint Petersburg",2],["Sankt A",11],)"
                                   R"(["Sankt B",12],["Sankt C",13],["Sankt D",14],["Sankt E",15]]])"));
    const auto page = Open();
    page->SetIsRegionDetectionEnabled(false);
    ASSERT_TRUE(page->IsSelectingRegion());

    ASSERT_TRUE(
        TypeAndSee(*page, u"  Saint   Petersburg"_qs,
                   {u"Saint Petersburg"_qs, u"Sankt A"_qs, u"Sankt B"_qs, u"Sankt C"_qs, u"Sankt D"_qs}))
        << Names(*page).join(u", "_qs).toStdString();
    const auto request = server.WaitForRequest("GET", RegionLookupPath, 5s);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Query(), "part=Saint+Petersburg&types=6%2C7&response_size=6&lang=en");

    page->SuggestedRegions()[0].SelectCommand()->execute();
    EXPECT_FALSE(locations.IsRegionDetectionEnabled());
    EXPECT_EQ(locations.Region(), (RegionModel{2, u"Saint Petersburg"_qs, std::nullopt}));
    EXPECT_EQ(page->RegionName(), u"Saint Petersburg"_qs);
    EXPECT_FALSE(page->IsSelectingRegion()) << "the manager's update closes the list";
    EXPECT_FALSE(page->IsRegionDetectionEnabled());
    EXPECT_EQ(locations.RegionsHistory().size(), 3);

    // Opening the list again starts from the recent regions, the new one first.
    page->SelectRegionCommand()->execute();
    EXPECT_TRUE(page->RegionSearchText().isNull());
    EXPECT_EQ(Names(*page), QStringList({u"Saint Petersburg"_qs, u"Graz"_qs, u"Vienna"_qs}));
}

TEST_F(SettingsPage, ConfirmingTheTypedTextChoosesTheFirstRowOnlyWhenItIsThatName)
{
    const auto page = Open();
    page->SetIsRegionDetectionEnabled(false);
    struct Case
    {
        QString typed;
        QStringList rows;
    };
    const Case ignored[] = {
        {u"Vie"_qs, {u"Vienna"_qs}}, // the first row is another name
        {u"Qwxz"_qs, {}},            // no row at all
    };
    for (const auto& test : ignored) {
        SCOPED_TRACE(test.typed.toStdString());
        ASSERT_TRUE(TypeAndSee(*page, test.typed, test.rows));
        page->SelectTypedRegionCommand()->execute();
        EXPECT_TRUE(page->IsSelectingRegion());
        EXPECT_FALSE(locations.Region());
    }

    ASSERT_TRUE(TypeAndSee(*page, u"VIENNA"_qs, {u"Vienna"_qs}));
    page->SelectTypedRegionCommand()->execute();
    EXPECT_FALSE(page->IsSelectingRegion());
    EXPECT_EQ(locations.Region(), (RegionModel{10379, u"Vienna"_qs, std::nullopt}));
    EXPECT_EQ(page->RegionName(), u"Vienna"_qs);
}

TEST_F(SettingsPage, AnAnswerForATextThatWasClearedMeanwhileIsDropped)
{
    ChooseEarlier();
    const auto held = std::make_shared<HeldLookups>();
    server.AddEndpoint(held);
    const auto release = qScopeGuard([&] { held->Release(); });
    const auto page = Open();
    page->SelectRegionCommand()->execute();

    page->SetRegionSearchText(u"Ber"_qs);
    ASSERT_TRUE(WaitUntil([&] { return held->Waiting() == 1; }));
    page->SetRegionSearchText(u""_qs);
    EXPECT_EQ(Names(*page), QStringList({u"Graz"_qs, u"Vienna"_qs})) << "clearing shows the recent regions";

    held->Release();
    ASSERT_TRUE(WaitUntil([&] { return services.counter.Count() == 0; }));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(Names(*page), QStringList({u"Graz"_qs, u"Vienna"_qs}));

    // The answer is the client's now: typing the text again shows it at once.
    ASSERT_TRUE(TypeAndSee(*page, u"Ber"_qs, {u"Berlin"_qs}));
    EXPECT_EQ(held->Waiting(), 1);
}

TEST_F(SettingsPage, ALateAnswerForAnEarlierTextDoesNotReplaceTheNewerOne)
{
    const auto held = std::make_shared<HeldLookups>(true);
    server.AddEndpoint(held);
    const auto release = qScopeGuard([&] { held->Release(); });
    const auto page = Open();
    page->SelectRegionCommand()->execute();

    page->SetRegionSearchText(u"Ber"_qs);
    ASSERT_TRUE(WaitUntil([&] { return held->Waiting() == 1; }));
    ASSERT_TRUE(TypeAndSee(*page, u"Gra"_qs, {u"Graz"_qs}));

    held->Release();
    ASSERT_TRUE(WaitUntil([&] { return services.counter.Count() == 0; }));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(Names(*page), QStringList({u"Graz"_qs})) << "the list stays that of the text shown";
}

TEST_F(SettingsPage, AFailedLookupIsLoggedAndKeepsTheList)
{
    auto& logged = Kavlo::LoggedTexts::Instance();
    logged.Clear();
    const auto page = Open();
    page->SelectRegionCommand()->execute();
    ASSERT_TRUE(TypeAndSee(*page, u"Gra"_qs, {u"Graz"_qs}));

    server.ScriptOnce("GET", std::string(RegionLookupPath), Answer::Text(503, "busy"));
    page->SetRegionSearchText(u"Graz"_qs);
    ASSERT_TRUE(WaitUntil([&] { return !logged.Errors().isEmpty(); }));
    EXPECT_EQ(Names(*page), QStringList({u"Graz"_qs}));
    EXPECT_EQ(Lookups(), 2u);
}

TEST_F(SettingsPage, TheLinkOpensLocationPrivacyAndAClosedPageNoLongerFollowsTheChoice)
{
    const auto page = Open();
    page->OpenLocationSettingsCommand()->execute();
    EXPECT_EQ(launcher.launched, std::vector<QString>{u"ms-settings:privacy-location"_qs});

    page->SelectRegionCommand()->execute();
    page->Deactivate(true);
    locations.UpdateRegion(false, RegionModel{143, u"Kyiv"_qs, std::nullopt});
    EXPECT_EQ(page->RegionName(), u" "_qs);
    EXPECT_TRUE(page->IsSelectingRegion());
}

} // namespace
} // namespace Tovrin::Search::Testing
