/*
 * Tests how blocks of the results page are named and how taps on them are logged under those
 * names. ElementUtils turns a type name and a parent's identifier into an element identifier;
 * BlockViewModelBase builds on the same naming and sends it with each action event. The events are
 * read from the fixture's logs, the errors from a shared LogRecorder. The last test covers the
 * static readers that unpack optional cells.
 */
#include <gtest/gtest.h>

#include "app/AppTesting.h"
#include "app/ViewModels/BlockViewModelBase.h"
#include "app/ViewModels/ElementUtils.h"
#include "base/LogRecorder.h"
#include "support/Await.h"

using namespace Tovrin;
using namespace Tovrin::Search;
using Search::App::ViewModels::BlockViewModelBase;
using Search::App::ViewModels::ElementUtils;

TEST(ElementUtils, ElementIdCutsTheFirstEndingThatDoesNotBeginTheName)
{
    struct Case
    {
        const char16_t* type;
        std::optional<QString> parent;
        QString expected;
    };
    // Only the part after the last dot or double colon counts. It is cut where the ending begins,
    // and whatever follows goes too, so FactViewModelBox becomes Fact. An empty parent adds no
    // dot, just like an absent one.
    const Case cases[] = {
        {u"SitesVerticalViewModel", {}, u"Sites"_qs},
        {u"ImageItemViewModel", {}, u"ImageItem"_qs},
        {u"Tovrin.Search.App.ViewModels.Sites.WebDocumentViewModel", u"Sites.Items[3]"_qs,
         u"Sites.Items[3].WebDocument"_qs},
        {u"Tovrin::Search::App::ViewModels::MoreVerticalViewModel", {}, u"More"_qs},
        // An ending at the very start is no ending: the name stays whole.
        {u"VerticalViewModel", {}, u"VerticalViewModel"_qs},
        {u"ViewModel", u"Home"_qs, u"Home.ViewModel"_qs},
        // "VerticalViewModel" is tried first and wins even where "ViewModel" comes earlier.
        {u"ViewModelListVerticalViewModel", {}, u"ViewModelList"_qs},
        {u"FactViewModelBox", {}, u"Fact"_qs},
        {u"Timetable", {}, u"Timetable"_qs},
        {u"SuggestViewModel", u""_qs, u"Suggest"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElementUtils::GetElementId(c.type, c.parent), c.expected)
            << QStringView(c.type).toString().toStdString();
}

TEST(ElementUtils, ItemIdAndArgumentErrors)
{
    EXPECT_EQ(ElementUtils::GetItemElementId(u"Sites"_qs, 3, u"Items"_qs), u"Sites.Items[3]"_qs);
    // The index is written as given; a negative one is not refused.
    EXPECT_EQ(ElementUtils::GetItemElementId(u"Home.Informers"_qs, -1, u"Items"_qs),
              u"Home.Informers.Items[-1]"_qs);

    // Returns the name of the refused argument. ArgumentNullException is caught here too, being an
    // ArgumentException; an exception of another kind passes through and fails the test.
    const auto paramOf = [](const std::function<void()>& call) -> std::string {
        try {
            call();
        } catch (const ArgumentException& error) {
            return error.ParamName();
        }
        return "no error";
    };
    EXPECT_EQ(paramOf([] { ElementUtils::GetElementId(u""); }), "type");
    EXPECT_THROW(ElementUtils::GetElementId(u""), ArgumentNullException);
    EXPECT_EQ(paramOf([] { ElementUtils::GetItemElementId({}, 0, u"Items"_qs); }), "parentElementId");
    EXPECT_EQ(paramOf([] { ElementUtils::GetItemElementId(u"Sites"_qs, 0, u""_qs); }), "collectionName");
}

namespace {

// Hands its type name over as text, from which the base derives ImageItem and appends it to the
// parent.
class ImageItemViewModel final : public BlockViewModelBase
{
public:
    explicit ImageItemViewModel(const QString& parent)
        : BlockViewModelBase(u"ImageItemViewModel", parent)
    {}
};

using BlockViewModelReport = Search::Testing::AppContainerFixture;

} // namespace

TEST_F(BlockViewModelReport, ATapIsRecordedUnderTheElementIdentifier)
{
    const ImageItemViewModel item(u"Images.Items[2]"_qs);
    EXPECT_EQ(item.ElementId(), u"Images.Items[2].ImageItem"_qs);
    // Items are numbered below the block's own identifier, not below the parent's.
    EXPECT_EQ(item.GetItemElementId(0, u"Sources"_qs), u"Images.Items[2].ImageItem.Sources[0]"_qs);

    item.ReportActionEvent(Logs::ViewportActionType::CALL, u"req-17"_qs);

    ASSERT_EQ(logs->events.size(), 1U);
    const auto& event = logs->At<Logs::ViewportActionEvent>(0);
    EXPECT_EQ(event.Type, u"VIEWPORTBLOCKCLICKEDEVENT"_qs);
    EXPECT_EQ(event.ElementId, u"Images.Items[2].ImageItem"_qs);
    EXPECT_EQ(event.RequestId, u"req-17"_qs);
    EXPECT_EQ(event.ActionType, Logs::ViewportActionType::CALL);
}

TEST_F(BlockViewModelReport, AnEmptyRequestIdIsLoggedAndTheTapRecordedAllTheSame)
{
    auto& recorder = Tovrin::Testing::LogRecorder::Instance();
    // Errors of earlier tests may still be recorded and could satisfy the search below.
    recorder.Clear();
    const ImageItemViewModel item(u"Images.Items[0]"_qs);

    item.ReportActionEvent(Logs::ViewportActionType::VIEW, QString());

    // A missing request id is worth an error, but must not cost the event itself.
    ASSERT_EQ(logs->events.size(), 1U);
    EXPECT_EQ(logs->At<Logs::ViewportActionEvent>(0).ElementId, u"Images.Items[0].ImageItem"_qs);
    const QString expected =
        u"ViewportActionEvent with empty RequestId [ElementId = Images.Items[0].ImageItem]"_qs;
    // Looks for the exact message, as other errors may have been recorded meanwhile, and returns a
    // copy that does not depend on the recorder's list.
    const auto logged = [&] {
        for (const auto& error : recorder.Errors())
            if (error.message == expected)
                return std::optional(error);
        return std::optional<Tovrin::Testing::LogRecorder::Error>();
    };
    // The entry may arrive late, so it is waited for. This must be an assertion, because the next
    // line dereferences the result.
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return logged().has_value(); }));
    EXPECT_EQ(Tovrin::Testing::WhatOf(logged()->exception), expected.toStdString());
}

