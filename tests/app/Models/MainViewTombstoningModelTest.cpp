/*
 * Checks that the saved state of the main view comes back from its file unchanged, and that a
 * search message refuses a null text. The first test fills the model of one repository, saves it,
 * and reads it through a second repository on the same folder, so the values compared have passed
 * through the JSON serializer. The second test needs no storage.
 */
#include "app/Models/MainViewTombstoningModel.h"

#include <gtest/gtest.h>

#include "app/ViewModels/SearchMessage.h"
#include "backend/serp/Models/Images/ImagesVerticalModel.h"
#include "backend/serp/Models/Sites/SitesVerticalModel.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/LocalFileRepository.h"
#include "support/FakeStorage.h"

using namespace Tovrin;
using namespace Tovrin::Search;
using Search::App::Models::MainViewTombstoningModel;
using namespace Serp::Models;

TEST(MainViewTombstoningModel, PagesOfTwoVerticalKindsSurviveTheFileWithTheirTypes)
{
    Tovrin::Testing::FakeLocalFolder folder;
    const Serialization::JsonSerializer<MainViewTombstoningModel> serializer;
    {
        // This scope ends the first repository before the second opens, so nothing checked later
        // can come from its model in memory.
        Storage::LocalFileRepository<MainViewTombstoningModel> repository(folder, serializer);
        const auto model = repository.Model();
        EXPECT_TRUE(model->Text.isEmpty());
        EXPECT_EQ(model->SelectedVerticalIndex, 0);
        EXPECT_TRUE(model->SerpResults.empty());

        // The edits go through the pointer into the repository's own model, which is why SaveModel
        // takes no argument.
        model->Text = u"weather in Graz"_qs;
        model->SelectedVerticalIndex = 1;
        auto sites = std::make_shared<Sites::SitesVerticalModel>();
        sites->NextPageUrl = u"/search/touch?p=1"_qs;
        auto misspell = std::make_shared<Sites::MisspellModel>();
        // Items holds pointers to a base type, so the concrete type of this element has to survive
        // the file too.
        sites->Items.push_back(misspell);
        auto images = std::make_shared<Images::ImagesVerticalModel>();
        images->Items.emplace_back();
        SerpResultModel first;
        first.RequestId = u"r1"_qs;
        first.Verticals = {sites, images};
        SerpResultModel next;
        next.RequestId = u"r2"_qs;
        next.Verticals = {std::make_shared<Images::ImagesVerticalModel>()};
        model->SerpResults = {first, next};
        repository.SaveModel();
    }

    Storage::LocalFileRepository<MainViewTombstoningModel> reopened(folder, serializer);
    const auto model = reopened.Model();
    EXPECT_TRUE(QFile::exists(folder.FilePath(u"MainViewTombstoningModel"_qs)));
    EXPECT_EQ(model->Text, u"weather in Graz"_qs);
    EXPECT_EQ(model->SelectedVerticalIndex, 1);
    ASSERT_EQ(model->SerpResults.size(), 2U);
    const auto& first = model->SerpResults[0];
    EXPECT_EQ(first.RequestId, u"r1"_qs);
    ASSERT_EQ(first.Verticals.size(), 2U);
    // The cast gives null if the page came back as another kind; the assertion then stops the test
    // before the pointer is used.
    const auto sites = std::dynamic_pointer_cast<Sites::SitesVerticalModel>(first.Verticals[0]);
    ASSERT_NE(sites, nullptr);
    EXPECT_EQ(sites->NextPageUrl, u"/search/touch?p=1"_qs);
    ASSERT_EQ(sites->Items.size(), 1U);
    EXPECT_NE(std::dynamic_pointer_cast<Sites::MisspellModel>(sites->Items[0]), nullptr);
    const auto images = std::dynamic_pointer_cast<Images::ImagesVerticalModel>(first.Verticals[1]);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->Items.size(), 1U);
    // The size is asserted first, since indexing an empty vector is undefined.
    ASSERT_EQ(model->SerpResults[1].Verticals.size(), 1U);
    EXPECT_NE(std::dynamic_pointer_cast<Images::ImagesVerticalModel>(model->SerpResults[1].Verticals[0]),
              nullptr);
}

TEST(SearchMessage, NeedsAText)
{
    try {
        Search::App::ViewModels::SearchMessage message{QString()};
        // Reached only if the constructor did not throw.
        FAIL() << "made without a text";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "text");
    }
    // Outside the try block, so an exception here fails the test.
    const Search::App::ViewModels::SearchMessage empty(u""_qs, Serp::QuerySource::history);
    EXPECT_EQ(empty.Source(), Serp::QuerySource::history);
}
