/*
 * Drives WebBrowserViewModel with a fake web view and checks what it loads, which state and title
 * it shows, and how it leaves. The usual order is SetParameter, then AttachWebView, which starts
 * the load, then events raised by the view, which move the state between Loading, Idle and Error.
 * Full screen changes reach the shared application view, and refused addresses or views end up in
 * the shared error log. Going back uses the view's own history first and the navigation service
 * after that.
 */
#include "app/ViewModels/Browser/WebBrowserViewModel.h"

#include <gtest/gtest.h>

#include "app/ViewModels/Kavlo/KavloTesting.h"
#include "platform/mvvm/Container.h"
#include "support/FakeShell.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

using Testing::Kavlo::LoggedTexts;

/// A web view with a history of its own: Navigate pushes an entry, GoBack pops one; the test
/// raises the view's events.
class FakeWebView final : public IWebView
{
public:
    void Navigate(const QUrl& url) override { navigated.push_back(url); }
    void NavigateToString(const QString& content) override { documents.push_back(content); }
    void Refresh() override { ++refreshes; }
    // The last entry is the page on show, so going back takes at least two. GoBack relies on this
    // check, because it pops without looking.
    bool CanGoBack() const override { return navigated.size() > 1; }
    void GoBack() override
    {
        navigated.pop_back();
        ++backSteps;
    }
    QString DocumentTitle() const override { return title; }
    bool ContainsFullScreenElement() const override { return fullScreen; }

    // A successful load in the order the view model sees it. The title is set before
    // contentLoading, so a handler that asks for DocumentTitle at that point gets the new one.
    void Load(const QString& documentTitle)
    {
        emit navigationStarting();
        title = documentTitle;
        emit contentLoading();
        emit navigationCompleted(true);
    }
    void SetFullScreen(bool on)
    {
        // Set before the signal, because the handler learns the new value by asking
        // ContainsFullScreenElement.
        fullScreen = on;
        emit containsFullScreenElementChanged();
    }

    std::vector<QUrl> navigated;
    QStringList documents;
    int refreshes = 0;
    int backSteps = 0;
    QString title;
    bool fullScreen = false;
};

WebBrowserParameters Link(QString url)
{
    WebBrowserParameters parameters;
    parameters.Url = std::move(url);
    parameters.TitleForegroundColor = QColor(0, 0, 255);
    return parameters;
}

WebBrowserParameters Document(QString content)
{
    WebBrowserParameters parameters;
    parameters.Content = std::move(content);
    // Differs from Link, which keeps the default of a visible title, so the tests can tell the
    // parameter's value from a fixed one.
    parameters.IsTitleVisible = false;
    return parameters;
}

class WebBrowserViewModelTest : public testing::Test
{
protected:
    // The log is one instance shared by all tests; errors left by an earlier test would spoil the
    // counts here.
    WebBrowserViewModelTest() { LoggedTexts::Instance().Clear(); }

    Tovrin::Testing::FakeApplicationView applicationView;
    Mvvm::Container container;
    // Declaration order matters: the navigation is built over the container, and the browser over
    // the application view and the navigation.
    Mvvm::NavigationService navigation{container};
    WebBrowserViewModel browser{applicationView, navigation};
    FakeWebView view;
};

TEST_F(WebBrowserViewModelTest, AttachingLoadsTheAddressOrTheDocumentAndRefusesWhatIsNoWebPage)
{
    const struct
    {
        const char* name;
        WebBrowserParameters parameter;
        std::vector<QUrl> navigated;
        QStringList documents;
        bool titleVisible;
        RequestState state;
        bool reported;
    } cases[] = {
        {"a web address",
         Link(u"https://m.tovrin.example/page?q=tea"_qs),
         {QUrl(u"https://m.tovrin.example/page?q=tea"_qs)},
         {},
         true,
         RequestState::Loading,
         false},
        {"an address without a scheme",
         Link(u"tovrin.ru/news"_qs),
         {QUrl(u"http://tovrin.ru/news"_qs)},
         {},
         true,
         RequestState::Loading,
         false},
        {"a document",
         Document(u"<p>Storm warning</p>"_qs),
         {},
         {u"<p>Storm warning</p>"_qs},
         false,
         RequestState::Loading,
         false},
        {"neither", WebBrowserParameters{}, {}, {}, true, RequestState::Loading, false},
        {"a local file", Link(u"file:///etc/passwd"_qs), {}, {}, true, RequestState::Error, true},
        {"a script", Link(u"javascript:alert(1)"_qs), {}, {}, true, RequestState::Error, true},
        {"an app's scheme", Link(u"tovrin-app://settings"_qs), {}, {}, true, RequestState::Error, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of errors is checked per case, so those of the case before must go.
        LoggedTexts::Instance().Clear();
        WebBrowserViewModel page(applicationView, navigation);
        FakeWebView web;
        page.SetParameter(c.parameter);
        page.AttachWebView(&web);
        EXPECT_EQ(web.navigated, c.navigated);
        EXPECT_EQ(web.documents, c.documents);
        EXPECT_EQ(page.IsTitleVisible(), c.titleVisible);
        EXPECT_EQ(page.State(), c.state);
        if (c.reported) {
            const auto errors = Testing::Kavlo::ErrorsAfter(1);
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors[0].startsWith(u"Not a web address"_qs)) << errors[0].toStdString();
        }
    }
}