TEST(BlockViewModelBase, CellReadersGiveNothingForAnAbsentCell)
{
    using namespace Serp::Models;
    // Readers of text give a null string for an absent cell, the others an empty optional.
    // GetValue has an overload per kind of cell, so its argument needs a typed optional, where a
    // bare nullopt would not tell which is meant.
    EXPECT_TRUE(BlockViewModelBase::GetValue(std::optional<TextCellModel>()).isNull());
    EXPECT_TRUE(BlockViewModelBase::GetPhone(std::nullopt).isNull());
    EXPECT_TRUE(BlockViewModelBase::GetImageUrl(std::nullopt).isNull());
    EXPECT_FALSE(BlockViewModelBase::GetValue(std::optional<DateCellModel>()));
    EXPECT_FALSE(BlockViewModelBase::GetValue(std::optional<DurationCellModel>()));
    EXPECT_FALSE(BlockViewModelBase::GetValue(std::optional<QuantityCellModel>()));
    EXPECT_FALSE(BlockViewModelBase::GetCoordinate(std::nullopt));

    PhoneCellModel phone;
    phone.Phone = u"+43 1 234"_qs;
    EXPECT_EQ(BlockViewModelBase::GetPhone(phone), u"+43 1 234"_qs);
    DurationCellModel duration;
    duration.Value = std::chrono::seconds(90);
    EXPECT_EQ(BlockViewModelBase::GetValue(std::optional(duration)), std::chrono::seconds(90));
    GeoPointCellModel point;
    point.Latitude = 48.2;
    point.Longitude = 16.37;
    EXPECT_EQ(BlockViewModelBase::GetCoordinate(point), Geolocation::GeoCoordinate(48.2, 16.37));
}
