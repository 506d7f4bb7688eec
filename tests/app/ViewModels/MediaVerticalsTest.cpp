/*
 * Checks the video and news tabs: how durations and dates read, how rows are numbered and cut, and
 * what a tap opens or logs. Tests fill a model by hand, pass it to a view model's TryAddData and
 * look at the rows it exposes. The fixture pins the clock, so today and yesterday are fixed, and
 * supplies the services whose recorded launches and events are checked after a command runs.
 * Interface language is global state that a test may change, and the fixture puts it back to
 * English.
 */
#include <gtest/gtest.h>

#include "app/MediaTesting.h"
#include "app/ViewModels/News/NewsVerticalViewModels.h"
#include "app/ViewModels/ShownRows.h"
#include "app/ViewModels/Video/VideoVerticalViewModel.h"
#include "base/Globalization/ResourceLoader.h"
#include "platform/async/Clock.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

namespace News = Serp::Models::News;
namespace Video = Serp::Models::Video;
using Testing::Picture;
using Testing::Text;
using namespace std::chrono;

Serp::Models::DateCellModel DateCell(QDateTime value)
{
    Serp::Models::DateCellModel cell;
    cell.Value = std::move(value);
    return cell;
}

// With no date given the article's Date stays unset, which is how the tests reach the source line
// that has no comma.
News::NewsArticleModel Article(QString title, std::optional<QDateTime> date = std::nullopt)
{
    News::NewsArticleModel article;
    article.Title = Text(title);
    article.Source = Text(QStringLiteral("Daily Gazette"));
    article.RequestId = QStringLiteral("r1");
    article.ViewUrl = QStringLiteral("https://news.example/") + title;
    if (date)
        article.Date = DateCell(*date);
    return article;
}

class MediaTabs : public ::testing::Test
{
protected:
    // The dates test ends in Russian, while others compare English titles such as "News" without
    // choosing a language, so the reset must happen after each test.
    ~MediaTabs() override { Globalization::ResourceLoader::SetLanguage(QStringLiteral("en")); }

    /// A local time of the test's day, `daysBack` days before it.
    QDateTime LocalDay(int daysBack, QTime time) const
    {
        // Day and time are chosen in the machine's own zone and only then converted, so the cases
        // hold wherever the tests run. At UTC+2, LocalDay(0, 00:05) is 22:05 UTC on 14 May, yet it
        // is still today by the local calendar.
        return QDateTime(clock.UtcNow().toLocalTime().date().addDays(-daysBack), time).toUTC();
    }

    // The scope takes the clock by name and so follows it; being destroyed first, it ends while
    // the clock still exists.
    Async::ManualClock clock{QDateTime(QDate(2024, 5, 15), QTime(12, 0), Qt::UTC)};
    Async::ClockScope clockScope{clock};
    Container container;
    Testing::MediaServices services{container};
};

TEST_F(MediaTabs, VideoDurationsCountWholeHours)
{
    // Hours appear only when there are some, and the leading part is not padded: 59 seconds gives
    // 0:59. Zero and negative lengths give an empty text.
    const std::pair<std::optional<seconds>, const char*> cases[] = {
        {hours(1) + minutes(2) + seconds(3), "1:02:03"},
        {seconds(59), "0:59"},
        {seconds(0), ""},
        {seconds(-5), ""},
        {hours(25) + minutes(10), "25:10:00"}, // a day does not vanish from the hours
    };
    for (const auto& [duration, expected] : cases) {
        const auto text = VideoViewModel::DurationText(duration);
        EXPECT_EQ(text, QString::fromUtf8(expected)) << duration->count();
        // QString compares null and empty as equal, so the check above cannot tell them apart. A
        // known duration must yield a text that is not null, and an unknown one a null text.
        EXPECT_FALSE(text.isNull());
    }
    EXPECT_TRUE(VideoViewModel::DurationText(std::nullopt).isNull()) << "no duration is none, not empty";
}

