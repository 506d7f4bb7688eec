// Applies arbitrary text as the engine's start-up document, at the app's section path.
#include "parlotune/core/Initializer.h"
#include "parlotune/core/Log.h"
#include "parlotune/support/FakeNetwork.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The initializer of this static runs on the first input alone; later inputs reuse the same
    // factory and silent log sink.
    static const bool ready = [] {
        Parlotune::ParlotuneFactory::setInstance(std::make_shared<Parlotune::Testing::MemoryFactory>());
        Parlotune::setLogSink([](std::string_view) {});
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Both calls get the same text, so one input tries a one-step and a two-step path.
    Parlotune::Initializer::initializeWithXml(text, "parlotune");
    Parlotune::Initializer::initializeWithXml(text, "startup/parlotune");
    return 0;
}
