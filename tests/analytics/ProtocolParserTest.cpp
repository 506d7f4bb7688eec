/*
 * Pins the wire format byte by byte: values are written and compared as hex, hex is read back into
 * values, and damaged hex must fail with a given error type and text. FailureOf turns a throwing
 * read into a string, so that one comparison covers both type and text. The last test turns to the
 * stacks that lend out memory streams and checks what a reused stream still holds.
 */
#include "analytics/Protobuf/ProtocolParser.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "Bytes.h"
#include "analytics/Protobuf/ProtocolBufferException.h"
#include "analytics/Protobuf/Record.h"
#include "platform/Errors.h"

namespace Tovrin::Tessavo::Protobuf {
namespace {

using Testing::Hex;
namespace P = ProtocolParser;

TEST(ProtocolParser, WritesVarintsInTheirShortestForm)
{
    // Groups of seven bits go out lowest first, with the top bit set on every byte but the last:
    // 300 is 2 * 128 + 44, so ac then 02. A plain -1 is sign-extended to 64 bits and takes ten
    // bytes even as an Int32, while zigzag maps -1 to 1, 10800 to 21600 and -18000 to 35999. Key
    // 16 with wire type 2 becomes 16 * 8 + 2 = 130, hence 8201.
    const struct
    {
        std::function<void(OutputStream&)> write;
        const char* expected;
    } cases[] = {
        {[](OutputStream& s) { P::WriteUInt32(s, 0); }, "00"},
        {[](OutputStream& s) { P::WriteUInt32(s, 300); }, "ac02"},
        {[](OutputStream& s) { P::WriteUInt32(s, 0xFFFFFFFF); }, "ffffffff0f"},
        {[](OutputStream& s) { P::WriteInt32(s, -1); }, "ffffffffffffffffff01"},
        {[](OutputStream& s) { P::WriteInt64(s, -1); }, "ffffffffffffffffff01"},
        {[](OutputStream& s) { P::WriteZInt32(s, -1); }, "01"},
        {[](OutputStream& s) { P::WriteZInt32(s, 1); }, "02"},
        {[](OutputStream& s) { P::WriteZInt32(s, 10800); }, "e0a801"},
        {[](OutputStream& s) { P::WriteZInt32(s, -18000); }, "9f9902"},
        {[](OutputStream& s) { P::WriteZInt64(s, -2); }, "03"},
        {[](OutputStream& s) { P::WriteDouble(s, 1.0); }, "000000000000f03f"},
        {[](OutputStream& s) { P::WriteString(s, QStringLiteral("ab")); }, "026162"},
        {[](OutputStream& s) { P::WriteKey(s, Key{16, Wire::LengthDelimited}); }, "8201"},
    };
    for (const auto& c : cases) {
        OutputStream stream;
        c.write(stream);
        EXPECT_EQ(stream.Bytes().toHex(), QByteArray(c.expected));
    }
}

TEST(ProtocolParser, ReadsVarintsUpToTheirLimits)
{
    InputStream max32(Hex("ffffffff0f"));
    EXPECT_EQ(P::ReadUInt32(max32), 4294967295u);
    InputStream ten(Hex("ffffffffffffffffff01"));
    EXPECT_EQ(P::ReadUInt64(ten), ~std::uint64_t{0});
    InputStream negative(Hex("ffffffffffffffffff01"));
    EXPECT_EQ(P::ReadInt32(negative), -1);
    InputStream zigzag(Hex("e0a801"));
    EXPECT_EQ(P::ReadZInt32(zigzag), 10800);
    // ReadKey is handed the first key byte, already consumed, so the stream holds only the rest: 2
    // from 0x82 plus 1 * 128 is 130, field 16 with wire type 2.
    InputStream key(Hex("01"));
    EXPECT_EQ(P::ReadKey(0x82, key), (Key{16, Wire::LengthDelimited}));
    InputStream raw(Hex("ac02ff"));
    EXPECT_EQ(P::ReadVarIntBytes(raw), Hex("ac02"));
    // The length prefix stays part of the value bytes here, whereas ReadBytes strips it.
    InputStream value(Hex("03616263"));
    EXPECT_EQ(P::ReadValueBytes(value, Key{4, Wire::LengthDelimited}), Hex("03616263"));
    InputStream empty(Hex("00"));
    EXPECT_TRUE(P::ReadBytes(empty).isEmpty());
}

template <typename E>
std::string FailureOf(const QByteArray& bytes, const std::function<void(InputStream&)>& read)
{
    InputStream stream(bytes);
    try {
        read(stream);
    } catch (const E& e) {
        return e.what();
    } catch (const std::exception& e) {
        // The prefix keeps an error of the wrong type from matching, even if its text is the
        // expected one.
        return std::string("wrong error type: ") + e.what();
    }
    return "no error";
}

TEST(ProtocolParser, RefusesMalformedInputWithItsTexts)
{
    const auto u32 = [](InputStream& s) { P::ReadUInt32(s); };
    const auto u64 = [](InputStream& s) { P::ReadUInt64(s); };
    const auto boolean = [](InputStream& s) { P::ReadBool(s); };
    const auto bytes = [](InputStream& s) { P::ReadBytes(s); };
    const auto varintBytes = [](InputStream& s) { P::ReadVarIntBytes(s); };

    using PBE = ProtocolBufferException;
    // The fifth byte has room for four bits only: 0x1f would set bit 32, and 0x8f announces a
    // sixth byte.
    EXPECT_EQ(FailureOf<PBE>(Hex("ffffffff1f"), u32), "Got larger VarInt than 32bit unsigned");
    EXPECT_EQ(FailureOf<PBE>(Hex("ffffffff8f"), u32), "Got larger VarInt than 32bit unsigned");
    EXPECT_EQ(FailureOf<PBE>(Hex("ffffffffffffffffff02"), u64), "Got larger VarInt than 64 bit unsigned");
    EXPECT_EQ(FailureOf<PBE>(Hex("ffffffffffffffffffff"), varintBytes),
              "VarInt too long, more than 10 bytes");
    EXPECT_EQ(FailureOf<PBE>(Hex("02"), boolean), "Invalid boolean value");
    EXPECT_EQ(FailureOf<PBE>(Hex("8001"), boolean), "Invalid boolean value");
    // The first number is what is still lacking, 10 - 4 = 6, not the announced length.
    EXPECT_EQ(FailureOf<PBE>(Hex("0a61626364"), bytes), "Expected 6 got 4");
    // A length that the input cannot hold fails before anything is set aside for it.
    EXPECT_EQ(FailureOf<PBE>(Hex("ffffffff0f"), bytes), "Expected 4294967295 got 0");

    using EOS = EndOfStreamException;
    EXPECT_EQ(FailureOf<EOS>(Hex("8080"), u32), "Stream ended too early");
    EXPECT_EQ(FailureOf<EOS>(Hex("80"), u64), "Stream ended too early");
    EXPECT_EQ(FailureOf<EOS>(QByteArray(), boolean), "Stream ended too early");
    EXPECT_EQ(FailureOf<EOS>(Hex("05aa"), [](InputStream& s) { P::SkipBytes(s); }), "Stream ended too early");

    // With empty input, this text can only come if the wire type is refused before a byte is read.
    EXPECT_EQ(FailureOf<NotSupportedException>(QByteArray(),
                                               [](InputStream& s) { P::SkipKey(s, Key{3, Wire{3}}); }),
              "Unknown wire type: 3");
}

TEST(ProtocolParser, KeysHaveTextForms)
{
    EXPECT_EQ((Key{3, Wire::LengthDelimited}).ToString(), QStringLiteral("[Key: 3, LengthDelimited]"));
    EXPECT_EQ((Key{3, Wire{4}}).ToString(), QStringLiteral("[Key: 3, 4]"));
    EXPECT_EQ((KeyValue{Key{1, Wire::Varint}, Hex("0102")}).ToString(),
              QStringLiteral("[KeyValue: 1, Varint, 2 bytes]"));
}

TEST(MemoryStreamStack, PoolingStacksHandBackTheLastBufferAsItWas)
{
    ThreadSafeStack stack;
    auto first = stack.Pop();
    first->Write(Hex("0102"));
    auto* address = first.get();
    stack.Push(std::move(first));
    auto again = stack.Pop();
    EXPECT_EQ(again.get(), address);
    // Push and Pop do not clear the stream, so its old bytes are still there.
    EXPECT_EQ(again->Bytes(), Hex("0102"));
    // The first stream is still held by `again`, so the stack has to supply another one.
    EXPECT_NE(stack.Pop().get(), address);
    AllocationStack allocating;
    EXPECT_EQ(allocating.Pop()->Length(), 0);
}

} // namespace
} // namespace Tovrin::Tessavo::Protobuf
