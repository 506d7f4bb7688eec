/*
 * Turns a small maps answer into rows and checks their order, their distances and what tapping
 * them does. Answer() builds the model, a test passes it to TryAddData, and Titles() flattens the
 * resulting rows into strings that compare in one step. Distances depend on a stub location, which
 * the tests fill before adding data. Launches, calls and log events are read back from the shared
 * test services. The distance label is tested apart from the fixture, in two languages.
 */
#include "app/ViewModels/Maps/MapsVerticalViewModel.h"

#include <gtest/gtest.h>

#include "app/SitesTesting.h"
#include "app/ViewModels/ShownRows.h"
#include "base/Globalization/Culture.h"
#include "base/Globalization/ResourceLoader.h"

namespace Tovrin::Search::App::ViewModels {
namespace {

namespace Maps = Serp::Models::Maps;

Serp::Models::TextCellModel Cell(QString value)
{
    Serp::Models::TextCellModel cell;
    cell.Value = std::move(value);
    return cell;
}

/// The place's title, and its point when it has one.
template <class T> T Place(QString title, std::optional<std::pair<double, double>> point)
{
    T place;
    place.Title = Cell(title);
    place.RequestId = QStringLiteral("req-7");
    // The title is appended unescaped, so the tap test expects "Graben 1" with its space in the
    // launched address.
    place.ViewUrl = QStringLiteral("https://maps.example/?text=") + title;
    // Without a point the coordinate stays unset rather than 0,0, which would count as a real
    // place with a distance.
    if (point) {
        place.Coordinate = Serp::Models::GeoPointCellModel{};
        place.Coordinate->Latitude = point->first;
        place.Coordinate->Longitude = point->second;
    }
    return place;
}

// Stands in for the device's location. An empty position means that none is known, which is the
// state every test starts from.
class FixedLocation final : public Geolocation::ILocationProvider
{
public:
    std::optional<Platform::Geoposition> LastPosition() const override { return position; }
    QCoro::Task<std::optional<Platform::Geoposition>> GetPositionAsync(std::chrono::milliseconds,
                                                                       std::chrono::milliseconds) override
    {
        // ADD_FAILURE marks the test as failed but does not leave the function, so the coroutine
        // still finishes with a value for its caller.
        ADD_FAILURE() << "the maps tab asks for no new position";
        co_return std::optional<Platform::Geoposition>(position); // a copy, not the member
    }
    std::optional<Platform::Geoposition> position;
};

class MapsVerticalTest : public ::testing::Test
{
protected:
    MapsVerticalTest() { Globalization::ResourceLoader::SetLanguage(QStringLiteral("en")); }

    // The points share a longitude, so distance is the latitude step at roughly 111.2 km per
    // degree. Near is 0.0008 degrees from Here, about 89 m; Far is 0.0218 degrees away, about 2.4
    // km.
    static constexpr std::pair<double, double> Here{48.2082, 16.3738};
    static constexpr std::pair<double, double> Near{48.2090, 16.3738};
    static constexpr std::pair<double, double> Far{48.2300, 16.3738};

