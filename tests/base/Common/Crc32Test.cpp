/*
 * Pins the checksum to the well-known CRC-32 check value for the digits 1 to 9, and empty input to
 * 0.
 */
#include "base/Common/Crc32.h"

#include <gtest/gtest.h>

namespace Tovrin::Common {
namespace {

TEST(Crc32Test, StandardCheckValues)
{
    EXPECT_EQ(Crc32::GetValue(QByteArrayView("123456789")), 0xCBF43926U);
    EXPECT_EQ(Crc32::GetValue(u"123456789"_qs), 0xCBF43926U);
    EXPECT_EQ(Crc32::GetValue(QByteArrayView()), 0U);
    EXPECT_EQ(Crc32::GetValue(QString()), 0U);
    EXPECT_EQ(Crc32::GetValue(QByteArrayView("The quick brown fox jumps over the lazy dog")), 0x414FA339U);
    // A text is checked as its UTF-8 bytes.
    EXPECT_EQ(Crc32::GetValue(u"ё"_qs), Crc32::GetValue(QByteArrayView("\xD1\x91")));
}

} // namespace
} // namespace Tovrin::Common
