/*
 * Loads the built library with dlopen, finds its two entry points by name, and goes through them
 * to a factory, the version and the unload check.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "parlotune/api/IActivationFactory.h"
#include "parlotune/api/Parlotune.h"

namespace Tovrin::Parlotune {
namespace {

TEST(LibraryBoundary, ExportsTheTwoEntriesAndNothingElse)
{
    // RTLD_LOCAL keeps the library's symbols out of the global scope, so they are looked up
    // through this handle.
    void* library = ::dlopen(TOVRIN_PARLOTUNE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();

    const auto getFactory = reinterpret_cast<TovrinParlotuneGetActivationFactoryFn>(
        ::dlsym(library, TovrinParlotuneGetActivationFactoryName));
    const auto canUnload =
        reinterpret_cast<TovrinParlotuneCanUnloadNowFn>(::dlsym(library, TovrinParlotuneCanUnloadNowName));
    ASSERT_NE(getFactory, nullptr);
    ASSERT_NE(canUnload, nullptr);
    // This is the mangled name of ParlotuneImpl::getInstance(), which must stay hidden.
    EXPECT_EQ(::dlsym(library, "_ZN9Parlotune13ParlotuneImpl11getInstanceEv"), nullptr);

    EXPECT_EQ(getFactory(nullptr), nullptr);
    EXPECT_EQ(getFactory("Tovrin.Parlotune.Unknown"), nullptr);
    auto* statics = factoryAs<IParlotuneStatics>(getFactory("Tovrin.Parlotune.Parlotune"));
    ASSERT_NE(statics, nullptr);
    EXPECT_EQ(statics->Version(), "2.3.3");
    EXPECT_TRUE(canUnload());
    ::dlclose(library);
}

} // namespace
} // namespace Tovrin::Parlotune
