/*
 * Turns arbitrary bytes into text that suits a URL query or a log line. Both encoders walk the
 * input byte by byte and share one hexadecimal writer; buildUrl runs names and values through
 * urlEncode and adds the separators itself, so a "&" inside a value arrives as %26.
 */
#include "parlotune/core/TextUtils.h"

#include <cstring>

namespace Parlotune {

namespace {

constexpr char Digits[] = "0123456789ABCDEF";

bool keepsItsForm(unsigned char c)
{
    // A zero byte would match here, because strchr also finds the terminator; urlEncode stops
    // before passing one.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("-_.!~*'()", c) != nullptr;
}

void appendHex(std::string& out, unsigned char c)
{
    out += Digits[c >> 4];
    out += Digits[c & 0x0f];
}

} // namespace

std::string urlEncode(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // Unsigned, so that bytes from 0x80 up give digit indexes 8 to 15 rather than negative
        // ones.
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0)
            break;
        if (c == ' ') {
            out += '+';
        } else if (keepsItsForm(c)) {
            out += ch;
        } else {
            out += '%';
            appendHex(out, c);
        }
    }
    return out;
}

std::string buildUrl(const std::string& url, const std::map<std::string, std::string>& parameters)
{
    if (parameters.empty())
        return url;
    std::string out = url + "?";
    bool first = true;
    for (const auto& [name, value] : parameters) {
        if (!first)
            out += '&';
        first = false;
        out += urlEncode(name);
        out += '=';
        out += urlEncode(value);
    }
    return out;
}

std::string escapeForLog(std::string_view bytes, size_t limit)
{
    std::string out;
    // The limit counts input bytes, so the result can be up to four times longer, plus the dots.
    const size_t shown = std::min(bytes.size(), limit);
    out.reserve(shown);
    for (size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x20 || c > 0x7e || c == '\\' || c == '"') {
            out += "\\x";
            appendHex(out, c);
        } else {
            out += static_cast<char>(c);
        }
    }
    if (bytes.size() > limit)
        out += "...";
    return out;
}

} // namespace Parlotune
