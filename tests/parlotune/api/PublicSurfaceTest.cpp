#include <gtest/gtest.h>
#include <stdexcept>

#include "parlotune/api/Conversions.h"
#include "parlotune/api/ParlotuneStatics.h"
#include "parlotune/core/Parlotune.h"
#include "parlotune/platform/HostContainer.h"
#include "parlotune/support/ConfiguredEngine.h"

namespace Tovrin::Parlotune {
namespace {

using Testing::parlotuneStatics;

template <typename Call> std::string thrownText(Call&& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "nothing thrown";
}

TEST(ParlotuneStatics, BeforeConfigure)
{
    // A fresh process, so that no other test has configured the engine yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto& statics = parlotuneStatics();
            const bool ok = statics.Version() == "2.3.3" && statics.GetParameter("unknown").empty() &&
                            thrownText([&] { statics.IsLocationEnabled(); }) ==
                                "Parlotune is not configured. Call Parlotune::Configure() method first." &&
                            thrownText([] { ParlotuneStatics::checkConfigured(); }) ==
                                "Parlotune is not configured. Call Parlotune::Configure() method first." &&
                            thrownText([] { HostContainer::get(); }) == "Container is not initialized";
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(ParlotuneStatics, ConfigureChecksItsArguments)
{
    auto& statics = parlotuneStatics();
    auto container = std::make_shared<Testing::FakeContainer>();
    EXPECT_THROW(statics.Configure(nullptr, "key"), std::invalid_argument);
    EXPECT_EQ(thrownText([&] { statics.Configure(nullptr, "key"); }), "'container' cannot be null");
    EXPECT_EQ(thrownText([&] { statics.Configure(nullptr, ""); }), "'container' cannot be null");
    EXPECT_EQ(thrownText([&] { statics.Configure(container, ""); }), "'apiKey' cannot be null");
}

TEST(ParlotuneStatics, ConfigureKeepsTheContainerAndReplacesTheKey)
{
    auto& statics = parlotuneStatics();
    statics.SetParameter("surface.before", "kept");
    const auto container = std::make_shared<Testing::FakeContainer>();
    statics.Configure(container, "first");
    statics.Configure(container, "second");
    EXPECT_EQ(HostContainer::get(), container);
    EXPECT_EQ(::Parlotune::ParlotuneImpl::getInstance().getApiKey(), "second");
    EXPECT_EQ(statics.GetParameter("surface.before"), "kept");

    statics.SetIsLocationEnabled(false);
    EXPECT_FALSE(container->location->IsEnabled());
    EXPECT_FALSE(statics.IsLocationEnabled());
}

TEST(RuntimeClasses, FoundByNameAndNeverActivatedPlainly)
{
    for (const char* name :
         {"Tovrin.Parlotune.Parlotune", "Tovrin.Parlotune.Location", "Tovrin.Parlotune.StringPair",
          "Tovrin.Parlotune.Error", "Tovrin.Parlotune.Endpoint", "Tovrin.Parlotune.Recognition",
          "Tovrin.Parlotune.RecognitionHypothesis", "Tovrin.Parlotune.RecognitionWord"}) {
        IActivationFactory* factory = findActivationFactory(name);
        ASSERT_NE(factory, nullptr) << name;
        EXPECT_EQ(thrownText([&] { factory->ActivateInstance(); }), "Not implemented") << name;
    }
    EXPECT_EQ(findActivationFactory("Tovrin.Parlotune.Nothing"), nullptr);

    const auto error = factoryAs<IErrorFactory>(findActivationFactory("Tovrin.Parlotune.Error"))
                           ->CreateInstance(ErrorCode::Busy, "busy");
    EXPECT_EQ(error->Code(), ErrorCode::Busy);
    const auto location = factoryAs<ILocationFactory>(findActivationFactory("Tovrin.Parlotune.Location"))
                              ->CreateInstance(1.5f, -2.5f);
    EXPECT_EQ(location->GetLongitude(), -2.5f);
}

TEST(Conversions, ErrorsKeepTheEngineCode)
{
    const auto unnamed = toPublicError({10, ""});
    EXPECT_EQ(static_cast<int32_t>(unnamed->Code()), 10);
    EXPECT_EQ(unnamed->Text(), "No text that can be synthesized");
    EXPECT_EQ(toPublicError({6, "reset"})->Text(), "Networking communication error: reset");
}

TEST(Conversions, RecognitionKeepsTheCoresOrder)
{
    EXPECT_TRUE(toRecognition({})->Results().empty());
    EXPECT_EQ(toRecognition({})->BestResultText(), "");

    const ::Parlotune::Hypotheses hypotheses = {
        {{{"привет", 0.7f}, {"мир", 0.9f}}, "", 0.8f},
        {{}, "second", 0.9f},
    };
    const auto recognition = toRecognition(hypotheses);
    ASSERT_EQ(recognition->Results().size(), 2u);
    EXPECT_EQ(recognition->BestResultText(), ""); // the first one's text, though empty and less sure
    const auto& first = *recognition->Results()[0];
    ASSERT_EQ(first.Words().size(), 2u);
    EXPECT_EQ(first.Words()[0]->Text(), "привет");
    EXPECT_EQ(first.Words()[1]->Confidence(), 0.9f);
    EXPECT_EQ(first.Confidence(), 0.8f);
    EXPECT_TRUE(recognition->Results()[1]->Words().empty());
    EXPECT_EQ(recognition->Results()[1]->NormalizedText(), "second");
}

TEST(Conversions, EndpointTakesHostPortAndTls)
{
    const auto endpoint = toPublicEndpoint(::Parlotune::Endpoint("https://[::1]:9443/x", 1));
    EXPECT_EQ(endpoint.GetHost(), "[::1]");
    EXPECT_EQ(endpoint.GetPort(), 9443);
    EXPECT_TRUE(endpoint.IsSsl());
}

} // namespace
} // namespace Tovrin::Parlotune
