/*
 * Records microphone audio through a threaded PulseAudio main loop and hands it over when the
 * caller asks. start connects a context; its ready callback opens the stream, whose ready callback
 * lets read begin. Those callbacks run on the loop's thread and report the outcome through two
 * atomic flags, while read and stop run on the caller's thread and take the loop's lock. After a
 * failure the loop stays in place, so stop must run before start can connect again.
 */
#include "parlotune/platform/PulseAudioClient.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <string>

namespace Tovrin::Parlotune {

namespace {

constexpr const char* ApplicationName = "Tovrin Search";
constexpr const char* StreamName = "Voice query";
// 48000 / 100 = 480 samples of 2 bytes: 960 bytes.
constexpr uint32_t FragmentBytes = PulseAudioClient::CaptureRate / 100 * 2; // 10 ms

/// Holds the loop's lock for a scope.
class LoopLock
{
public:
    explicit LoopLock(pa_threaded_mainloop* loop)
        : _loop(loop)
    {
        pa_threaded_mainloop_lock(_loop);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(_loop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* _loop;
};

} // namespace

PulseAudioClient::~PulseAudioClient()
{
    stop();
}

void PulseAudioClient::start(const ::Parlotune::SoundInfo& format)
{
    if (_loop != nullptr)
        return;
    if (format.channels != 1 || format.sampleRate != 16000 || format.sampleSize != 2)
        throw CaptureError("Format is not supported");

    _ready = false;
    _failed = false;
    _decimator.reset();
    _loop = pa_threaded_mainloop_new();
    if (_loop == nullptr)
        throw CaptureError("Could not acquire the capturing device");
    _context = pa_context_new(pa_threaded_mainloop_get_api(_loop), ApplicationName);
    if (_context == nullptr) {
        stop();
        throw CaptureError("Could not acquire the capturing device");
    }
    // Set before connecting, so no state change is missed.
    pa_context_set_state_callback(_context, &PulseAudioClient::onContextState, this);
    if (pa_context_connect(_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        // The text is copied before stop releases the context that holds the error.
        const std::string reason = pa_strerror(pa_context_errno(_context));
        stop();
        throw CaptureError("Could not acquire the capturing device: " + reason);
    }
    if (pa_threaded_mainloop_start(_loop) < 0) {
        stop();
        throw CaptureError("Could not acquire the capturing device");
    }
}

void PulseAudioClient::onContextState(pa_context* context, void* self)
{
    auto* client = static_cast<PulseAudioClient*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        client->openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        client->fail();
        break;
    default:
        break;
    }
}

// Runs on the loop's thread with its lock already held, so it takes no LoopLock.
void PulseAudioClient::openStream()
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, CaptureRate, 1};
    _stream = pa_stream_new(_context, StreamName, &spec, nullptr);
    if (_stream == nullptr) {
        fail();
        return;
    }
    pa_stream_set_state_callback(_stream, &PulseAudioClient::onStreamState, this);
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<uint32_t>(ServerBufferBytes);
    attributes.fragsize = FragmentBytes;
    // -1 leaves the value to the server; these three concern playback only.
    attributes.tlength = static_cast<uint32_t>(-1);
    attributes.prebuf = static_cast<uint32_t>(-1);
    attributes.minreq = static_cast<uint32_t>(-1);
    if (pa_stream_connect_record(_stream, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY) < 0)
        fail();
}

void PulseAudioClient::onStreamState(pa_stream* stream, void* self)
{
    auto* client = static_cast<PulseAudioClient*>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        client->_ready = true;
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        client->fail();
        break;
    default:
        break;
    }
}

// Only sets flags: this runs inside a library callback, where the loop cannot be stopped and no
// exception may pass through C code. The next read turns the flag into a CaptureError.
void PulseAudioClient::fail()
{
    _ready = false;
    _failed = true;
}

std::size_t PulseAudioClient::read(std::vector<uint8_t>& bytes)
{
    bytes.clear();
    if (_failed)
        throw CaptureError("The microphone could not be opened or was lost");
    if (_loop == nullptr || !_ready)
        return 0;

    const LoopLock lock(_loop);
    // Drains what the server has buffered, fragment by fragment. A 960-byte fragment holds 480
    // samples, of which every third, 160 samples or 320 bytes, is kept.
    while (true) {
        const std::size_t readable = pa_stream_readable_size(_stream);
        if (readable == static_cast<std::size_t>(-1))
            throw CaptureError(pa_strerror(pa_context_errno(_context)));
        if (readable == 0)
            break;
        const void* data = nullptr;
        std::size_t size = 0;
        if (pa_stream_peek(_stream, &data, &size) < 0)
            throw CaptureError(pa_strerror(pa_context_errno(_context)));
        if (size == 0)
            break;
        // A null pointer with a size marks a gap; silence for that length keeps the later audio in
        // its place in time.
        if (data == nullptr)
            _decimator.appendSilence(size, bytes); // a hole in the stream
        else
            _decimator.append(static_cast<const uint8_t*>(data), size, bytes);
        // Until it is dropped, the same fragment would be peeked again.
        if (pa_stream_drop(_stream) < 0)
            throw CaptureError(pa_strerror(pa_context_errno(_context)));
    }
    return bytes.size();
}

void PulseAudioClient::stop() noexcept
{
    if (_loop == nullptr)
        return;
    {
        // The scope ends before the loop is stopped: stopping waits for the loop's thread, which
        // needs this lock to finish.
        const LoopLock lock(_loop);
        if (_stream != nullptr) {
            // Detached first, so that disconnecting does not report TERMINATED to fail().
            pa_stream_set_state_callback(_stream, nullptr, nullptr);
            pa_stream_disconnect(_stream);
            pa_stream_unref(_stream);
            _stream = nullptr;
        }
        if (_context != nullptr) {
            pa_context_set_state_callback(_context, nullptr, nullptr);
            pa_context_disconnect(_context);
            pa_context_unref(_context);
            _context = nullptr;
        }
    }
    pa_threaded_mainloop_stop(_loop);
    pa_threaded_mainloop_free(_loop);
    _loop = nullptr;
    // Cleared once the loop's thread has ended, so no callback can set them again.
    _ready = false;
    _failed = false;
}

} // namespace Tovrin::Parlotune
