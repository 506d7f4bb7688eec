#include "backend/converter/ConverterManager.h"

#include <gtest/gtest.h>

#include "backend/BackendTesting.h"
#include "backend/converter/ConverterQueryBuilder.h"
#include "base/Serialization/JsonSerializer.h"
#include "platform/Errors.h"
#include "support/Await.h"

namespace Tovrin::Search::Converter {
namespace {

using Standin::Answer;
using Tovrin::Testing::Await;
using Communicator = Http::HttpCommunicator<ConverterParameters, Dto::ConverterResponse>;

class ConverterManagerTest : public ::testing::Test
{
protected:
    // Order matters from here down: members are built as declared, and the communicator, the
    // manager and the address each use one declared above.
    Standin::Server server;
    Testing::CommunicatorServices services;
    ConverterQueryBuilder queryBuilder;
    std::unique_ptr<Communicator> communicator =
        services.Make<Communicator, Serialization::JsonSerializer<Dto::ConverterResponse>>(queryBuilder);
    ConverterManager manager{*communicator};
    QString ratesUrl = Testing::HostOf(server) + u"/converter/rates?group=currency"_qs;
};

TEST_F(ConverterManagerTest, FetchesTheRatesAtTheGivenAddressEveryTime)
{
    const auto model = Await(manager.GetRatesAsync(ratesUrl));
    const auto rate = model.GetRate(u"USD"_qs, u"EUR"_qs);
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->Round(4), Globalization::Decimal::Parse("0.9213"));
    EXPECT_TRUE(model.GetRate(u"EUR"_qs, u"USD"_qs));

    // The same address again must reach the server, so two requests are recorded and not one.
    Await(manager.GetRatesAsync(ratesUrl));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].target, "/converter/rates?group=currency");
}

TEST_F(ConverterManagerTest, BadAddressesAndAnswersFail)
{
    EXPECT_THROW(Await(manager.GetRatesAsync(QString())), ArgumentException);
    EXPECT_THROW(Await(manager.GetRatesAsync(u""_qs)), ArgumentException);
    EXPECT_TRUE(server.Requests().empty());

    EXPECT_THROW(Await(manager.GetRatesAsync(ratesUrl + u"-unknown"_qs)), Platform::HttpException);
    // The text lacks its closing ] and }, so it fails as JSON, while the "null" below is valid
    // JSON and fails as a missing answer.
    server.ScriptOnce("GET", "/converter/rates", Answer::Json(R"({"uv":[{"i":1,"sn1":"USD"})"));
    EXPECT_ANY_THROW(Await(manager.GetRatesAsync(ratesUrl)));

    server.ScriptOnce("GET", "/converter/rates", Answer::Json("null"));
    EXPECT_THROW(Await(manager.GetRatesAsync(ratesUrl)), ArgumentNullException);
}

} // namespace
} // namespace Tovrin::Search::Converter
