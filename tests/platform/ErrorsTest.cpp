/*
 * Checks that argument exceptions carry the name of the offending parameter, and that one built
 * from a plain message has none.
 */
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace Tovrin {
namespace {

TEST(ErrorsTest, ArgumentErrorsNameTheirArgument)
{
    const ArgumentNullException absent("logger");
    EXPECT_EQ(absent.ParamName(), "logger");
    EXPECT_NE(std::string(absent.what()).find("'logger'"), std::string::npos);

    const ArgumentException plain("message");
    EXPECT_STREQ(plain.what(), "message");
    EXPECT_TRUE(plain.ParamName().empty());

    const ArgumentOutOfRangeException range("tryCount");
    EXPECT_EQ(range.ParamName(), "tryCount");
    // A handler that catches the base type must still see the name.
    const ArgumentException& asBase = range;
    EXPECT_EQ(asBase.ParamName(), "tryCount");
}

} // namespace
} // namespace Tovrin
