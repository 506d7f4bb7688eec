/*
 * Checks which page a NavigationService shows after moving forward, going back and clearing its
 * back stack, and which lifecycle calls the pages get on the way. The fixture registers two page
 * types in a Container and hands each page the same log, so the order of calls across pages can be
 * compared as one list. The tests then look at that log, the current page and the signal count.
 */
#include "platform/mvvm/NavigationService.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Tovrin::Mvvm;

namespace {

/// Notes its own activations in a log shared by all pages.
class Page : public Screen
{
public:
    Page(QString name, std::shared_ptr<QStringList> log)
        : name(std::move(name))
        , log(std::move(log))
    {}

    void SetParameter(QString value) { parameter = std::move(value); }

    QString name;
    QString parameter;
    std::shared_ptr<QStringList> log;

protected:
    void OnActivate() override { *log << name + " shown"; }
    void OnDeactivate(bool close) override { *log << name + (close ? " closed" : " hidden"); }
};

struct MainPage : Page
{
    using Page::Page;
};
struct DetailPage : Page
{
    using Page::Page;
};

class MvvmNavigationService : public testing::Test
{
protected:
    MvvmNavigationService()
    {
        // A singleton, so the test can fetch the same object from the container and compare it
        // with the page the service shows.
        container.Singleton<MainPage>([this](Container&) { return std::make_shared<MainPage>("main", log); });
        container.PerRequest<DetailPage>(
            [this](Container&) { return std::make_shared<DetailPage>("detail", log); });
    }

    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    Container container;
    // Declared after the container it is built from, so it is made later and destroyed earlier.
    NavigationService navigation{container};
};

} // namespace

TEST_F(MvvmNavigationService, ForwardAndBackActivateAndCloseThePages)
{
    QSignalSpy changed(&navigation, &NavigationService::currentChanged);
    navigation.NavigateTo<MainPage>();
    navigation.NavigateTo<DetailPage>(QStringLiteral("id-7"));

    const auto* detail = dynamic_cast<DetailPage*>(navigation.CurrentObject());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->parameter, "id-7");
    EXPECT_TRUE(navigation.CanGoBack());
    EXPECT_EQ(navigation.property("depth").toInt(), 2);

    EXPECT_TRUE(navigation.GoBack());
    EXPECT_EQ(navigation.CurrentObject(), container.Get<MainPage>().get());
    EXPECT_FALSE(navigation.property("canGoBack").toBool());
    EXPECT_FALSE(navigation.GoBack());
    EXPECT_EQ(*log,
              (QStringList{"main shown", "main hidden", "detail shown", "detail closed", "main shown"}));
    // One signal each for main, detail and the return to main; the refused GoBack adds neither a
    // signal nor a log entry.
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(MvvmNavigationService, EachNavigationMakesANewPerRequestPage)
{
    navigation.NavigateTo<DetailPage>(QStringLiteral("a"));
    const auto first = navigation.Current();
    navigation.NavigateTo<DetailPage>(QStringLiteral("b"));
    EXPECT_NE(navigation.Current(), first);
    navigation.GoBack();
    EXPECT_EQ(navigation.Current(), first);
    // The page kept its own parameter, so going back returned to the old object and did not build
    // a new one.
    EXPECT_EQ(static_cast<DetailPage&>(*first).parameter, "a");
}

TEST_F(MvvmNavigationService, ClearingTheBackStackClosesThePagesBehind)
{
    navigation.NavigateTo<DetailPage>(QStringLiteral("a"));
    navigation.NavigateTo<DetailPage>(QStringLiteral("b"));
    navigation.NavigateTo<MainPage>();
    // Drops the entries of the three navigations, so the list below holds just what ClearBackStack
    // causes.
    log->clear();

    navigation.ClearBackStack();
    // Both detail pages were hidden when they were left, so closing them adds no second "hidden",
    // and the current page gets no call.
    EXPECT_EQ(*log, (QStringList{"detail closed", "detail closed"}));
    EXPECT_FALSE(navigation.CanGoBack());
    EXPECT_EQ(navigation.Depth(), 1);
    EXPECT_TRUE(navigation.Current()->IsActive());
}
