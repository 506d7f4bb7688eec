/*
 * Checks the version text, the feedback address and the page each command of the about view model
 * opens. A test adjusts the fixture's fake services, calls Make and reads the outcome from Version
 * or from launcher.launched. The language is set through a static call, so the fixture sets
 * English before and after each test.
 */
#include "app/ViewModels/About/AboutViewModel.h"

#include <gtest/gtest.h>

#include "app/ViewModels/About/AboutTesting.h"
#include "base/Globalization/ResourceLoader.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

class AboutViewModelTest : public testing::Test, public Testing::AboutServices
{
protected:
    AboutViewModelTest() { Globalization::ResourceLoader::SetLanguage(u"en"_qs); }
    ~AboutViewModelTest() override { Globalization::ResourceLoader::SetLanguage(u"en"_qs); }
};

TEST_F(AboutViewModelTest, TheVersionShowsTheBuildNumberAsTheDateOfTheBuildInTheInterfacesLanguage)
{
    EXPECT_EQ(Make().Version(), u"Version 1.2, built on December 26, 2016"_qs);
    Globalization::ResourceLoader::SetLanguage(u"ru"_qs);
    EXPECT_EQ(Make().Version(), u"Версия 1.2 от 26 декабря 2016"_qs);
    // The build number counts days from January 1, 2000: 6204 gives December 26, 2016 above, and 0
    // gives the starting day itself.
    application.version = {5, 0, 0, 0};
    Globalization::ResourceLoader::SetLanguage(u"en"_qs);
    EXPECT_EQ(Make().Version(), u"Version 5.0, built on January 1, 2000"_qs) << "build 0 is the first day";
}

TEST_F(AboutViewModelTest, TheFeedbackFormGetsTheFactsInItsOrderAndAMissingUserIdIsLeftOut)
{
    // Compared as text, so field order and encoding count too. The ampersand in the manufacturer's
    // name must arrive as %26, or it would start a new field.
    const QString form =
        u"https://feedback.tovrin.example/search-app?id=3221&iframe=1&theme=support&media-type=mobile"
        "&lang=ru&form3221-app_name=Tovrin&form3221-app_version=1.2"
        "&form3221-app_build_number =6204&form3221-device_manufacturer=Fairbrook+%26+Sons"
        "&form3221-device_model=K7+Mini&form3221-device_os=Linux+6.1"_qs;
    auto about = Make();
    about.FeedbackCommand()->execute();
    // Removed after the view model was built, so the second request shows that the id is read anew
    // each time.
    uuid.uuid.reset();
    about.Feedback();
    ASSERT_EQ(launcher.launched.size(), 2);
    EXPECT_EQ(launcher.launched[0], form + u"&form3221-uuid=0f3c9a"_qs);
    EXPECT_EQ(launcher.launched[1], form);
}

TEST_F(AboutViewModelTest, EachActionOpensItsPlaceOnce)
{
    auto about = Make();
    const struct
    {
        const char* name;
        Mvvm::Command* command;
        QString launched;
    } cases[] = {
        {"licence", about.ShowLicenseCommand(), u"https://tovrin.example/legal/search-app/license"_qs},
        {"review", about.ReviewCommand(),
         Tovrin::App::StoreLauncher::ReviewUri(package.FamilyName()).toString(QUrl::FullyEncoded)},
        {"other apps", about.ShowApplicationsCommand(),
         Tovrin::App::StoreLauncher::PublisherAppsUri().toString(QUrl::FullyEncoded)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from an empty list, the comparison of the whole list also catches a second
        // launch.
        launcher.launched.clear();
        c.command->execute();
        EXPECT_EQ(launcher.launched, QStringList{c.launched});
    }
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
