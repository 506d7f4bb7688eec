/*
 * Checks the two parameter stores of the engine, one for startup values and one for application
 * values, and that getInstance() returns one shared object. getParameter looks at the application
 * value first and then at the startup value. What a test stores stays for the tests after it in
 * the same process.
 */
#include "parlotune/core/Parlotune.h"

#include <gtest/gtest.h>

namespace Parlotune {
namespace {

// The engine object is process-wide, so every test uses names of its own.
TEST(ParlotuneParameters, ApplicationValueWinsEvenWhenEmpty)
{
    auto& engine = ParlotuneImpl::getInstance();
    engine.setStartupParameter("t1.asrurl", "http://startup");
    EXPECT_EQ(engine.getParameter("t1.asrurl"), "http://startup");

    engine.setParameter("t1.asrurl", "");
    // Being set is what counts, not being non-empty, so an application can blank out a startup
    // value.
    EXPECT_EQ(engine.getParameter("t1.asrurl"), "");
    EXPECT_EQ(engine.getStartupParameter("t1.asrurl"), "http://startup");
}

TEST(ParlotuneParameters, StartupStoreLookup)
{
    auto& engine = ParlotuneImpl::getInstance();
    EXPECT_EQ(engine.getStartupParameter("t2.never", "fallback"), "fallback");
    EXPECT_EQ(engine.getStartupParameter("t2.never"), "");
    EXPECT_EQ(engine.getParameter("t2.never"), "");

    engine.setStartupParameter("t2.name", "one");
    engine.setStartupParameter("t2.name", "two");
    // Names are case-sensitive, so this adds a second entry and leaves "two" in place.
    engine.setStartupParameter("t2.NAME", "upper");
    EXPECT_EQ(engine.getStartupParameter("t2.name", "fallback"), "two");
    EXPECT_EQ(engine.getParameter("t2.NAME"), "upper");
}

TEST(ParlotuneParameters, SameObjectAndVersion)
{
    EXPECT_EQ(&ParlotuneImpl::getInstance(), &ParlotuneImpl::getInstance());
    EXPECT_EQ(ParlotuneImpl::getVersion(), "2.3.3");
    ParlotuneImpl::getInstance().setApiKey("key");
    EXPECT_EQ(ParlotuneImpl::getInstance().getApiKey(), "key");
}

} // namespace
} // namespace Parlotune