TEST_F(MediaTabs, DatesAreTodayYesterdayOrPlainByTheLocalCalendar)
{
    const QLocale english(QLocale::English);
    // Where the local date is 15 May this is 13 May at 10:00: a video reads "May 13, 2024", with a
    // year and no time, and an article "May 13, 10:00 AM", with a time and no year.
    const QDateTime twoDaysAgo = LocalDay(2, QTime(10, 0));
    struct Case
    {
        const char* language;
        QDateTime date;
        QString video;
        QString news;
    };
    // Calendar days decide, not elapsed hours: 23:59 of the day before is only about twelve hours
    // before noon UTC in a UTC zone, but must read as yesterday.
    const Case cases[] = {
        {"en", LocalDay(0, QTime(0, 5)), u"Today, 12:05 AM"_qs, u"Today, 12:05 AM"_qs},
        {"en", LocalDay(1, QTime(23, 59)), u"Yesterday, 11:59 PM"_qs, u"Yesterday, 11:59 PM"_qs},
        {"en", twoDaysAgo, english.toString(twoDaysAgo.toLocalTime().date(), u"MMMM d, yyyy"_qs),
         english.toString(twoDaysAgo.toLocalTime().date(), u"MMMM d"_qs) + u", 10:00 AM"_qs},
        {"ru", LocalDay(1, QTime(23, 59)), u"Вчера в 23:59"_qs, u"Вчера в 23:59"_qs},
    };
    for (const auto& c : cases) {
        Globalization::ResourceLoader::SetLanguage(QString::fromUtf8(c.language));
        Video::VideoModel video;
        video.Date = DateCell(c.date);
        EXPECT_EQ(VideoViewModel(std::nullopt, video).Date(), c.video)
            << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(NewsArticleViewModel(std::nullopt, Article(u"a"_qs, c.date)).Source(),
                  u"Daily Gazette, "_qs + c.news);
    }
    EXPECT_EQ(VideoViewModel(std::nullopt, Video::VideoModel{}).Date(), QString());
    EXPECT_EQ(NewsArticleViewModel(std::nullopt, Article(u"a"_qs)).Source(), u"Daily Gazette"_qs)
        << "without a date, no comma";
}

TEST_F(MediaTabs, PagedTabsNumberOnAndTapsOpenTheItem)
{
    VideoVerticalViewModel videos{services.serp, services.tombstoning};
    NewsArticlesVerticalViewModel articles{services.serp, services.tombstoning};
    EXPECT_EQ(videos.Title(), u"Video"_qs);
    EXPECT_EQ(articles.Title(), u"News"_qs);
    // Numbering restarts at 0 in each page, so the third video overall is another "clip 0". An id
    // ending in index 2 therefore has to come from the tab's own count.
    auto videoPage = [](int count) {
        auto page = std::make_shared<Video::VideoVerticalModel>();
        for (int i = 0; i < count; ++i) {
            Video::VideoModel video;
            video.Title = Text(QStringLiteral("clip %1").arg(i));
            video.Thumb = Picture(QStringLiteral("https://img.example/%1.jpg").arg(i));
            video.VisibleUrl = Text(u"video.example"_qs);
            video.ViewUrl = QStringLiteral("https://video.example/%1").arg(i);
            video.RequestId = u"r2"_qs;
            page->Items.push_back(video);
        }
        return page;
    };
    videos.TryAddData(videoPage(2));
    videos.TryAddData(videoPage(1));
    ASSERT_EQ(videos.Count(), 3);
    EXPECT_EQ(videos[2].ElementId(), u"Video.Items[2].Video"_qs);
    EXPECT_EQ(videos[0].ThumbUrl(), u"https://img.example/0.jpg"_qs);

    auto newsPage = std::make_shared<News::NewsArticlesVerticalModel>();
    newsPage->Items = {Article(u"one"_qs), Article(u"two"_qs)};
    articles.TryAddData(newsPage);
    // The same page is added twice on purpose: repeated articles are not merged, so two and two
    // make four, and row 3 is the second page's "two".
    articles.TryAddData(newsPage);
    ASSERT_EQ(articles.Count(), 4);
    EXPECT_EQ(articles[3].ElementId(), u"NewsArticles.Items[3].NewsArticle"_qs);
    videos.TryAddData(newsPage); // another kind of model is not the tab's
    EXPECT_EQ(videos.Count(), 3);

    // Video first, article second; the launches and the event read at index 0 are checked in that
    // order.
    videos[1].ClickCommand()->execute();
    articles[3].ClickCommand()->execute();
    EXPECT_EQ(services.launcher->launched,
              (std::vector<QString>{u"https://video.example/1"_qs, u"https://news.example/two"_qs}));
    ASSERT_EQ(services.logs->events.size(), 2U);
    const auto& tap = services.logs->At<Logs::ViewportActionEvent>(0);
    EXPECT_EQ(tap.ElementId, u"Video.Items[1].Video"_qs);
    EXPECT_EQ(tap.RequestId, u"r2"_qs);
    EXPECT_EQ(tap.ActionType, Logs::ViewportActionType::VIEW);
}