    // Places come out as two addresses, then two organizations, so without sorting the cafe is row
    // 2 and the shop row 3. Graben 1 and the shop both use Far to create a tie. Passing false
    // drops the map but keeps the places.
    std::shared_ptr<Maps::MapsVerticalModel> Answer(bool withMap = true)
    {
        auto model = std::make_shared<Maps::MapsVerticalModel>();
        if (withMap) {
            model->Map = Maps::MapModel{};
            model->Map->Title = Cell(QStringLiteral("Cafes near Stephansplatz"));
            model->Map->Image = Serp::Models::ImageCellModel{};
            model->Map->Image->Url = QStringLiteral("https://maps.example/static.png");
            model->Map->RequestId = QStringLiteral("req-7");
            model->Map->ViewUrl = QStringLiteral("https://maps.example/?text=cafe");
        }
        model->Addresses = {Place<Maps::AddressModel>(QStringLiteral("Graben 1"), Far),
                            Place<Maps::AddressModel>(QStringLiteral("Somewhere"), std::nullopt)};
        auto cafe = Place<Maps::OrganizationModel>(QStringLiteral("Cafe Aurel"), Near);
        cafe.Address = Cell(QStringLiteral("Kärntner Straße 5"));
        cafe.VisibleUrl = Cell(QStringLiteral("aurel.example"));
        cafe.Categories = {QStringLiteral("Cafe"), QStringLiteral("Bakery")};
        cafe.WorkingHours = Cell(QStringLiteral("8:00–20:00"));
        for (const char* number : {"+43 1 512 00 01", "+43 1 512 00 02"}) {
            Maps::PhoneModel phone;
            phone.Phone = Serp::Models::PhoneCellModel{};
            phone.Phone->Phone = QString::fromLatin1(number);
            phone.RequestId = QStringLiteral("req-7");
            cafe.Phones.push_back(phone);
        }
        auto shop = Place<Maps::OrganizationModel>(QStringLiteral("Shop on Graben"), Far);
        model->Organizations = {cafe, shop};
        return model;
    }
    // A row without a distance ends in a bare bar, as in "Somewhere|", so a missing distance shows
    // up in the comparison too.
    QStringList Titles() const
    {
        QStringList titles;
        for (int i = 0; i < vertical.Items().Count(); ++i)
            titles.push_back(vertical.Items()[i].Title() + u'|' + vertical.Items()[i].Distance());
        return titles;
    }
    void SetPosition(std::pair<double, double> point)
    {
        location.position = Platform::Geoposition{};
        location.position->latitude = point.first;
        location.position->longitude = point.second;
    }

