#include "parlotune/audio/OggSpeexEncoder.h"

#include <cstring>
#include <gtest/gtest.h>

#include "AudioTestSupport.h"

namespace Parlotune::Platform {
namespace {

using Testing::pcmBuffer;
using Testing::pcmInfo;

/// One Ogg page as it lies in the bytes.
struct Page
{
    bool beginning = false;
    bool end = false;
    int64_t granule = 0;
    uint32_t serial = 0;
    std::vector<std::vector<uint8_t>> packets; // packets that end on this page
};

uint64_t little(const uint8_t* bytes, int size)
{
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

/// Splits whole pages; fails the test on anything that is not one.
std::vector<Page> parsePages(const std::vector<uint8_t>& bytes)
{
    std::vector<Page> pages;
    std::vector<uint8_t> partial;
    std::size_t at = 0;
    while (at < bytes.size()) {
        EXPECT_GE(bytes.size() - at, 27U);
        EXPECT_EQ(0, std::memcmp(bytes.data() + at, "OggS", 4));
        Page page;
        page.beginning = (bytes[at + 5] & 0x02) != 0;
        page.end = (bytes[at + 5] & 0x04) != 0;
        page.granule = static_cast<int64_t>(little(bytes.data() + at + 6, 8));
        page.serial = static_cast<uint32_t>(little(bytes.data() + at + 14, 4));
        const std::size_t segments = bytes[at + 26];
        std::size_t body = at + 27 + segments;
        for (std::size_t s = 0; s < segments; ++s) {
            const std::size_t length = bytes[at + 27 + s];
            partial.insert(partial.end(), bytes.begin() + static_cast<std::ptrdiff_t>(body),
                           bytes.begin() + static_cast<std::ptrdiff_t>(body + length));
            body += length;
            if (length < 255)
                page.packets.push_back(std::exchange(partial, {}));
        }
        EXPECT_LE(body, bytes.size());
        pages.push_back(std::move(page));
        at = body;
    }
    return pages;
}

class EncoderEvents final : public SoundEncoder::SoundEncoderListener
{
public:
    void handleEncodedBuffer(const Encoder&, const SoundBufferPtr& captured,
                             const SoundBufferPtr& encoded) override
    {
        captures.push_back(captured);
        encodings.push_back(encoded);
    }
    void onSoundEncoderStopped(const Encoder&) override { ++stops; }
    void onSoundEncoderError(const Encoder&) override { ++errors; }

    std::vector<SoundBufferPtr> captures;
    std::vector<SoundBufferPtr> encodings;
    int stops = 0;
    int errors = 0;
};

struct Session
{
    explicit Session(int32_t sampleRate = 16000, int32_t quality = 3)
        : events(std::make_shared<EncoderEvents>())
        , encoder(std::make_shared<OggSpeexEncoder>(events, pcmInfo(sampleRate), quality))
    {}
    std::shared_ptr<EncoderEvents> events;
    std::shared_ptr<OggSpeexEncoder> encoder;
};

TEST(OggSpeexEncoder, HeaderIsTheSpeexHeaderAndCommentOnTwoPages)
{
    Session session;
    EXPECT_EQ(nullptr, session.encoder->getHeader());
    session.encoder->initialize();
    ASSERT_EQ(0, session.events->errors);
    const SoundBufferPtr header = session.encoder->getHeader();
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(SoundInfo::OggSpeex, header->info.kind);
    EXPECT_EQ(-1, header->info.sampleCount);

    const auto pages = parsePages(header->data);
    ASSERT_EQ(2U, pages.size());
    EXPECT_TRUE(pages[0].beginning);
    EXPECT_FALSE(pages[1].beginning);
    EXPECT_EQ(pages[0].serial, pages[1].serial);
    ASSERT_EQ(1U, pages[0].packets.size());
    ASSERT_EQ(1U, pages[1].packets.size());

    const std::vector<uint8_t>& speex = pages[0].packets[0];
    ASSERT_EQ(80U, speex.size());
    EXPECT_EQ("Speex   ", std::string(speex.begin(), speex.begin() + 8));
    EXPECT_EQ(std::string("speex-1.2beta3") + std::string(6, '\0'),
              std::string(speex.begin() + 8, speex.begin() + 28));
    const auto field = [&](std::size_t offset) {
        return static_cast<int32_t>(little(speex.data() + offset, 4));
    };
    const std::vector<std::pair<std::size_t, int32_t>> fields = {
        {28, 1},   {32, 80}, {36, 16000}, {40, 1}, {44, 4}, {48, 1}, {52, -1},
        {56, 320}, {60, 0},  {64, 1},     {68, 0}, {72, 0}, {76, 0}};
    for (const auto& [offset, value] : fields)
        EXPECT_EQ(value, field(offset)) << "at offset " << offset;

    const std::vector<uint8_t>& comment = pages[1].packets[0];
    const std::string expected = std::string("\x21\0\0\0", 4) + "Encoded with Speex speex-1.2beta3" +
                                 std::string("\x02\0\0\0\x10\0\0\0", 8) + "author=Parlotune" +
                                 std::string("\x13\0\0\0", 4) + "title=Speech Record";
    EXPECT_EQ(84U, comment.size());
    EXPECT_EQ(expected, std::string(comment.begin(), comment.end()));
}

TEST(OggSpeexEncoder, EveryFrameIsOnePacketWithItsGranulePositionAndNoStreamEnd)
{
    Session session;
    session.encoder->initialize();
    const int32_t lookahead = session.encoder->lookahead();
    ASSERT_GT(lookahead, 0);
    EXPECT_EQ(320, session.encoder->frameSize());

    // 200 ms, then the same again: 10 packets each, numbered on across the calls.
    std::vector<Page> pages;
    for (int call = 0; call < 2; ++call) {
        session.encoder->encode(pcmBuffer(Testing::sine(440, 3200, 8000)));
        ASSERT_EQ(static_cast<std::size_t>(call + 1), session.events->encodings.size());
        const auto& encoded = session.events->encodings.back();
        EXPECT_EQ(session.encoder->getSoundInfo(), encoded->info);
        auto more = parsePages(encoded->data);
        ASSERT_FALSE(more.empty());
        EXPECT_FALSE(more.front().beginning);
        pages.insert(pages.end(), more.begin(), more.end());
    }
    std::size_t packets = 0;
    for (const Page& page : pages) {
        EXPECT_FALSE(page.end);
        packets += page.packets.size();
        if (!page.packets.empty())
            EXPECT_EQ(static_cast<int64_t>(packets) * 320 - lookahead, page.granule);
    }
    EXPECT_EQ(20U, packets);
    EXPECT_EQ(0, session.events->errors);
}

TEST(OggSpeexEncoder, InputShortOfAFrameWaitsForTheNextBuffer)
{
    Session session;
    session.encoder->initialize();
    const auto tone = Testing::sine(300, 3200 + 50, 8000);
    session.encoder->encode(pcmBuffer({tone.begin(), tone.begin() + 50}));
    ASSERT_EQ(1U, session.events->encodings.size());
    EXPECT_TRUE(session.events->encodings[0]->data.empty());

    session.encoder->encode(pcmBuffer({tone.begin() + 50, tone.end()}));
    std::size_t packets = 0;
    for (const Page& page : parsePages(session.events->encodings[1]->data))
        packets += page.packets.size();
    EXPECT_EQ(10U, packets); // 3250 samples: ten frames, 50 samples left over

    // A head that declares more samples than the data holds takes only the data.
    auto lying = pcmBuffer(Testing::sine(300, 320, 8000));
    lying->info.sampleCount = 1'000'000;
    session.encoder->encode(lying);
    EXPECT_EQ(3U, session.events->encodings.size());
}

TEST(OggSpeexEncoder, UnsupportedRateReportsErrorsAndEncodesNothing)
{
    Session session(44100);
    session.encoder->initialize();
    EXPECT_EQ(1, session.events->errors);
    EXPECT_EQ(nullptr, session.encoder->getHeader());
    session.encoder->encode(pcmBuffer(Testing::sine(440, 4410, 8000, 44100), 44100));
    EXPECT_EQ(2, session.events->errors);
    EXPECT_TRUE(session.events->encodings.empty());
}

TEST(OggSpeexEncoder, OtherRatesChooseTheirModes)
{
    for (const auto& [rate, mode, frame] : {std::tuple{8000, 0, 160}, {32000, 2, 640}}) {
        Session session(rate);
        session.encoder->initialize();
        ASSERT_EQ(0, session.events->errors) << rate;
        EXPECT_EQ(frame, session.encoder->frameSize());
        const auto pages = parsePages(session.encoder->getHeader()->data);
        const auto& header = pages.at(0).packets.at(0);
        EXPECT_EQ(rate, static_cast<int32_t>(little(header.data() + 36, 4)));
        EXPECT_EQ(mode, static_cast<int32_t>(little(header.data() + 40, 4)));
    }
}

TEST(OggSpeexEncoder, EightBitSamplesAreSignedAndEncodeLikeTheSameSoundInSixteenBits)
{
    // A tone that swings below zero, each sample a whole multiple of 256.
    std::vector<int16_t> wide = Testing::sine(440, 3200, 20000);
    std::vector<uint8_t> narrow;
    for (int16_t& sample : wide) {
        const auto high = static_cast<int8_t>(sample / 256);
        sample = static_cast<int16_t>(high * 256);
        narrow.push_back(static_cast<uint8_t>(high));
    }
    const auto packets = [](const SoundInfo& input, std::vector<uint8_t> bytes) {
        const auto events = std::make_shared<EncoderEvents>();
        const auto encoder = std::make_shared<OggSpeexEncoder>(events, input, 3);
        encoder->initialize();
        SoundInfo info = input;
        info.sampleCount = 3200;
        encoder->encode(std::make_shared<SoundBuffer>(info, std::move(bytes)));
        std::vector<std::vector<uint8_t>> all;
        for (const Page& page : parsePages(events->encodings.at(0)->data))
            all.insert(all.end(), page.packets.begin(), page.packets.end());
        return all;
    };
    SoundInfo eightBit = pcmInfo();
    eightBit.sampleSize = 1;
    const auto fromNarrow = packets(eightBit, narrow);
    EXPECT_EQ(10U, fromNarrow.size());
    EXPECT_EQ(packets(pcmInfo(), Testing::toBytes(wide)), fromNarrow);
}

TEST(OggSpeexEncoder, ListenerGoneLeavesTheEncoderWorking)
{
    Session session;
    session.encoder->initialize();
    session.events.reset();
    session.encoder->encode(pcmBuffer(Testing::sine(440, 3200, 8000)));
    EXPECT_NE(nullptr, session.encoder->getHeader());
}

} // namespace
} // namespace Parlotune::Platform