TEST_F(MediaTabs, RubricShowsPicturesForItsFirstFiveHeadlinesUntilOneHasNone)
{
    // Each pair holds which headlines carry a picture and which should show one. The first gap
    // ends the pictures for good, so in the first case the fourth headline loses its own. Seven
    // pictures in a row stop at five.
    const std::pair<std::vector<bool>, std::vector<bool>> cases[] = {
        {{true, true, false, true}, {true, true, false, false}},
        {std::vector<bool>(7, true), {true, true, true, true, true, false, false}},
        {{false, true}, {false, false}},
    };
    for (const auto& [pictures, expected] : cases) {
        NewsRubricVerticalViewModel rubric;
        auto model = std::make_shared<News::NewsRubricVerticalModel>();
        for (const bool picture : pictures) {
            News::NewsRubricModel headline;
            headline.Title = Text(u"Headline"_qs);
            if (picture)
                headline.Image = Picture(u"https://img.example/h.jpg"_qs);
            model->Items.push_back(headline);
        }
        rubric.TryAddData(model);
        std::vector<bool> shown;
        for (int i = 0; i < rubric.Items().Count(); ++i)
            shown.push_back(rubric.Items()[i].HasImage());
        EXPECT_EQ(shown, expected);
    }

    NewsRubricVerticalViewModel rubric;
    auto model = std::make_shared<News::NewsRubricVerticalModel>();
    News::NewsRubricModel headline;
    headline.RequestId = u"r3"_qs;
    // A story address is supplied so that the empty launch list means something: the headline has
    // somewhere to go but the tap still does not open it.
    headline.ViewUrl = u"https://news.example/story"_qs;
    model->Items = {headline, headline};
    rubric.TryAddData(model);
    EXPECT_EQ(rubric.Title(), u"News"_qs);
    EXPECT_EQ(rubric.Items()[1].ElementId(), u"NewsRubric.Items[1].NewsRubric"_qs);
    rubric.Items()[1].ShowStoryCommand()->execute();
    EXPECT_TRUE(services.launcher->launched.empty()) << "a headline only records the tap";
    ASSERT_EQ(services.logs->events.size(), 1U);
    EXPECT_EQ(services.logs->At<Logs::ViewportActionEvent>(0).ActionType, Logs::ViewportActionType::AJAX);
    EXPECT_EQ(services.logs->At<Logs::ViewportActionEvent>(0).RequestId, u"r3"_qs);
}

TEST_F(MediaTabs, StoryKeepsSixPicturesAndNamesEachList)
{
    NewsStoryVerticalViewModel story;
    int titleChanges = 0;
    // Connected before the data is added, so the count includes the change made by TryAddData
    // itself.
    QObject::connect(&story, &NewsStoryVerticalViewModel::storyTitleChanged, [&] { ++titleChanges; });
    auto model = std::make_shared<News::NewsStoryVerticalModel>();
    model->Title = Text(u"<b>Bridge</b> reopens"_qs);
    model->TopItems = {Article(u"top"_qs)};
    model->Items = {Article(u"more1"_qs), Article(u"more2"_qs)};
    // Nine pictures against a limit of six. Their addresses carry the index, so 5.jpg in the last
    // place shows that the first six were kept in order.
    for (int i = 0; i < 9; ++i) {
        News::NewsArticleImageModel picture;
        picture.Image = Picture(QStringLiteral("https://img.example/%1.jpg").arg(i));
        picture.Source = Text(u"City Herald"_qs);
        picture.ViewUrl = QStringLiteral("https://herald.example/%1").arg(i);
        picture.RequestId = u"r4"_qs;
        model->Images.push_back(picture);
    }
    story.TryAddData(model);

    // Markup in the title is passed through as it came, not stripped.
    EXPECT_EQ(story.StoryTitle(), u"<b>Bridge</b> reopens"_qs);
    EXPECT_EQ(titleChanges, 1);
    story.SetStoryTitle(story.StoryTitle());
    EXPECT_EQ(titleChanges, 1) << "the same title is no change";
    ASSERT_EQ(story.Images().Count(), 6);
    EXPECT_EQ(story.Images()[5].ImageUrl(), u"https://img.example/5.jpg"_qs);
    EXPECT_EQ(story.Images()[5].ElementId(), u"NewsStory.Images[5].NewsArticleImage"_qs);
    EXPECT_EQ(story.TopItems()[0].ElementId(), u"NewsStory.TopItems[0].NewsArticle"_qs);
    EXPECT_EQ(story.Items()[1].ElementId(), u"NewsStory.Items[1].NewsArticle"_qs);

    story.Images()[2].ShowSiteCommand()->execute();
    EXPECT_EQ(services.launcher->launched, std::vector<QString>{u"https://herald.example/2"_qs});
}

TEST_F(MediaTabs, AStoryShowsTheFirstArticlesOfEachList)
{
    NewsStoryVerticalViewModel story;
    auto model = std::make_shared<News::NewsStoryVerticalModel>();
    // Both lists get three times the limit, and each is cut on its own.
    model->TopItems.resize(3 * MaxShownRows, Article(u"top"_qs));
    model->Items.resize(3 * MaxShownRows, Article(u"more"_qs));
    story.TryAddData(model);

    ASSERT_EQ(story.TopItems().Count(), int(MaxShownRows));
    ASSERT_EQ(story.Items().Count(), int(MaxShownRows));
    // The literal 23 also pins the limit: the last row's index is MaxShownRows - 1, so the test
    // holds only while the constant is 24.
    EXPECT_EQ(story.Items()[int(MaxShownRows) - 1].ElementId(), u"NewsStory.Items[23].NewsArticle"_qs);
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
