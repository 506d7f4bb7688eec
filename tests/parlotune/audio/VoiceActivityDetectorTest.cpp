/*
 * Checks how a settings text becomes a detector and how that detector decides between voice and
 * silence. VoiceActivityDetector::create parses the text and builds either a bare WebRTC frame
 * detector or a BufferedVAD, which judges voice over a window of frame decisions from an inner
 * detector. The settings tests look through the casts at the fields that were reached, and at log
 * lines caught by LogLines. The window logic is tested with ScriptedFrames, so that the decisions
 * depend on counted frames and not on sound.
 */
#include "parlotune/audio/VoiceActivityDetector.h"

#include <deque>
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "parlotune/audio/BufferedVAD.h"
#include "parlotune/audio/VoiceActivityDetectorWebRTC.h"
#include "parlotune/core/Log.h"

namespace Parlotune::Vad {
namespace {

/// Collects the engine's log lines for one test.
class LogLines
{
public:
    LogLines()
    {
        // The sink keeps a pointer to this object. That is why copying is deleted and why the
        // destructor removes the sink before the members go. Lines logged before construction are
        // not seen, so a test creates this ahead of its detector.
        setLogSink([this](std::string_view line) {
            const std::lock_guard lock(_mutex);
            _lines.emplace_back(line);
        });
    }
    ~LogLines() { setLogSink({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Matches a complete line, not a part of one.
    bool contains(const std::string& line) const
    {
        const std::lock_guard lock(_mutex);
        return std::find(_lines.begin(), _lines.end(), line) != _lines.end();
    }

private:
    // Guards _lines, which the sink fills from whichever thread logs; mutable so that contains()
    // can lock it while const.
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

/// A frame detector of 30 ms frames that answers from a script, one decision per frame.
class ScriptedFrames final : public FrameVAD
{
public:
    using FrameVAD::FrameVAD;
    void start() override {}
    void stop() override {}
    void setSetting(const std::string&, const std::string&) override {}
    std::size_t getFrameSize() override { return getFrameBytes(); }
    // 30 ms at 16 kHz are 480 samples of two bytes.
    std::size_t getFrameBytes() override { return 960; }
    bool isVoiceFrame(const uint8_t*) override
    {
        // A script that has run out answers unvoiced, so a test can leave trailing silence
        // unwritten. The check also keeps front() and pop_front() off an empty deque.
        const bool voiced = !script.empty() && script.front();
        if (!script.empty())
            script.pop_front();
        return voiced;
    }
    std::deque<bool> script;
};

/// A 150 ms buffer: five whole 30 ms frames.
SoundBufferPtr buffer150()
{
    // The zero samples have no influence where ScriptedFrames decides; only the length counts, as
    // it sets how many answers are taken from the script.
    return Testing::pcmBuffer(std::vector<int16_t>(2400));
}

TEST(VoiceActivityDetector, EmptySettingsGiveTheBufferedDetectorOverWebRtc)
{
    const auto detector = VoiceActivityDetector::create("", Testing::pcmInfo());
    const auto buffered = std::dynamic_pointer_cast<BufferedVAD>(detector);
    ASSERT_NE(nullptr, buffered);
    const auto frames = std::dynamic_pointer_cast<VoiceActivityDetectorWebRTC>(buffered->frameDetector());
    ASSERT_NE(nullptr, frames);
    EXPECT_EQ(30U, frames->frameMs());
    EXPECT_EQ(2, frames->aggressiveness());
    EXPECT_EQ(960U, frames->getFrameBytes());
    buffered->start();
    EXPECT_EQ(13U, buffered->onFrames());
    // The default analysis time of 1000 ms holds 33 whole frames of 30 ms; the remaining 10 ms are
    // dropped.
    EXPECT_EQ(33U, buffered->offFrames());
    EXPECT_EQ(0U, buffered->getCalibrationTime());
}

TEST(VoiceActivityDetector, SettingsTextIsParsedAsWritten)
{
    const LogLines log;
    const auto map = VoiceActivityDetector::parseSettings(
        ";Min_Voice_Time_MS=300;;activityon;analyzems==800;framems=20=extra; Sub Engine =wrtc");
    // Names lose upper case, underscores and spaces. Empty parts between semicolons vanish, a name
    // without "=" gets an empty value, and a doubled "=" counts as one. A third piece such as
    // "extra" is logged, yet the first two are still used.
    const std::map<std::string, std::string> expected = {{"minvoicetimems", "300"},
                                                         {"activityon", ""},
                                                         {"analyzems", "800"},
                                                         {"framems", "20"},
                                                         {"subengine", "wrtc"}};
    EXPECT_EQ(expected, map);
    EXPECT_TRUE(log.contains("Bad VAD setting: framems=20=extra"));
}

TEST(VoiceActivityDetector, SettingsReachTheirFieldsInNameOrder)
{
    const auto detector = std::dynamic_pointer_cast<BufferedVAD>(VoiceActivityDetector::create(
        "Min_Voice_Time_MS=300;analyzemsoff=600;analyzems=800;activityon;activityoff=0.125;aggressiveness=3",
        Testing::pcmInfo()));
    ASSERT_NE(nullptr, detector);
    EXPECT_EQ(300U, detector->minVoiceTimeMs());
    // Both names write the same field, so the last one applied wins: 600 stays although 800 comes
    // later in the text.
    EXPECT_EQ(600U, detector->analyzeMs()); // analyzemsoff comes after analyzems by name
    // A name without a value reads as 0, not as the default of 0.5.
    EXPECT_EQ(0.0F, detector->activityOn());
    EXPECT_EQ(0.125F, detector->activityOff());
    const auto frames = std::dynamic_pointer_cast<VoiceActivityDetectorWebRTC>(detector->frameDetector());
    EXPECT_EQ(3, frames->aggressiveness());
}

TEST(VoiceActivityDetector, WrtcEngineIsABareFrameDetector)
{
    const LogLines log;
    const auto detector = VoiceActivityDetector::create(
        "engine=wrtc;framems=20;aggressiveness=3;analyzems=800", Testing::pcmInfo());
    const auto frames = std::dynamic_pointer_cast<VoiceActivityDetectorWebRTC>(detector);
    ASSERT_NE(nullptr, frames);
    EXPECT_EQ(20U, frames->frameMs());
    EXPECT_EQ(3, frames->aggressiveness());
    // 20 ms are 320 samples of two bytes.
    EXPECT_EQ(640U, frames->getFrameBytes());
    // The analysis window belongs to BufferedVAD, so the bare frame detector reports the setting
    // as unknown and carries on with the others.
    EXPECT_TRUE(log.contains("Unknown WebRTC VAD parameter setting: analyzems"));
}

TEST(VoiceActivityDetector, UnknownEngineFallsBackToBuffered)
{
    const LogLines log;
    const auto detector = VoiceActivityDetector::create("engine=neural", Testing::pcmInfo());
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<BufferedVAD>(detector));
    EXPECT_TRUE(log.contains("Unknown engine name for VoiceActivityDetector: neural"));
    // No subengine is named in the settings, hence the empty name between the quotes. Creation
    // still succeeds.
    EXPECT_TRUE(log.contains("Unknown subengine type for FrameVAD: \"\""));
}

TEST(VoiceActivityDetector, NumbersOutOfRangeGiveTheDefaults)
{
    struct Case
    {
        std::string settings;
        uint32_t frameMs;
        int32_t aggressiveness;
        uint32_t analyzeMs;
        uint32_t minVoiceTimeMs;
        float activityOn;
    };
    // Each of the first rows spoils one setting and expects the others to keep their defaults.
    // 4000000000 still fits 32 unsigned bits, so it is the range that rules it out, not the
    // parsing. NaN needs care because comparisons such as < and > are false for it. The last row
    // shows that valid values, including an aggressiveness of 0, are not mistaken for missing
    // ones.
    const std::vector<Case> cases = {
        {"framems=0", 30, 2, 1000, 500, 0.5F},
        {"framems=25", 30, 2, 1000, 500, 0.5F},          // no frame length the detector takes
        {"framems=99999999999", 30, 2, 1000, 500, 0.5F}, // overflows
        {"aggressiveness=7", 30, 2, 1000, 500, 0.5F},
        {"aggressiveness=-1", 30, 2, 1000, 500, 0.5F},
        {"analyzems=4000000000", 30, 2, 1000, 500, 0.5F},
        {"minvoicetimems=-5", 30, 2, 1000, 0, 0.5F}, // not a number: reads as 0
        {"activityon=1e99", 30, 2, 1000, 500, 0.5F},
        {"activityon=nan", 30, 2, 1000, 500, 0.5F},
        {"framems=10;aggressiveness=0;analyzems=90;minvoicetimems=20;activityon=0.75", 10, 0, 90, 20, 0.75F},
    };
    for (const Case& c : cases) {
        const auto detector = std::dynamic_pointer_cast<BufferedVAD>(
            VoiceActivityDetector::create(c.settings, Testing::pcmInfo()));
        ASSERT_NE(nullptr, detector) << c.settings;
        const auto frames = std::dynamic_pointer_cast<VoiceActivityDetectorWebRTC>(detector->frameDetector());
        EXPECT_EQ(c.frameMs, frames->frameMs()) << c.settings;
        EXPECT_EQ(c.aggressiveness, frames->aggressiveness()) << c.settings;
        EXPECT_EQ(c.analyzeMs, detector->analyzeMs()) << c.settings;
        EXPECT_EQ(c.minVoiceTimeMs, detector->minVoiceTimeMs()) << c.settings;
        EXPECT_EQ(c.activityOn, detector->activityOn()) << c.settings;
    }
}

TEST(VoiceActivityDetector, ZeroFormatOrTinyWindowsNeitherDivideByZeroNorCrash)
{
    SoundInfo broken = Testing::pcmInfo();
    // Zero channels make the size of a sample frame zero, which must not be used as a divisor.
    broken.channels = 0;
    const auto detector = VoiceActivityDetector::create("", broken);
    detector->start();
    detector->process(buffer150());
    EXPECT_FALSE(detector->isVoice());

    // 5 ms hold no whole frame of 30 ms, so the division gives 0 and the window is raised to one
    // frame. An empty window would leave nothing to take a voiced share of.
    const auto tiny = std::dynamic_pointer_cast<BufferedVAD>(
        VoiceActivityDetector::create("analyzemson=5;analyzems=5", Testing::pcmInfo()));
    tiny->start();
    EXPECT_EQ(1U, tiny->onFrames());
    EXPECT_EQ(1U, tiny->offFrames());
    tiny->process(buffer150());
}

TEST(BufferedVAD, SwitchesOnAboveActivityOnAndOffBelowActivityOffAfterTheMinimumVoiceTime)
{
    // With the defaults: on when more than half of the last 13 frames are voiced (7, not 6); off,
    // once more than 500 ms of voice have passed, when fewer than a quarter of the last 33 are
    // (8, not 9).
    struct Case
    {
        std::string name;
        std::vector<bool> frames; // five per buffer
        std::vector<bool> decisions;
    };
    const auto run = [](std::size_t voiced, std::size_t unvoiced) {
        std::vector<bool> frames(voiced, true);
        frames.insert(frames.end(), unvoiced, false);
        return frames;
    };
    // Puts silence in front so that the given frames are the newest of three buffers. Takes at
    // most 15 frames; with more, the unsigned subtraction would wrap around.
    const auto pad = [](std::vector<bool> frames) {
        frames.insert(frames.begin(), 15 - frames.size(), false);
        return frames;
    };
    // The share is taken of the full window even before it has filled: after the first buffer of
    // run(36, 24) all five frames are voiced, but 5 of 13 is not more than half. At the end, its
    // last 33 frames are 9 voiced and 24 unvoiced, above the quarter of 8.25. With run(35, 25)
    // only 8 are voiced and the voice ends.
    const std::vector<Case> cases = {
        {"six of thirteen stay off", pad(run(6, 0)), {false, false, false}},
        {"seven of thirteen switch on", pad(run(7, 0)), {false, false, true}},
        {"seven spread over the window switch on",
         pad({true, false, true, false, true, false, true, false, true, false, true, false, true}),
         {false, false, true}},
        {"nine voiced of the last 33 keep it on",
         run(36, 24),
         {false, true, true, true, true, true, true, true, true, true, true, true}},
        {"eight voiced of the last 33 switch it off",
         run(35, 25),
         {false, true, true, true, true, true, true, true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        auto frames = std::make_shared<ScriptedFrames>(Testing::pcmInfo());
        frames->script.assign(c.frames.begin(), c.frames.end());
        BufferedVAD detector(frames, Testing::pcmInfo());
        detector.start();
        std::vector<bool> decisions;
        for (std::size_t i = 0; i < c.decisions.size(); ++i) {
            detector.process(buffer150());
            decisions.push_back(detector.isVoice());
        }
        EXPECT_EQ(c.decisions, decisions) << c.name;
    }
}

TEST(BufferedVAD, VoiceDoesNotEndBeforeTheMinimumVoiceTime)
{
    auto frames = std::make_shared<ScriptedFrames>(Testing::pcmInfo());
    const std::vector<bool> script = {true, true, true, true, true, true, true, true, true, true};
    frames->script.assign(script.begin(), script.end()); // then silence
    BufferedVAD detector(frames, Testing::pcmInfo());
    // With 10 voiced frames the share is 10 of 33, or 0.30. That is below 0.5 from the start, so
    // only the minimum voice time holds the decision. At the default of 0.25 the share itself
    // would keep the voice on.
    detector.setSetting("activityoff", "0.5");
    detector.start();
    detector.process(buffer150());
    detector.process(buffer150());
    ASSERT_TRUE(detector.isVoice());
    // 150 ms each: 150, 300, 450, 600 ms of voice; only past 500 ms may it end.
    std::vector<bool> decisions;
    for (int i = 0; i < 4; ++i) {
        detector.process(buffer150());
        decisions.push_back(detector.isVoice());
    }
    EXPECT_EQ((std::vector<bool>{true, true, true, false}), decisions);
}

TEST(VoiceActivityDetectorWebRTC, DecisionIsThatOfTheLastWholeFrame)
{
    auto detector = std::dynamic_pointer_cast<VoiceActivityDetectorWebRTC>(
        VoiceActivityDetector::create("engine=wrtc", Testing::pcmInfo()));
    detector->start();
    const auto spoken = Testing::speech("Hello there, how are you today");
    ASSERT_GT(spoken.size(), 16000U) << "espeak-ng could not speak";

    // A buffer of exactly one frame of speech, then one whose last whole frame is silence
    // followed by a stray part-frame of speech.
    std::size_t at = 0;
    for (; at + 480 <= spoken.size(); at += 480) {
        detector->process(Testing::pcmBuffer({spoken.begin() + static_cast<std::ptrdiff_t>(at),
                                              spoken.begin() + static_cast<std::ptrdiff_t>(at + 480)}));
        if (detector->isVoice())
            break;
    }
    // Also ensures that `at` marks a whole frame inside `spoken`, which the copies below rely on.
    ASSERT_TRUE(detector->isVoice());
    // One frame of speech, seven of silence and 200 samples that fill no frame.
    std::vector<int16_t> mixed(480 * 8 + 200, 0);
    std::copy(spoken.begin() + static_cast<std::ptrdiff_t>(at),
              spoken.begin() + static_cast<std::ptrdiff_t>(at + 480), mixed.begin());
    std::copy(spoken.begin() + static_cast<std::ptrdiff_t>(at),
              spoken.begin() + static_cast<std::ptrdiff_t>(at + 200), mixed.begin() + 480 * 8);
    // WebRTC goes on reporting voice for some frames after speech, so the silence may need several
    // buffers to take effect. The limit of 20 keeps a detector that never lets go from looping
    // forever.
    for (int i = 0; i < 20 && detector->isVoice(); ++i)
        detector->process(Testing::pcmBuffer(mixed));
    EXPECT_FALSE(detector->isVoice());

    // Shorter than one frame: the decision stays.
    detector->process(Testing::pcmBuffer({spoken.begin() + static_cast<std::ptrdiff_t>(at),
                                          spoken.begin() + static_cast<std::ptrdiff_t>(at + 479)}));
    EXPECT_FALSE(detector->isVoice());
}

} // namespace
} // namespace Parlotune::Vad