TEST_F(WebBrowserViewModelTest, OnlyTheFirstWebViewIsTakenAndOnlyOnceAParameterIsSet)
{
    FakeWebView early;
    // Attaching before a parameter is set loads nothing and does not use up the single attachment:
    // the next view is still accepted.
    browser.AttachWebView(&early);
    EXPECT_TRUE(early.navigated.empty()) << "no parameter yet";

    browser.SetParameter(Link(u"https://tovrin.example/"_qs));
    browser.AttachWebView(&view);
    FakeWebView second;
    browser.AttachWebView(&second);
    EXPECT_EQ(view.navigated.size(), 1U);
    EXPECT_TRUE(second.navigated.empty()) << "a recreated view is ignored";
    // Had the view model connected to this view, the state would now be Error.
    emit second.navigationFailed();
    EXPECT_EQ(browser.State(), RequestState::Loading) << "nor are its events followed";

    // A null view is reported by its parameter's name and sets Error, even though a view is
    // already attached.
    browser.AttachWebView(nullptr);
    EXPECT_EQ(browser.State(), RequestState::Error);
    const auto errors = Testing::Kavlo::ErrorsAfter(1);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(u"webView"_qs)) << errors[0].toStdString();
}

TEST_F(WebBrowserViewModelTest, TheLoadSetsTitleAndStateAndAnAbortedLoadIsNoError)
{
    browser.SetParameter(Link(u"https://tovrin.example/"_qs));
    browser.AttachWebView(&view);
    QStringList titles;
    // Records the title at each change only. The first navigationStarting adds no entry, because
    // the title is empty already.
    QObject::connect(&browser, &WebBrowserViewModel::titleChanged, [&] { titles.append(browser.Title()); });

    view.Load(u"Tovrin"_qs);
    EXPECT_EQ(browser.Title(), u"Tovrin"_qs);
    EXPECT_EQ(browser.State(), RequestState::Idle);

    emit view.navigationStarting();
    EXPECT_EQ(browser.Title(), QString()) << "empty while a page loads";
    EXPECT_EQ(browser.State(), RequestState::Loading);
    emit view.navigationFailed();
    EXPECT_EQ(browser.State(), RequestState::Error);
    // Retrying refreshes the page in the view instead of navigating to the address again.
    browser.RetryCommand()->execute();
    EXPECT_EQ(view.refreshes, 1);

    emit view.navigationStarting();
    // The view still has its old document title, so the emptied title comes back as the third
    // recorded entry.
    emit view.navigationCompleted(false);
    EXPECT_EQ(browser.State(), RequestState::Idle) << "an aborted load leaves the page as it was";
    EXPECT_EQ(titles, (QStringList{u"Tovrin"_qs, QString(), u"Tovrin"_qs}));
}

TEST_F(WebBrowserViewModelTest, BackGoesThroughTheHistoryThenBlanksTheViewAndLeaves)
{
    auto page = std::make_shared<WebBrowserViewModel>(applicationView, navigation);
    page->SetParameter(Link(u"https://tovrin.example/"_qs));
    page->AttachWebView(&view);
    // With the address loaded on attaching, the history now has three entries, enough for two
    // steps back.
    view.Navigate(QUrl(u"https://tovrin.example/one"_qs));
    view.Navigate(QUrl(u"https://tovrin.example/two"_qs));

    for (int step = 1; step <= 2; ++step) {
        // Fresh arguments for each step, so that a Cancel left from the step before cannot pass
        // for a new one.
        CancelEventArgs args;
        page->OnBack(args);
        EXPECT_TRUE(args.Cancel) << "the page stays, step " << step;
        EXPECT_EQ(view.backSteps, step);
    }
    view.SetFullScreen(true);
    EXPECT_TRUE(applicationView.fullScreen);
    CancelEventArgs leaving;
    // One entry is left, so this step is not cancelled. The view model also has to undo the full
    // screen mode, which would otherwise outlast the page.
    page->OnBack(leaving);
    EXPECT_FALSE(leaving.Cancel) << "the navigation goes back";
    EXPECT_EQ(view.navigated.back(), QUrl(u"about:blank"_qs)) << "whatever played stops";
    EXPECT_FALSE(applicationView.fullScreen);
    EXPECT_TRUE(page->IsTitleVisible());

    // The page's own back button leaves through the navigation once there is no history.
    container.PerRequest<WebBrowserViewModel>([this](Mvvm::Container&) {
        return std::make_shared<WebBrowserViewModel>(applicationView, navigation);
    });
    navigation.NavigateTo<WebBrowserViewModel>(Link(u"https://tovrin.example/a"_qs));
    navigation.NavigateTo<WebBrowserViewModel>(Link(u"https://tovrin.example/b"_qs));
    ASSERT_EQ(navigation.Depth(), 2);
    // These pages never got a web view and so have no history; going back removes the top one of
    // two.
    std::dynamic_pointer_cast<WebBrowserViewModel>(navigation.Current())->goBack();
    EXPECT_EQ(navigation.Depth(), 1);
}

TEST_F(WebBrowserViewModelTest, FullScreenContentHidesTheTitleBarAndRestoresWhatTheParameterSays)
{
    // One parameter shows the title and the other hides it. Always showing it after full screen
    // would pass with the link and fail with the document.
    for (const auto& parameter : {Link(u"https://video.tovrin.example/"_qs), Document(u"<p>x</p>"_qs)}) {
        WebBrowserViewModel page(applicationView, navigation);
        FakeWebView web;
        page.SetParameter(parameter);
        page.AttachWebView(&web);
        web.SetFullScreen(true);
        EXPECT_FALSE(page.IsTitleVisible());
        EXPECT_TRUE(applicationView.fullScreen);
        web.SetFullScreen(false);
        EXPECT_EQ(page.IsTitleVisible(), parameter.IsTitleVisible);
        EXPECT_FALSE(applicationView.fullScreen);
        EXPECT_EQ(page.TitleForegroundColor(), parameter.TitleForegroundColor);
        EXPECT_EQ(page.TitleBackgroundColor(), QColor(0, 0, 0));
    }
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
