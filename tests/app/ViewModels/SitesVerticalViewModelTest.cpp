#include "app/ViewModels/Sites/SitesVerticalViewModel.h"

#include <gtest/gtest.h>

#include "app/SitesTesting.h"
#include "app/ViewModels/SearchMisspelledMessage.h"
#include "app/ViewModels/ShownRows.h"
#include "app/ViewModels/Sites/LinkViewModel.h"
#include "app/ViewModels/Sites/OvaltaEventsWizardViewModel.h"
#include "app/ViewModels/Sites/PhoneBaseViewModel.h"
#include "app/ViewModels/Sites/TimetableWizardViewModel.h"
#include "app/ViewModels/Sites/VideoSnippetViewModel.h"
#include "app/ViewModels/Sites/WebDocumentViewModel.h"
#include "base/Common/IDialer.h"
#include "base/Common/ILauncher.h"
#include "base/Globalization/ResourceLoader.h"
#include "platform/mvvm/EventAggregator.h"
#include "support/Await.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

namespace Sites = Serp::Models::Sites;
using Serp::Models::TextCellModel;

TextCellModel Cell(QString value)
{
    TextCellModel cell;
    cell.Value = std::move(value);
    return cell;
}

Sites::LinkModel Link(QString title)
{
    Sites::LinkModel link;
    link.Title = Cell(std::move(title));
    link.ViewUrl = QStringLiteral("https://example.org/") + link.Title->Value;
    link.RequestId = QStringLiteral("r1");
    return link;
}

Serp::Models::Maps::OrganizationModel Organization(int phones)
{
    Serp::Models::Maps::OrganizationModel organization;
    organization.Title = Cell(QStringLiteral("Cafe"));
    organization.Address = Cell(QStringLiteral("Main Street 1"));
    for (int i = 0; i < phones; ++i) {
        Serp::Models::Maps::PhoneModel phone;
        phone.Phone = Serp::Models::PhoneCellModel{};
        phone.Phone->Phone = QStringLiteral("+43 1 234 56%1").arg(i);
        organization.Phones.push_back(phone);
    }
    return organization;
}

class MisspellListener final : public QObject, public Mvvm::IHandle<SearchMisspelledMessage>
{
public:
    void Handle(const SearchMisspelledMessage& message) override { uris.push_back(message.RequestUri); }
    std::vector<QString> uris;
};

class SitesVerticalTest : public ::testing::Test
{
protected:
    /// Adds one page with these items and returns the vertical.
    SitesVerticalViewModel& Add(std::vector<std::shared_ptr<Sites::SiteItemModel>> items)
    {
        auto page = std::make_shared<Sites::SitesVerticalModel>();
        page->Items = std::move(items);
        vertical.TryAddData(page);
        return vertical;
    }
    std::vector<QString> Ids() const
    {
        std::vector<QString> ids;
        for (int i = 0; i < vertical.Count(); ++i)
            ids.push_back(vertical[i].ElementId());
        return ids;
    }
    static qreal Bottom(QObject& row) { return row.property("margin").value<Thickness>().bottom; }

    Container container;
    Testing::SitesServices services{container};
    Testing::RecordingLogs* logs = services.logs.get();
    Testing::RecordingLauncher* launcher = services.launcher.get();
    Testing::RecordingDialer* dialer = services.dialer.get();
    Testing::ScriptedSerpManager* serp = services.serp.get();
    SitesVerticalViewModel vertical{*serp, services.tombstoning};
};

