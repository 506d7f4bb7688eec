#include "parlotune/audio/MTSoundEncoder.h"

#include <gtest/gtest.h>
#include <thread>

#include "AudioTestSupport.h"
#include "parlotune/audio/OggSpeexEncoder.h"

namespace Parlotune::Platform {
namespace {

using Encoder = MTSoundEncoder;

/// Records what the worker reports; a gate can hold the worker inside its first report.
class WorkerEvents final : public SoundEncoder::SoundEncoderListener
{
public:
    struct Report
    {
        SoundBufferPtr captured;
        SoundBufferPtr encoded;
        std::thread::id thread;
    };

    void handleEncodedBuffer(const Encoder&, const SoundBufferPtr& captured,
                             const SoundBufferPtr& encoded) override
    {
        condition.update([&] { reports.push_back({captured, encoded, std::this_thread::get_id()}); });
        condition.waitUntil([&] { return !holdFirst || reports.size() > 1 || released; });
    }
    void onSoundEncoderStopped(const Encoder&) override
    {
        condition.update([&] {
            ++stops;
            reportsAtStop = reports.size();
        });
    }
    void onSoundEncoderError(const Encoder&) override
    {
        condition.update([&] { ++errors; });
    }

    void waitForStop()
    {
        condition.waitUntil([&] { return stops > 0; });
    }

    Testing::Condition condition;
    std::vector<Report> reports;
    std::size_t reportsAtStop = 0;
    int stops = 0;
    int errors = 0;
    bool holdFirst = false;
    bool released = false;
};

class MTSoundEncoderTest : public Testing::WithThreadFactory
{
protected:
    std::shared_ptr<Encoder> makeEncoder(int32_t sampleRate = 16000)
    {
        return std::make_shared<Encoder>(events, Testing::pcmInfo(sampleRate), 3);
    }
    static SoundBufferPtr capture(std::size_t samples)
    {
        return Testing::pcmBuffer(Testing::sine(440, samples, 8000));
    }

    std::shared_ptr<WorkerEvents> events = std::make_shared<WorkerEvents>();
};

TEST_F(MTSoundEncoderTest, QueuedBuffersAreEncodedInOrderThenTheEndMarkerThenStopped)
{
    auto encoder = makeEncoder();
    encoder->initialize();
    const std::vector<SoundBufferPtr> buffers = {capture(3200), capture(640), capture(100)};
    for (const auto& buffer : buffers)
        encoder->encode(buffer); // queued before the worker exists
    encoder->encode(nullptr);
    encoder->encode(capture(3200)); // after the marker: never encoded
    encoder->start();
    events->waitForStop();
    encoder->stop();

    const std::lock_guard lock(events->condition.mutex());
    ASSERT_EQ(4U, events->reports.size());
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        EXPECT_EQ(buffers[i], events->reports[i].captured);
        ASSERT_NE(nullptr, events->reports[i].encoded);
        EXPECT_NE(std::this_thread::get_id(), events->reports[i].thread);
    }
    EXPECT_FALSE(events->reports[0].encoded->data.empty());
    EXPECT_TRUE(events->reports[2].encoded->data.empty()); // 100 samples complete no frame
    EXPECT_EQ(nullptr, events->reports[3].captured);
    EXPECT_EQ(nullptr, events->reports[3].encoded);
    EXPECT_EQ(1, events->stops);
    EXPECT_EQ(4U, events->reportsAtStop);
    EXPECT_EQ(0, events->errors);
}

TEST_F(MTSoundEncoderTest, StopDropsWhatIsStillQueued)
{
    events->holdFirst = true;
    auto encoder = makeEncoder();
    encoder->initialize();
    encoder->start();
    encoder->encode(capture(3200));
    events->condition.waitUntil([&] { return events->reports.size() == 1; });
    encoder->encode(capture(3200));
    encoder->encode(nullptr);
    EXPECT_FALSE(encoder->isQueueEmpty());
    encoder->stop();
    events->condition.update([&] { events->released = true; });
    events->waitForStop();

    const std::lock_guard lock(events->condition.mutex());
    EXPECT_EQ(1U, events->reports.size());
    EXPECT_EQ(1, events->stops);
}

TEST_F(MTSoundEncoderTest, StopBeforeStartEndsTheWorkerAtOnce)
{
    auto encoder = makeEncoder();
    encoder->initialize();
    encoder->encode(capture(3200));
    encoder->stop();
    encoder->start();
    events->waitForStop();
    const std::lock_guard lock(events->condition.mutex());
    EXPECT_TRUE(events->reports.empty());
}

TEST_F(MTSoundEncoderTest, UninitializedEncoderReportsAnErrorPerBufferAndGoesOn)
{
    auto encoder = makeEncoder(44100);
    encoder->initialize();
    encoder->start();
    encoder->encode(capture(3200));
    encoder->encode(capture(3200));
    encoder->encode(nullptr);
    events->waitForStop();
    const std::lock_guard lock(events->condition.mutex());
    EXPECT_EQ(3, events->errors); // initialize, then each buffer
    ASSERT_EQ(1U, events->reports.size());
    EXPECT_EQ(nullptr, events->reports[0].captured);
}

TEST_F(MTSoundEncoderTest, WorkerKeepsADroppedEncoderAliveUntilItEnds)
{
    events->holdFirst = true;
    std::weak_ptr<Encoder> watched;
    {
        auto encoder = makeEncoder();
        watched = encoder;
        encoder->initialize();
        encoder->start();
        encoder->encode(capture(3200));
        encoder->encode(nullptr);
    }
    events->condition.waitUntil([&] { return events->reports.size() == 1; });
    EXPECT_FALSE(watched.expired());
    events->condition.update([&] { events->released = true; });
    events->waitForStop();
    // The worker's function has returned its reference once the thread ends; the thread was
    // detached, so wait for the reference rather than for the thread.
    while (!watched.expired())
        std::this_thread::yield();
    const std::lock_guard lock(events->condition.mutex());
    EXPECT_EQ(2U, events->reports.size());
}

} // namespace
} // namespace Parlotune::Platform