    Container container;
    Testing::SitesServices services{container};
    // Must be declared before the view model, whose constructor takes it; members are built in
    // declaration order and destroyed in reverse.
    FixedLocation location;
    MapsVerticalViewModel vertical{location};
};

TEST_F(MapsVerticalTest, WithoutAPositionPlacesKeepTheAnswersOrder)
{
    vertical.TryAddData(Answer());
    EXPECT_EQ(vertical.Text(), "Cafes near Stephansplatz");
    EXPECT_EQ(vertical.ImageUrl(), "https://maps.example/static.png");
    EXPECT_EQ(Titles(), (QStringList{"Graben 1|", "Somewhere|", "Cafe Aurel|", "Shop on Graben|"}));
    EXPECT_EQ(vertical.Items()[0].ElementId(), "Address");
    EXPECT_EQ(vertical.Items()[2].ElementId(), "Organization");
}

TEST_F(MapsVerticalTest, WithAPositionTheNearestComeFirstAndUnmeasuredOnesLast)
{
    SetPosition(Here);
    vertical.TryAddData(Answer());
    // Graben 1 and the shop share a point: the address stays first. The place without a
    // coordinate cannot be measured and goes last, without a distance.
    EXPECT_EQ(Titles(),
              (QStringList{"Cafe Aurel|89 m", "Graben 1|2.4 km", "Shop on Graben|2.4 km", "Somewhere|"}));
}

TEST_F(MapsVerticalTest, AnAnswerWithoutAMapAddsNothing)
{
    // Places and a position are both available here, so the empty list can come only from the
    // missing map.
    SetPosition(Here);
    vertical.TryAddData(Answer(false));
    EXPECT_EQ(vertical.Items().Count(), 0);
    EXPECT_TRUE(vertical.Text().isEmpty());
    EXPECT_FALSE(vertical.ShowMapCommand()->CanExecute({}));
    // Execute is called although CanExecute is false: the command itself must cope with having no
    // map.
    vertical.ShowMapCommand()->Execute({});
    EXPECT_TRUE(services.launcher->launched.empty()) << "there is no map to show";
}

TEST_F(MapsVerticalTest, TapsOpenTheMapThePlaceTheSiteOrCall)
{
    vertical.TryAddData(Answer());
    ASSERT_TRUE(vertical.ShowMapCommand()->CanExecute({}));
    vertical.ShowMapCommand()->Execute({});
    vertical.Items()[0].ClickCommand()->Execute({});

    // No position is set, so the cafe is still row 2. A cast to a reference throws if the row is
    // of another type, which fails the test instead of reading a wrong object.
    auto& cafe = dynamic_cast<OrganizationViewModel&>(vertical.Items()[2]);
    EXPECT_EQ(cafe.Address(), QStringLiteral("Kärntner Straße 5"));
    EXPECT_EQ(cafe.Categories(), "Cafe, Bakery");
    EXPECT_TRUE(cafe.UrlVisibility());
    EXPECT_TRUE(cafe.WorkingHoursVisibility());
    cafe.ShowSiteCommand()->Execute({});
    ASSERT_EQ(cafe.Phones().Count(), 2);
    cafe.Phones()[1].ClickCommand()->Execute({});

    EXPECT_EQ(services.launcher->launched,
              (std::vector<QString>{"https://maps.example/?text=cafe", "https://maps.example/?text=Graben 1",
                                    "aurel.example"}));
    // The second phone was tapped, so its number is expected, joined by the recorder with the name
    // of the organization.
    EXPECT_EQ(services.dialer->dialed, std::vector<QString>{"+43 1 512 00 02|Cafe Aurel"});
    EXPECT_EQ(cafe.Phones()[0].ElementId(), "Organization.Phone");
    // Four taps were made, but opening the site adds no event, which leaves three.
    EXPECT_EQ(services.logs->events.size(), 3u) << "map, place and call are reported; the site is not";

    auto& shop = dynamic_cast<OrganizationViewModel&>(vertical.Items()[3]);
    EXPECT_FALSE(shop.UrlVisibility());
    EXPECT_FALSE(shop.WorkingHoursVisibility());
    EXPECT_FALSE(shop.ShowSiteCommand()->CanExecute({}));
}

TEST_F(MapsVerticalTest, AnOrganizationShowsItsFirstPhonesAndCategories)
{
    auto answer = Answer();
    auto& cafe = answer->Organizations[0];
    // Three times the limit is supplied for both lists, so the cut is exercised well past its
    // edge. Categories are numbered from 0, which lets the last one shown prove that the first
    // rows were kept.
    cafe.Phones.resize(3 * MaxShownRows, cafe.Phones[1]);
    cafe.Categories.clear();
    for (std::size_t i = 0; i < 3 * MaxShownRows; ++i)
        cafe.Categories.push_back(QString::number(i));
    vertical.TryAddData(answer);

    const auto& shown = dynamic_cast<OrganizationViewModel&>(vertical.Items()[2]);
    EXPECT_EQ(shown.Phones().Count(), int(MaxShownRows));
    const QStringList categories = shown.Categories().split(u", "_qs);
    // Has to stop the test on a mismatch, since front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(categories.size(), qsizetype(MaxShownRows));
    EXPECT_EQ(categories.front(), "0");
    EXPECT_EQ(categories.back(), QString::number(MaxShownRows - 1));
}

TEST(MapsDistanceTest, RoundsInDecimalsMidpointToEven)
{
    // Ties go to the even digit: 0.5 m gives 0, 1.25 km gives 1.2 and 1.35 km gives 1.4. The unit
    // follows the rounded metres, so 999.5 becomes 1 km. From 1000 km up the decimals are kept, as
    // 1234.567 shows, while 999950 m is still below that and rounds to 1000.0.
    const struct
    {
        double metres;
        const char* en;
        const char* ru;
    } cases[] = {
        {120.4, "120 m", "120 м"},          {0.5, "0 m", "0 м"},
        {999.4, "999 m", "999 м"},          {999.5, "1 km", "1 км"},
        {1234, "1.2 km", "1,2 км"},         {1250, "1.2 km", "1,2 км"},
        {1350, "1.4 km", "1,4 км"},         {999949, "999.9 km", "999,9 км"},
        {999950, "1000.0 km", "1000,0 км"}, // kilometres rounded to one place
        {1500000, "1500 km", "1500 км"},    {1234567, "1234.567 km", "1234,567 км"},
    };
    const auto& previous = Globalization::Culture::Current();
    Globalization::ResourceLoader::SetLanguage(QStringLiteral("en"));
    for (const auto& c : cases)
        EXPECT_EQ(MapsVerticalViewModel::FormatDistance(c.metres), c.en) << c.metres;
    // The Russian column differs in both the decimal comma and the unit's letters, so culture and
    // language are switched together.
    Globalization::Culture::SetCurrent(Globalization::Culture::ForName(u"ru-RU"));
    Globalization::ResourceLoader::SetLanguage(QStringLiteral("ru"));
    for (const auto& c : cases)
        EXPECT_EQ(MapsVerticalViewModel::FormatDistance(c.metres), QString::fromUtf8(c.ru)) << c.metres;
    Globalization::ResourceLoader::SetLanguage(QStringLiteral("en"));
    Globalization::Culture::SetCurrent(previous);
}

} // namespace
} // namespace Tovrin::Search::App::ViewModels
