/*
 * Checks that getErrorText turns an error code into its fixed text and appends a non-empty detail
 * after a colon.
 */
#include "parlotune/core/Error.h"

#include <gtest/gtest.h>

namespace Parlotune {
namespace {

TEST(ErrorText, CodeTextWithOptionalDetail)
{
    EXPECT_EQ(getErrorText({Error::NotAvailable, ""}), "Service is not available");
    EXPECT_EQ(getErrorText({Error::NotAvailable, "x"}), "Service is not available: x");
    EXPECT_EQ(getErrorText({Error::Network, "Error while reading network state"}),
              "Networking communication error: Error while reading network state");
    EXPECT_EQ(getErrorText({Error::Canceled, ""}), "Operation has been cancelled");
    // Codes outside the known ones, above or below, share one text and still carry their detail.
    EXPECT_EQ(getErrorText({99, ""}), "Unknown error");
    EXPECT_EQ(getErrorText({-1, "d"}), "Unknown error: d");
}

} // namespace
} // namespace Parlotune
