/*
 * Extends the main page fixture with the two image view models, registered in its container over
 * the fixture's own fakes. A test calls AnswerWith, which starts a search, answers it with a page
 * holding just the given images and returns the tab built for them.
 */
#pragma once

#include <memory>

#include "app/MediaTesting.h"
#include "app/ViewModels/Images/ImagesVerticalViewModel.h"
#include "app/ViewModels/Images/ImagesViewModel.h"
#include "app/ViewModels/Main/MainTesting.h"

// The image page over the app's main view model: the real images tab, which a search fills.
namespace Tovrin::Search::Testing {

class ImagePageFixture : public MainPageFixture
{
protected:
    explicit ImagePageFixture(double screenWidth = 360)
        : MainPageFixture(false)
        , screen(screenWidth)
    {
        Globalization::ResourceLoader::SetLanguage(QStringLiteral("en"));
        container.PerRequest<App::ViewModels::IVerticalViewModel>(
            [this](auto&) {
                return std::make_shared<App::ViewModels::ImagesVerticalViewModel>(serp, tombstoning, screen);
            },
            u"ImagesVerticalModel"_qs);
        // The lambda dereferences main only when the view model is resolved, so main must be set
        // by then.
        container.PerRequest<App::ViewModels::ImagesViewModel>(
            [this](auto&) { return std::make_shared<App::ViewModels::ImagesViewModel>(*main); });
    }

    /// Searches and answers with the images alone; returns the images tab.
    App::ViewModels::ImagesVerticalViewModel&
    AnswerWith(std::shared_ptr<Serp::Models::Images::ImagesVerticalModel> images)
    {
        StartSearch(u"cats"_qs);
        Serp::Models::SerpResultModel page;
        page.RequestId = u"req-1"_qs;
        page.AppRequestId = u"app-1"_qs;
        page.RequestText = page.OriginalRequestText = u"cats"_qs;
        page.Verticals = {std::move(images)};
        serp.Answer(page);
        // Runs the queued events before the tabs are read, so that work the answer posted is done.
        QCoreApplication::processEvents();
        // The page has one vertical, so its tab is at index 0. The cast to a reference throws
        // std::bad_cast if that tab is of another type.
        return dynamic_cast<App::ViewModels::ImagesVerticalViewModel&>(*main->Verticals().At(0));
    }

    Tovrin::Testing::FakeDeviceInfo screen;
};

} // namespace Tovrin::Search::Testing
