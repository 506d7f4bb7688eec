// Renders a media tab or the image page to PNG files, for looking at them:
//   tovrin-media-gallery --tab images|video|articles|rubric|story|page --out PREFIX [--dark]
//                        [--width W] [--height H] [--lang ru]

#include <QBuffer>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "Controls/gallery/GalleryOptions.h"
#include "Controls/gallery/GalleryPictures.h"
#include "app/ImagePageTesting.h"
#include "app/MediaTesting.h"
#include "app/ViewModels/Images/ImagesVerticalViewModel.h"
#include "app/ViewModels/Images/ImagesViewModel.h"
#include "app/ViewModels/News/NewsVerticalViewModels.h"
#include "app/ViewModels/Video/VideoVerticalViewModel.h"
#include "base/Globalization/ResourceLoader.h"
#include "platform/mvvm/NavigationService.h"
#include "support/GradientPicture.h"

// A statically linked QML module needs a reference from the program, or the linker may drop its
// plugin. Each name is the module's address with underscores for dots, followed by Plugin. The
// views are imported from text at run time, so a missing module shows up only then, as a scene
// that cannot be created.
Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_TemplatesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)

namespace {

using namespace Tovrin::Search;
namespace Models = Serp::Models;
using Testing::Picture;
using Testing::Text;

Models::DateCellModel Date(QDateTime value)
{
    Models::DateCellModel cell;
    cell.Value = std::move(value);
    return cell;
}

/// The main page's services, for the image page, which copies the images tab of the main page.
struct MainPage final : Testing::ImagePageFixture
{
    explicit MainPage(double screenWidth)
        : ImagePageFixture(screenWidth)
    {}
    using ImagePageFixture::AnswerWith;
    using ImagePageFixture::container;
    // GoogleTest leaves this function abstract in its test class. The empty body lets main create
    // the fixture as an ordinary object, outside a test run.
    void TestBody() override {}
};

} // namespace

