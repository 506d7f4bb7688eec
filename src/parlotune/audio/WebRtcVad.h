#pragma once

// The frame detector of webrtc-audio-processing. The library exports these functions but
// installs no header for them; CMake checks that they link.

#include <cstddef>
#include <cstdint>

extern "C" {

struct WebRtcVadInst;

/// A new detector, or null when it cannot be allocated.
WebRtcVadInst* WebRtcVad_Create();
void WebRtcVad_Free(WebRtcVadInst* handle);
/// 0 on success.
int WebRtcVad_Init(WebRtcVadInst* handle);
/// Mode 0 (least aggressive) to 3; 0 on success.
int WebRtcVad_set_mode(WebRtcVadInst* handle, int mode);
/// 1 voiced, 0 unvoiced, -1 for a rate or frame length it does not take (10, 20 or 30 ms at
/// 8, 16, 32 or 48 kHz).
int WebRtcVad_Process(WebRtcVadInst* handle, int fs, const int16_t* audio_frame, std::size_t frame_length);
}
