/*
 * Follows pictures from the results tab to the page that shows, shares and saves one of them.
 * ImagesVerticalViewModel lays thumbnails out in rows of three and holds back the incomplete row
 * while a next page is expected. ImageViewModel takes one picture through its sources until one
 * opens, and its commands act on the current source. The helpers at the top build numbered
 * pictures, so the tests can follow each one by its address. ImagePage registers fakes in the
 * container before it opens the page through a tap, as the user would.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/ImagePageTesting.h"
#include "app/ViewModels/Images/ImagesVerticalViewModel.h"
#include "app/ViewModels/Images/ImagesViewModel.h"
#include "backend/serp/Models/Sites/SitesVerticalModel.h"
#include "base/Http/Counter.h"
#include "platform/mvvm/NavigationService.h"
#include "support/Await.h"
#include "support/FakeHttp.h"
#include "support/FakeShell.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

namespace Images = Serp::Models::Images;
using Testing::Picture;

/// A service of the fixture, lent to the container.
template <class T> std::shared_ptr<T> Unowned(T& service)
{
    // The deleter does nothing because the fixture owns the service. The container must not use
    // the pointer once the fixture is gone.
    return std::shared_ptr<T>(&service, [](T*) {});
}
using Testing::Text;

// Without an address the source has no picture but still has its page and request id, so the two
// can be tested apart.
Images::ImageSourceModel Source(std::optional<QString> url, QString visibleUrl = u"photos.example"_qs)
{
    Images::ImageSourceModel source;
    if (url)
        source.Image = Picture(*url);
    source.VisibleUrl = Text(std::move(visibleUrl));
    source.ViewUrl = u"https://photos.example/page"_qs;
    source.RequestId = u"r5"_qs;
    return source;
}

Images::ImageModel Image(int n, std::vector<Images::ImageSourceModel> sources = {})
{
    Images::ImageModel image;
    // The thumbnail's address also serves as the picture's id, which makes n the key for finding
    // it again.
    image.Thumb = Picture(QStringLiteral("https://thumbs.example/%1.jpg").arg(n));
    image.Sources = std::move(sources);
    return image;
}

// Numbers the pictures from first, so consecutive pages can go on without a gap. An empty next
// marks the last page.
std::shared_ptr<Images::ImagesVerticalModel> ImagesPage(int first, int count, QString next = {})
{
    auto page = std::make_shared<Images::ImagesVerticalModel>();
    for (int i = first; i < first + count; ++i)
        page->Items.push_back(Image(i, {Source(QStringLiteral("https://photos.example/%1.jpg").arg(i))}));
    page->NextPageUrl = std::move(next);
    return page;
}

class ImagesTab : public ::testing::Test
{
protected:
    std::vector<QString> Ids() const
    {
        std::vector<QString> ids;
        for (int i = 0; i < images.Count(); ++i)
            ids.push_back(images[i].ElementId());
        return ids;
    }

    Container container;
    Testing::MediaServices services{container};
    // The tab takes the screen on construction, as it does the services, so both are declared
    // before it.
    Tovrin::Testing::FakeDeviceInfo screen{360};
    ImagesVerticalViewModel images{services.serp, services.tombstoning, screen};
};

TEST_F(ImagesTab, ThumbnailsFillWholeRowsAndTheLastPageShowsTheRest)
{
    EXPECT_EQ(images.Title(), u"Images"_qs);
    // Twenty pictures fill six rows of three; the two left over wait because another page follows.
    images.TryAddData(ImagesPage(0, 20, u"/images?p=1"_qs));
    EXPECT_EQ(images.Count(), 18);
    EXPECT_EQ(images.Pending().size(), 2U);

    // The two that waited and the twenty new ones make 22, of which 21 fill rows: 18 + 21 = 39,
    // and one waits.
    images.TryAddData(ImagesPage(20, 20, u"/images?p=2"_qs));
    ASSERT_EQ(images.Count(), 39);
    EXPECT_EQ(images.Pending().size(), 1U);
    const auto ids = Ids();
    // The numbering runs on across pages, so an identifier names one thumbnail in the whole tab.
    for (int i = 0; i < 39; ++i)
        EXPECT_EQ(ids[static_cast<std::size_t>(i)], QStringLiteral("Images.Items[%1].ImageItem").arg(i));
    EXPECT_EQ(images[18].ThumbUrl(), u"https://thumbs.example/18.jpg"_qs) << "the held-back ones come first";

    images.TryAddData(ImagesPage(40, 1));
    EXPECT_EQ(images.Count(), 41) << "no page follows: the last row is shown as it is";
    EXPECT_TRUE(images.Pending().empty());
}

TEST_F(ImagesTab, AFewPicturesWaitForTheNextPageButAreShownWithoutOne)
{
    images.TryAddData(ImagesPage(0, 2, u"/images?p=1"_qs));
    EXPECT_EQ(images.Count(), 0);
    // The third picture completes the row, and the two that waited appear with it.
    images.TryAddData(ImagesPage(2, 1, u"/images?p=2"_qs));
    EXPECT_EQ(images.Count(), 3);

    ImagesVerticalViewModel single{services.serp, services.tombstoning, screen};
    single.TryAddData(ImagesPage(0, 2));
    EXPECT_EQ(single.Count(), 2) << "an answer of two pictures is not an empty tab";
}

// A next page that comes back without pictures ends the list: the pictures waiting for it are
// shown, and what the tab stored for a restore ends the list there too.
TEST_F(ImagesTab, ANextPageWithoutPicturesShowsThoseThatWaited)
{
    images.TryAddData(ImagesPage(0, 20, u"/searchapi?text=peaks&p=1"_qs));
    ASSERT_EQ(images.Count(), 18);
    // The call a Qt view makes when it reaches the end of the list; it sends one request for the
    // next page.
    images.fetchMore({});
    ASSERT_EQ(services.serp.PendingCount(), 1U);
    Serp::Models::SerpResultModel page;
    // An answer that has results, but none for this tab.
    page.Verticals = {std::make_shared<Serp::Models::Sites::SitesVerticalModel>()};
    services.serp.Answer(page);
    // The answer is taken in asynchronously, so the checks have to wait for the tab to settle.
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return images.State() == RequestState::Idle; }));

    EXPECT_EQ(images.Count(), 20);
    EXPECT_FALSE(images.HasMoreItems());
    const auto& stored = services.tombstoning.Model()->SerpResults;
    ASSERT_EQ(stored.size(), 1U);
    ASSERT_EQ(stored[0].Verticals.size(), 1U) << "the sites of that page are not the tab's to keep";
    // An images page without pictures or a next address is stored in place of the sites, so a
    // restored tab does not ask for more either.
    const auto* last = dynamic_cast<const Images::ImagesVerticalModel*>(stored[0].Verticals[0].get());
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->Items.empty());
    EXPECT_TRUE(last->NextPageUrl.isEmpty());
}

TEST(ThumbWidthTest, ThreeAcrossTheScreenAt150AtMost)
{
    // The figures fit a third of the width less 9: 360 gives 120 - 9 = 111. At 480 that would be
    // 151, which the limit brings down to 150, and a width of 0 gives 0, not a negative size.
    const std::pair<double, int> cases[] = {{360, 111}, {400, 124}, {1000, 150}, {480, 151 - 1}, {0, 0}};
    for (const auto& [width, expected] : cases)
        EXPECT_EQ(ImageItemViewModel::ThumbWidthFor(width), expected) << width;
}

TEST_F(ImagesTab, APictureTriesItsSourcesInTurn)
{
    // The first source has no picture, the second is not an address, the third fails to load,
    // the fourth opens.
    ImageViewModel picture(
        Image(1, {Source(std::nullopt), Source(u"::not a url"_qs), Source(u"https://a.example/x.jpg"_qs),
                  Source(u"https://b.example/y.jpg"_qs, u"b.example"_qs)}));
    EXPECT_EQ(picture.Id(), u"https://thumbs.example/1.jpg"_qs);
    // The first two sources were passed over on construction, with no failure reported from
    // outside.
    EXPECT_EQ(picture.Image(), QUrl(u"https://a.example/x.jpg"_qs));
    EXPECT_TRUE(picture.ProgressIndicatorVisibility());

    picture.imageFailed(QUrl(u"https://elsewhere.example/old.jpg"_qs)); // a late report of another picture
    EXPECT_EQ(picture.Image(), QUrl(u"https://a.example/x.jpg"_qs));
    // Only a failure of the address on show moves on to the next source.
    picture.imageFailed(picture.Image());
    EXPECT_EQ(picture.Image(), QUrl(u"https://b.example/y.jpg"_qs));
    // The domain stays empty until the picture has opened, so a site whose picture may yet fail is
    // not named.
    EXPECT_TRUE(picture.Domain().isEmpty());
    picture.imageOpened(picture.Image());
    EXPECT_FALSE(picture.ProgressIndicatorVisibility());
    EXPECT_FALSE(picture.LoadingFailedVisibility());
    EXPECT_EQ(picture.Domain(), u"b.example"_qs);
}

TEST_F(ImagesTab, APictureWithoutAWorkingSourceFailsAndItsActionsDoNothing)
{
    ImageViewModel broken(Image(1, {Source(std::nullopt), Source(u"https://a.example/x.jpg"_qs)}));
    // This was the last source, so the failure is final and the progress indicator has to stop.
    broken.imageFailed(broken.Image());
    EXPECT_TRUE(broken.Image().isEmpty());
    EXPECT_TRUE(broken.LoadingFailedVisibility());
    EXPECT_FALSE(broken.ProgressIndicatorVisibility());
    EXPECT_TRUE(broken.Domain().isEmpty());
    EXPECT_TRUE(broken.IsActionEnabled()) << "the actions stay available";

    // With no sources at all the picture has failed from the start. There is no current source, so
    // its commands neither launch nor log anything.
    ImageViewModel none(Image(2));
    EXPECT_TRUE(none.LoadingFailedVisibility());
    EXPECT_EQ(none.CurrentSource(), nullptr);
    none.ShowSiteCommand()->execute();
    none.ShareCommand()->execute();
    EXPECT_TRUE(services.launcher->launched.empty());
    EXPECT_TRUE(services.logs->events.empty());

    // The source without a working picture still knows its page, so this command works and is
    // logged with that source's request id.
    broken.ShowSiteCommand()->execute();
    EXPECT_EQ(services.launcher->launched, std::vector<QString>{u"https://photos.example/page"_qs});
    ASSERT_EQ(services.logs->events.size(), 1U);
    EXPECT_EQ(services.logs->At<Logs::ViewportActionEvent>(0).ElementId, u"Image"_qs);
    EXPECT_EQ(services.logs->At<Logs::ViewportActionEvent>(0).RequestId, u"r5"_qs);
}

TEST(PictureFileNameTest, KeepsAPlainNameInsideTheFolder)
{
    // The last part of the path is decoded first and then cut after its last slash or backslash,
    // so ..%2F..%2Fetc%2Fpasswd leaves passwd. Leading dots and null characters are dropped, the
    // query is ignored, and a name with nothing left becomes picture.
    const std::pair<const char*, const char*> cases[] = {
        {"https://a.example/photos/cat.jpg?size=big", "cat.jpg"},
        {"https://a.example/photos/..%2F..%2Fetc%2Fpasswd", "passwd"},
        {"https://a.example/a%5C..%5Cb.png", "b.png"},
        {"https://a.example/.hidden", "hidden"},
        {"https://a.example/..", "picture"},
        {"https://a.example/", "picture"},
        {"https://a.example/x%00y.jpg", "xy.jpg"},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(ImageViewModel::PictureFileName(QUrl(QString::fromUtf8(address))),
                  QString::fromUtf8(expected))
            << address;
}

/// The image page's services: downloads answered by the test, pictures saved into a folder of
/// their own, the share sheet and the notices recorded.
class ImagePage : public Testing::ImagePageFixture
{
protected:
    ImagePage()
    {
        // The launcher and the notices are plain objects and so are lent, while the others are
        // shared pointers that the container may keep.
        container.Instance<Tovrin::Common::ILauncher>(Unowned(launcher));
        container.Instance<Http::ICounter>(counter);
        container.Instance<Platform::INoticePresenter>(Unowned(notices));
        container.Instance<Platform::IShareService>(share);
        container.Instance<Platform::IHttpClient>(http);
        container.Instance<Platform::IPictureLibrary>(
            std::make_shared<Platform::PictureLibrary>(folder.path()));
    }

    /// Searches and answers with these images, then opens the page from the thumbnail.
    std::shared_ptr<ImagesViewModel> Open(std::shared_ptr<Images::ImagesVerticalModel> answer, int thumbnail)
    {
        // Taps the thumbnail and asks the navigation what it now shows. The result is null if that
        // is no image page, so a test can check it before use.
        AnswerWith(std::move(answer))[thumbnail].ClickCommand()->execute();
        return std::dynamic_pointer_cast<ImagesViewModel>(
            container.Get<Mvvm::NavigationService>()->Current());
    }

    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    // Declared here and so ready when the constructor's body passes its path on. The folder and
    // its files are removed with the fixture.
    QTemporaryDir folder;
    std::shared_ptr<Http::Counter> counter = std::make_shared<Http::Counter>();
    std::shared_ptr<Tovrin::Testing::FakeShareService> share =
        std::make_shared<Tovrin::Testing::FakeShareService>();
    std::shared_ptr<Tovrin::Testing::FakeHttpClient> http =
        std::make_shared<Tovrin::Testing::FakeHttpClient>();
};

TEST_F(ImagePage, OpensOnTheTappedPictureOfTheShownThumbnails)
{
    // Four pictures with a page to follow: three fill a row and the fourth waits, so index 2 is
    // the last one shown.
    auto page = Open(ImagesPage(0, 4, u"/images?p=1"_qs), 2);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Items().Count(), 3) << "the one that waits for its row is not on the page";
    ASSERT_NE(page->SelectedItem(), nullptr);
    EXPECT_EQ(page->SelectedId(), u"https://thumbs.example/2.jpg"_qs);
    EXPECT_EQ(page->SelectedIndex(), 2);

    page->SetSelectedId(u"https://thumbs.example/0.jpg"_qs);
    EXPECT_EQ(page->SelectedIndex(), 0);
    // An unknown id clears the selection instead of keeping the old one.
    page->SetSelectedId(u"https://thumbs.example/404.jpg"_qs);
    EXPECT_EQ(page->SelectedItem(), nullptr);
    EXPECT_FALSE(page->SelectedIdOrNone());

    EXPECT_EQ(ImagesViewModel(*main).SelectedIndex(), 0) << "a new page starts on the first picture";
}

TEST_F(ImagePage, SharesThePictureLinkUnderTheAppsName)
{
    // No page follows, so all three are shown. What is shared is the address of the picture at its
    // source, not that of the thumbnail.
    auto page = Open(ImagesPage(0, 3), 1);
    page->SelectedItem()->ShareCommand()->execute();
    ASSERT_EQ(share->shared.size(), 1);
    EXPECT_EQ(share->shared[0].first, QUrl(u"https://photos.example/1.jpg"_qs));
    EXPECT_EQ(share->shared[0].second, u"Tovrin"_qs);
}

TEST_F(ImagePage, SavingDownloadsIntoANewFileAndLeavesNoneWhenItFails)
{
    http->RespondWith(200, "picture bytes");
    auto page = Open(ImagesPage(0, 3), 0);
    auto& picture = *page->SelectedItem();
    std::vector<bool> enabled;
    std::vector<int> counts;
    // The handlers write down each change, so the lists show both the order and the number of
    // changes. Two successful saves must each switch the actions off and on and raise the counter
    // to 1 and back.
    QObject::connect(&picture, &ImageViewModel::isActionEnabledChanged,
                     [&] { enabled.push_back(picture.IsActionEnabled()); });
    QObject::connect(counter.get(), &Http::ICounter::countChanged,
                     [&] { counts.push_back(counter->Count()); });

    // The first save is finished before the second begins, so the second finds 0.jpg taken and
    // chooses 0 (2).jpg.
    Tovrin::Testing::Await(picture.SaveAsync());
    Tovrin::Testing::Await(picture.SaveAsync());
    EXPECT_EQ(Files(), (QStringList{u"0 (2).jpg"_qs, u"0.jpg"_qs})) << "the second save does not overwrite";
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(counts, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(http->requests.at(0).url, QUrl(u"https://photos.example/0.jpg"_qs));

    // From here on downloads fail. The save must still complete without throwing, tell the user,
    // enable the actions again and bring the counter back to 0.
    http->RespondWith(404);
    Tovrin::Testing::Await(picture.SaveAsync());
    EXPECT_EQ(Files().size(), 2) << "a failed download leaves no file";
    ASSERT_EQ(notices.notices.size(), 3);
    EXPECT_EQ(notices.notices[0], u"Picture saved"_qs);
    EXPECT_EQ(notices.notices[1], u"Picture saved"_qs);
    EXPECT_EQ(notices.notices[2], u"Could not save the picture"_qs);
    EXPECT_TRUE(picture.IsActionEnabled());
    EXPECT_EQ(counter->Count(), 0);
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