// Fills models with sample data for the chosen tab, hands them to the real view model, loads a few
// lines of QML around it and saves what the window shows. Returns 0 only when the PNG was written;
// a scene that fails to load, a window that is never exposed and a failed save all give 1.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const auto theme = Tovrin::Search::Testing::ParseGalleryOptions(
        application, parser, 720,
        {{"tab", "images, video, articles, rubric, story or page", "tab", "images"}});
    // Chooses only the language of the sample texts: anything but "ru" gets the English ones. The
    // program's own strings follow SetLanguage below.
    const bool russian = parser.value("lang") == u"ru";

    // Start and end colours of the gradients. The picture handler refers to this array while it
    // answers requests, so it must be declared before `pictures` in order to outlive it.
    const QColor tones[][2] = {{{14, 90, 90}, {220, 190, 140}},
                               {{40, 60, 90}, {200, 110, 80}},
                               {{70, 110, 60}, {230, 220, 170}},
                               {{110, 60, 80}, {240, 200, 160}}};
    // The number in the path decides both shape and colours, so an address gives the same picture
    // each time. Multiples of three are 600 x 400, the others 400 x 500: 6.png is wide with tone
    // 2, 5.png is tall with tone 1.
    const Tovrin::Search::Testing::GalleryPictures pictures(
        {{R"(/(\d+)\.png)", [&](const httplib::Request& request) {
              const int n = std::stoi(request.matches[1]);
              const auto& tone = tones[n % 4];
              return Tovrin::Testing::GradientPicture(n % 3 == 0 ? 600 : 400, n % 3 == 0 ? 400 : 500, tone[0],
                                                      tone[1]);
          }}});
    const QString address = pictures.Address();
    // Makes addresses the pattern above accepts, such as 3.png after the server's address.
    const auto picture = [&](int n) { return Picture(address + QString::number(n) + ".png"); };

    const QString tab = parser.value("tab");
    // Sample dates are counted back from this moment, so wording that depends on a date can differ
    // between runs.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Tovrin::Testing::FakeDeviceInfo screen(parser.value("width").toDouble());
    // Only one of `mainPage` and `services` is created and the other stays null, so code for the
    // image page must not touch `services`, nor the other tabs `mainPage`. Both are declared
    // before `viewModel` and therefore outlive main's hold on it.
    std::unique_ptr<MainPage> mainPage;
    Tovrin::Search::App::Container ownContainer;
    std::unique_ptr<Testing::MediaServices> services;
    if (tab == u"page") {
        mainPage = std::make_unique<MainPage>(parser.value("width").toDouble());
    } else {
        services = std::make_unique<Testing::MediaServices>(ownContainer);
    }
    Tovrin::Globalization::ResourceLoader::SetLanguage(parser.value("lang"));

    // Each branch below leaves its view model here and, in `view`, the QML that shows it under the
    // name `tab`.
    std::shared_ptr<QObject> viewModel;
    QByteArray view;
    if (tab == u"images" || tab == u"page") {
        auto page = std::make_shared<Models::Images::ImagesVerticalModel>();
        // Seventeen pictures mix wide and tall shapes. Each has a single source, which shows the
        // same picture as the thumbnail.
        for (int i = 0; i < 17; ++i) {
            Models::Images::ImageModel image;
            image.Thumb = picture(i);
            Models::Images::ImageSourceModel source;
            source.Image = picture(i);
            source.VisibleUrl = Text(i % 2 ? u"alpine-photos.example"_qs : u"peaks.example/gallery"_qs);
            image.Sources = {source};
            page->Items.push_back(image);
        }
        if (tab == u"page") {
            // The image page is reached as a user would reach it: the main page gets the answer,
            // the picture at index 4 is clicked, and the page then current in the navigation
            // service is taken. The click has to come first, and the list needs at least five
            // pictures.
            mainPage->AnswerWith(page)[4].ClickCommand()->execute();
            viewModel = mainPage->container.Get<Tovrin::Mvvm::NavigationService>()->Current();
            view = "import Tovrin.Search.Views\nImagesView { viewModel: tab }";
        } else {
            auto images = std::make_shared<App::ViewModels::ImagesVerticalViewModel>(
                services->serp, services->tombstoning, screen);
            images->TryAddData(page);
            viewModel = images;
            view = "import Tovrin.Search.Views.Templates\nImagesVerticalView { viewModel: tab }";
        }
    } else if (tab == u"video") {
        auto videos =
            std::make_shared<App::ViewModels::VideoVerticalViewModel>(services->serp, services->tombstoning);
        auto page = std::make_shared<Models::Video::VideoVerticalModel>();
        const char* titles[][2] = {
            {"How to boil an <b>egg</b> perfectly every time", "Как идеально сварить <b>яйцо</b>"},
            {"Soft, medium, hard: <b>eggs</b> in three minutes", "Всмятку, в мешочек, вкрутую"},
            {"A chef's guide to breakfast", "Завтрак от шеф-повара"},
            {"The full cooking course, part one", "Полный кулинарный курс, часть первая"}};
        // Chosen for their different lengths: 3:14, under a minute, 1:02:03, and 25 hours 10
        // minutes, which is more than a day.
        const int durations[] = {194, 59, 3723, 25 * 3600 + 600};
        for (int i = 0; i < 4; ++i) {
            Models::Video::VideoModel video;
            video.Title = Text(QString::fromUtf8(titles[i][russian ? 1 : 0]));
            video.Thumb = picture(i);
            video.VisibleUrl = Text(i % 2 ? u"clips.example"_qs : u"kitchen-tv.example"_qs);
            video.Duration = Models::DurationCellModel{};
            video.Duration->Value = std::chrono::seconds(durations[i]);
            // The first video is an hour old and each further one 40 days older, up to 120 days
            // and an hour.
            video.Date = Date(now.addDays(-i * 40).addSecs(-3600));
            page->Items.push_back(video);
        }
        videos->TryAddData(page);
        viewModel = videos;
        view = "import Tovrin.Search.Views.Templates\nVideoVerticalView { viewModel: tab }";
    } else if (tab == u"articles" || tab == u"story") {
        const char* heads[][2] = {
            {"Tram line 5 reopens after <b>repairs</b>", "Трамвай № 5 снова ходит после <b>ремонта</b>"},
            {"New night trams from Friday", "С пятницы пустят ночные трамваи"},
            {"City council approves the tram budget", "Горсовет утвердил бюджет на трамваи"}};
        const char* texts[2] = {
            "Services run every ten minutes again, the operator said on Monday morning.",
            "Трамваи снова ходят каждые десять минут, сообщил перевозчик в понедельник утром."};
        // Shared by the articles tab, which lists them all, and the story, which splits them into
        // a top item and two others.
        std::vector<Models::News::NewsArticleModel> articles;
        for (int i = 0; i < 3; ++i) {
            Models::News::NewsArticleModel article;
            article.Title = Text(QString::fromUtf8(heads[i][russian ? 1 : 0]));
            article.Text = Text(QString::fromUtf8(texts[russian ? 1 : 0]));
            article.Source = Text(i % 2 ? u"City Herald"_qs : u"Daily Gazette"_qs);
            // Half an hour old, then a day older for each article.
            article.Date = Date(now.addDays(-i).addSecs(-1800));
            articles.push_back(article);
        }
        if (tab == u"articles") {
            auto list = std::make_shared<App::ViewModels::NewsArticlesVerticalViewModel>(
                services->serp, services->tombstoning);
            auto page = std::make_shared<Models::News::NewsArticlesVerticalModel>();
            page->Items = articles;
            // Repeats the three articles to make a list of six. It copies from `articles` because
            // a vector must not insert a range of its own elements into itself.
            page->Items.insert(page->Items.end(), articles.begin(), articles.end());
            list->TryAddData(page);
            viewModel = list;
            view = "import Tovrin.Search.Views.Templates\nNewsArticlesVerticalView { viewModel: tab }";
        } else {
            auto story = std::make_shared<App::ViewModels::NewsStoryVerticalViewModel>();
            auto model = std::make_shared<Models::News::NewsStoryVerticalModel>();
            model->Title = Text(russian ? u"Фестиваль на реке собрал <b>тысячи</b> гостей"_qs
                                        : u"River festival draws <b>thousands</b> to the banks"_qs);
            model->TopItems = {articles[0]};
            model->Items = {articles[1], articles[2]};
            // Pictures 0, 3 and 6 are wide and the rest tall, so the story's picture strip gets
            // both shapes.
            for (int i = 0; i < 8; ++i) {
                Models::News::NewsArticleImageModel image;
                image.Image = picture(i);
                image.Source = Text(i % 2 ? u"City Herald"_qs : u"Daily Gazette"_qs);
                model->Images.push_back(image);
            }
            story->TryAddData(model);
            viewModel = story;
            view = "import Tovrin.Search.Views.Templates\nNewsStoryVerticalView { viewModel: tab }";
        }
    } else {
        // Takes the rubric tab and also any tab name not matched above.
        auto rubric = std::make_shared<App::ViewModels::NewsRubricVerticalViewModel>();
        auto model = std::make_shared<Models::News::NewsRubricVerticalModel>();
        const char* heads[][2] = {
            {"Markets rally as inflation eases", "Рынки растут на фоне снижения инфляции"},
            {"Heavy snow expected in the Alps", "В Альпах ожидается сильный снегопад"},
            {"Local team wins the cup final", "Местная команда выиграла финал кубка"},
            {"Museum opens a new wing", "Музей открыл новое крыло"},
            {"Train timetable changes in spring", "Весной изменится расписание поездов"},
            {"Bakery celebrates 100 years", "Пекарне исполнилось сто лет"},
            {"Bridge works start next week", "Ремонт моста начнётся на следующей неделе"}};
        // The count must match the rows of `heads`.
        for (int i = 0; i < 7; ++i) {
            Models::News::NewsRubricModel headline;
            headline.Title = Text(QString::fromUtf8(heads[i][russian ? 1 : 0]));
            headline.Image = picture(i);
            model->Items.push_back(headline);
        }
        rubric->TryAddData(model);
        viewModel = rubric;
        view = "import Tovrin.Search.Views.Templates\nNewsRubricVerticalView { viewModel: tab }";
    }

    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    // Must be set before the component is created, since the view binds to `tab` as it loads. The
    // engine gets a plain pointer; the shared pointer still owns the view model and, declared
    // earlier, outlives the engine.
    engine.rootContext()->setContextProperty("tab", viewModel.get());
    QQuickWindow window;
    window.resize(parser.value("width").toInt(), parser.value("height").toInt());
    window.setColor(parser.isSet("dark") ? QColor("#121816") : QColor("#F6F3EE"));
    QQmlComponent component(&engine);
    // The URL names no file to load; it serves as the base for relative addresses and appears in
    // error messages.
    component.setData("import QtQuick\n" + view, QUrl("qrc:/gallery/Media.qml"));
    // Null when the QML has errors, and also when its root is not a visual item.
    std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem*>(component.create()));
    if (!scene) {
        qCritical().noquote() << component.errorString();
        return 1;
    }
    // Puts the item in the window's scene without handing over ownership, which stays with
    // `scene`.
    scene->setParentItem(window.contentItem());
    scene->setSize(window.size());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(1200); // pictures arrive and animations settle before the picture is taken
    // The suffix is added here, so --out takes a name without it: "shot" becomes shot.png.
    const bool saved = window.grabWindow().save(QString("%1.png").arg(parser.value("out")));
    // Destroys the view while its window, engine and view model still exist.
    scene.reset();
    return saved ? 0 : 1;
}