TEST_F(SitesVerticalTest, ItemsBecomeNumberedRowsInOrder)
{
    auto document = std::make_shared<Sites::WebDocumentModel>();
    document->Organization = Organization(1);
    document->Links = {Link(QStringLiteral("Menu")), Link(QStringLiteral("Photos"))};
    auto video = std::make_shared<Sites::WebDocumentModel>();
    video->Video = Serp::Models::Video::VideoModel{};
    video->Organization = Organization(1); // ignored for a video
    video->Links = {Link(QStringLiteral("More"))};
    auto banner = std::make_shared<Sites::BannerModel>();
    banner->Title = Cell(QStringLiteral("<b>Best</b> pizza"));
    banner->Phone = Serp::Models::PhoneCellModel{};
    banner->Phone->Phone = QStringLiteral("123");

    Add({document, std::make_shared<Sites::OvaltaPlaceWizardModel>(), video, banner});

    const std::vector<QString> expected = {
        "Sites.Items[0].WebDocument",
        "Sites.Items[1].OrganizationPhone",
        "Sites.Items[2].OrganizationAddress",
        "Sites.Items[3].Link",
        "Sites.Items[4].Link",
        "Sites.Items[5].VideoSnippet",
        "Sites.Items[6].Banner",
        "Sites.Items[7].BannerPhone",
    };
    EXPECT_EQ(Ids(), expected) << "a place card adds no row and shifts nothing";
    // Only the last row of each group leaves the gap below it.
    const std::vector<qreal> bottoms = {0, 0, 0, 0, 15, 15, 0, 15};
    for (int i = 0; i < vertical.Count(); ++i)
        EXPECT_EQ(Bottom(vertical[i]), bottoms[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(vertical[7].property("name").toString(), "Best pizza");

    // A second page goes on numbering from the rows already there.
    auto laboro = std::make_shared<Sites::LaboroWizardModel>();
    Add({laboro});
    EXPECT_EQ(Ids().back(), "Sites.Items[8].LaboroWizard");
    EXPECT_EQ(Bottom(vertical[8]), 15) << "without links the card closes its own group";
}

TEST_F(SitesVerticalTest, OrganizationWithoutLinksClosesWithItsAddress)
{
    auto document = std::make_shared<Sites::WebDocumentModel>();
    document->Organization = Organization(0);
    Add({document});
    ASSERT_EQ(vertical.Count(), 2);
    EXPECT_EQ(Bottom(vertical[0]), 0);
    EXPECT_EQ(Bottom(vertical[1]), 15);
    EXPECT_THROW(OrganizationPhoneViewModel(std::nullopt, Organization(0)), ArgumentException);
}

TEST_F(SitesVerticalTest, TapsReportTheirActionAndOpenOrDial)
{
    auto document = std::make_shared<Sites::WebDocumentModel>();
    document->RequestId = QStringLiteral("r1");
    document->ViewUrl = QStringLiteral("https://example.org/doc");
    document->Organization = Organization(1);
    auto noNumber = std::make_shared<Sites::BannerModel>();
    noNumber->RequestId = QStringLiteral("r1");
    noNumber->Phone = Serp::Models::PhoneCellModel{}; // a phone cell without a number
    Add({document, noNumber});

    vertical[0].property("clickCommand").value<Mvvm::Command*>()->execute();
    vertical[1].property("clickCommand").value<Mvvm::Command*>()->execute();
    auto* emptyPhone = vertical[4].property("clickCommand").value<Mvvm::Command*>();
    EXPECT_FALSE(emptyPhone->canExecute());
    emptyPhone->Execute({}); // does not reach the dialer, which refuses an empty number

    EXPECT_EQ(launcher->launched, std::vector<QString>{"https://example.org/doc"});
    EXPECT_EQ(dialer->dialed, std::vector<QString>{"+43 1 234 560|Cafe"});
    ASSERT_EQ(logs->events.size(), 2U);
    EXPECT_EQ(logs->At<Logs::ViewportActionEvent>(0).ActionType, Logs::ViewportActionType::VIEW);
    EXPECT_EQ(logs->At<Logs::ViewportActionEvent>(1).ActionType, Logs::ViewportActionType::CALL);
    EXPECT_EQ(logs->At<Logs::ViewportActionEvent>(1).ElementId, "Sites.Items[1].OrganizationPhone");
}

TEST_F(SitesVerticalTest, MisspellSearchesTheQueryAsTyped)
{
    auto misspell = std::make_shared<Sites::MisspellModel>();
    misspell->RequestId = QStringLiteral("r1");
    misspell->AjaxUrl = QStringLiteral("https://example.org/search?text=pizzza&noreask=1");
    Add({misspell});
    MisspellListener listener;
    Container::Get<Mvvm::EventAggregator>()->Subscribe(&listener);

    vertical[0].property("clickCommand").value<Mvvm::Command*>()->execute();

    EXPECT_EQ(listener.uris, std::vector<QString>{misspell->AjaxUrl});
    ASSERT_EQ(logs->events.size(), 1U);
    EXPECT_EQ(logs->At<Logs::ViewportActionEvent>(0).ActionType, Logs::ViewportActionType::AJAX);
}

TEST_F(SitesVerticalTest, ShowMoreSwapsInTheExtendedSnippet)
{
    auto document = std::make_shared<Sites::WebDocumentModel>();
    document->AjaxUrl = QStringLiteral("https://example.org/snippet");
    document->RequestId = QStringLiteral("r1");
    auto second = std::make_shared<Sites::WebDocumentModel>(*document);
    second->AjaxUrl = QStringLiteral("https://example.org/snippet2");
    Add({document, second});
    auto& row = static_cast<WebDocumentViewModel&>(vertical[0]);
    EXPECT_FALSE(row.TextVisibility()) << "no snippet yet";
    EXPECT_TRUE(row.MoreVisibility());

    serp->extraSnippet = QStringLiteral("The whole story.");
    Tovrin::Testing::Await(row.LoadMoreAsync());
    EXPECT_EQ(row.Text(), "The whole story.");
    EXPECT_TRUE(row.TextVisibility());
    EXPECT_FALSE(row.MoreVisibility());
    EXPECT_FALSE(row.LoadingVisibility());

    // Every row that asks gets the answer, not only the first one.
    auto& other = static_cast<WebDocumentViewModel&>(vertical[1]);
    Tovrin::Testing::Await(other.LoadMoreAsync());
    EXPECT_EQ(other.Text(), "The whole story.");

    serp->extraSnippet = QString(); // an empty answer keeps the text
    Tovrin::Testing::Await(row.LoadMoreAsync());
    EXPECT_EQ(row.Text(), "The whole story.");
    const std::vector<QString> asked = {"https://example.org/snippet", "https://example.org/snippet2",
                                        "https://example.org/snippet"};
    EXPECT_EQ(serp->snippetRequests, asked);
}

TEST_F(SitesVerticalTest, EventsAndTimetableRows)
{
    auto events = std::make_shared<Sites::OvaltaEventsWizardModel>();
    Sites::OvaltaEventWizardModel film;
    film.Genre = Cell(QStringLiteral("drama"));
    film.Year = Cell(QStringLiteral("2024"));
    events->Items = {film, film, film};
    auto timetable = std::make_shared<Sites::TimetableWizardModel>();
    timetable->DefaultRouteGroup = QStringLiteral("Nowhere");
    Sites::TimetableRouteGroupModel group;
    group.Title = Cell(QStringLiteral("To the airport"));
    group.Routes.resize(2);
    timetable->RouteGroups = {group};
    Add({events, timetable});

    auto& card = static_cast<OvaltaEventsWizardViewModel&>(vertical[0]);
    ASSERT_EQ(card.Items()->Count(), 3);
    EXPECT_EQ((*card.Items())[2].ElementId(), "Sites.Items[0].OvaltaEventsWizard.Items[2].OvaltaEventWizard");
    EXPECT_EQ((*card.Items())[0].Info(), "Drama, 2024");

    auto& table = static_cast<TimetableWizardViewModel&>(vertical[1]);
    EXPECT_FALSE(table.SelectorVisibility());
    ASSERT_NE(table.SelectedRouteGroup(), nullptr) << "no title matches: the first group";
    EXPECT_EQ(table.SelectedRouteGroup()->Title(), "To the airport");
    auto* routes = table.SelectedRouteGroup()->Routes();
    EXPECT_NE((*routes)[0].BackgroundColor().alpha(), 0);
    EXPECT_EQ((*routes)[1].BackgroundColor().alpha(), 0) << "odd positions are transparent";
}

TEST_F(SitesVerticalTest, ACardShowsTheFirstRowsOfALongList)
{
    auto events = std::make_shared<Sites::OvaltaEventsWizardModel>();
    events->Items.resize(3 * MaxShownRows);
    auto timetable = std::make_shared<Sites::TimetableWizardModel>();
    Sites::TimetableRouteGroupModel group;
    group.Routes.resize(3 * MaxShownRows);
    timetable->RouteGroups = {group};
    Add({events, timetable});

    auto& card = static_cast<OvaltaEventsWizardViewModel&>(vertical[0]);
    ASSERT_EQ(card.Items()->Count(), int(MaxShownRows));
    EXPECT_EQ((*card.Items())[int(MaxShownRows) - 1].ElementId(),
              "Sites.Items[0].OvaltaEventsWizard.Items[23].OvaltaEventWizard");
    auto& table = static_cast<TimetableWizardViewModel&>(vertical[1]);
    EXPECT_EQ(table.SelectedRouteGroup()->Routes()->Count(), int(MaxShownRows));
}

TEST(TimetableDurationTest, LeavesOutMinutesBesideDaysAndHours)
{
    Globalization::ResourceLoader::SetLanguage(QStringLiteral("en"));
    using namespace std::chrono;
    const std::pair<seconds, const char*> cases[] = {
        {days(1) + hours(2) + minutes(30), "1 d 2 h"},
        {hours(2) + minutes(30), "2 h 30 min"},
        {days(1) + minutes(5), "1 d 5 min"},
        {days(3), "3 d"},
        {seconds(59), ""},
    };
    for (const auto& [duration, expected] : cases)
        EXPECT_EQ(TimetableRouteViewModel::DurationText(duration), QString::fromUtf8(expected))
            << duration.count();

    Serp::Models::Sites::TimetableRouteModel shortRoute;
    shortRoute.Duration.emplace();
    shortRoute.Duration->Value = seconds(40);
    EXPECT_TRUE(TimetableRouteViewModel(shortRoute, 0).Duration().isEmpty())
        << "no caption without a duration to show";
}

TEST_F(SitesVerticalTest, VideoSnippetWithoutVideoHasNoVideo)
{
    auto document = std::make_shared<Sites::WebDocumentModel>();
    VideoSnippetViewModel row(std::nullopt, document);
    EXPECT_EQ(row.Video(), nullptr);
    EXPECT_THROW(WebDocumentViewModel(std::nullopt, nullptr), ArgumentNullException);
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
