/*
 * Builds a voice detector from a settings text and reads the numbers in such settings. create
 * parses the text into a map, chooses the detector by engine and subengine, then passes each pair
 * to its setSetting. Unusable input is logged or replaced by a fallback instead of ending in
 * failure. The two integer readers share readNumber, while readFloat has rules of its own.
 */
#include "parlotune/audio/VoiceActivityDetector.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "parlotune/audio/BufferedVAD.h"
#include "parlotune/audio/VoiceActivityDetectorWebRTC.h"
#include "parlotune/core/Log.h"

namespace Parlotune {

namespace {

// Clamping the find result to the text size handles the last piece like the others, and begin then
// passes the end and stops the loop. "a;;b" gives "a" and "b".
std::vector<std::string> splitSkippingEmpty(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        if (end > begin)
            pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

// "Frame_MS" becomes "framems", the form that setSetting compares with. The cast to unsigned char
// is needed because tolower is undefined for negative values.
std::string normalisedName(const std::string& name)
{
    std::string result;
    for (char c : name) {
        if (c == '_' || c == ' ')
            continue;
        result.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return result;
}

// An unknown name is only logged; the WebRTC detector is built in either case.
std::shared_ptr<Vad::FrameVAD> createFrameDetector(const std::string& subengine, const SoundInfo& soundInfo)
{
    if (subengine != "wrtc")
        logMessage(0, "Unknown subengine type for FrameVAD: \"%s\"", subengine.c_str());
    return std::make_shared<Vad::VoiceActivityDetectorWebRTC>(soundInfo);
}

/// The text from its first non-blank character, as the number readers take it.
std::string_view numberPart(const std::string& value)
{
    std::string_view view(value);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front())) != 0)
        view.remove_prefix(1);
    if (!view.empty() && view.front() == '+')
        view.remove_prefix(1);
    return view;
}

// Text after the number is ignored, so "12abc" reads as 12. Text without a number gives 0 only if
// the range includes 0: with a minimum of 1 it gives the fallback. A minus sign is no number for
// an unsigned type.
template <typename T> T readNumber(const std::string& value, T fallback, T minimum, T maximum)
{
    const std::string_view view = numberPart(value);
    T number{};
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), number);
    (void)end;
    if (error == std::errc::invalid_argument)
        return 0 >= minimum && 0 <= maximum ? T{0} : fallback;
    if (error != std::errc{} || number < minimum || number > maximum)
        return fallback;
    return number;
}

} // namespace

std::map<std::string, std::string> VoiceActivityDetector::parseSettings(const std::string& settings)
{
    std::map<std::string, std::string> result;
    for (const std::string& piece : splitSkippingEmpty(settings, ';')) {
        const std::vector<std::string> tokens = splitSkippingEmpty(piece, '=');
        // A piece with too many parts is logged but still used: "a=b=c" stores b under a. A piece
        // of separators alone is skipped, a lone name gets an empty value, and a repeated name
        // keeps its last value.
        if (tokens.empty() || tokens.size() > 2)
            logMessage(0, "Bad VAD setting: %s", piece.c_str());
        if (tokens.empty())
            continue;
        result[normalisedName(tokens[0])] = tokens.size() > 1 ? tokens[1] : std::string();
    }
    return result;
}

// Without an engine setting the result is a BufferedVAD around a frame detector; "wrtc" gives the
// frame detector alone. Engine values, unlike names, must match exactly. The detector is returned
// without being started.
std::shared_ptr<VoiceActivityDetector> VoiceActivityDetector::create(const std::string& settings,
                                                                     const SoundInfo& soundInfo)
{
    const auto map = parseSettings(settings);
    const auto engine = map.find("engine");
    const auto subengine = map.find("subengine");
    std::shared_ptr<VoiceActivityDetector> detector;
    if (engine != map.end() && engine->second == "wrtc") {
        detector = std::make_shared<Vad::VoiceActivityDetectorWebRTC>(soundInfo);
    } else if (engine == map.end() || engine->second == "buffered") {
        detector = std::make_shared<Vad::BufferedVAD>(
            createFrameDetector(subengine == map.end() ? "wrtc" : subengine->second, soundInfo), soundInfo);
    } else {
        logMessage(0, "Unknown engine name for VoiceActivityDetector: %s", engine->second.c_str());
        detector = std::make_shared<Vad::BufferedVAD>(createFrameDetector("", soundInfo), soundInfo);
    }
    // The map yields settings in name order, not in the order of the text, and includes engine and
    // subengine themselves.
    for (const auto& [name, value] : map) {
        logMessage(2, "%s <%s> : <%s>", "Parlotune::VoiceActivityDetector::create", name.c_str(),
                   value.c_str());
        detector->setSetting(name, value);
    }
    return detector;
}

} // namespace Parlotune

namespace Parlotune::Vad {

int32_t readSigned(const std::string& value, int32_t fallback, int32_t minimum, int32_t maximum)
{
    return readNumber<int32_t>(value, fallback, minimum, maximum);
}

uint32_t readUnsigned(const std::string& value, uint32_t fallback, uint32_t minimum, uint32_t maximum)
{
    return readNumber<uint32_t>(value, fallback, minimum, maximum);
}

float readFloat(const std::string& value, float fallback)
{
    const std::string_view view = numberPart(value);
    float number = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), number);
    (void)end;
    if (error == std::errc::invalid_argument)
        return 0;
    // from_chars accepts "inf" and "nan" as numbers, so they need this separate test.
    if (error != std::errc{} || !std::isfinite(number))
        return fallback;
    return number;
}

} // namespace Parlotune::Vad
