# Every library the project uses, found once for all targets.

find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core Gui Network DBus Qml Quick QuickControls2 Test Multimedia Positioning Svg LinguistTools)
qt_standard_project_setup()
find_package(QCoro6 REQUIRED COMPONENTS Core Network Qml Quick)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(ZXing REQUIRED)
find_package(Protobuf REQUIRED)
find_package(tinyxml2 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Speex REQUIRED IMPORTED_TARGET speex)
pkg_check_modules(Ogg REQUIRED IMPORTED_TARGET ogg)
pkg_check_modules(WebRtcAudio REQUIRED IMPORTED_TARGET webrtc-audio-processing)
# The library exports its voice detector without a header; our declarations must link against it.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_LIBRARIES PkgConfig::WebRtcAudio)
check_cxx_source_compiles([[
#include "${PROJECT_SOURCE_DIR}/src/parlotune/audio/WebRtcVad.h"
int main()
{
    WebRtcVadInst* handle = WebRtcVad_Create();
    const int16_t frame[160] = {};
    const int result = WebRtcVad_Init(handle) + WebRtcVad_set_mode(handle, 2) +
                       WebRtcVad_Process(handle, 16000, frame, sizeof frame / sizeof frame[0]);
    WebRtcVad_Free(handle);
    return result;
}
]] TOVRIN_WEBRTC_VAD_LINKS)
unset(CMAKE_REQUIRED_LIBRARIES)
if(NOT TOVRIN_WEBRTC_VAD_LINKS)
    message(FATAL_ERROR "webrtc-audio-processing does not export the voice detector functions")
endif()
pkg_check_modules(Pulse REQUIRED IMPORTED_TARGET libpulse)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Fontconfig REQUIRED IMPORTED_TARGET fontconfig)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)
