/*
 * Appends JSON text to a caller's string as values, keys and brackets arrive. Each value passes
 * through BeforeValue(), which decides on the comma from _first, a stack with one flag per open
 * object or array, and from _afterKey. Begin and End calls must pair up, because each End call
 * pops a flag, and in an object each value must follow its Key().
 */
#include "base/Serialization/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Tovrin::Serialization {

// For {"a":1,"b":2}, the key "a" clears the first flag, the value 1 only consumes _afterKey, and
// the key "b" writes the comma. At the top level _first is empty, so no comma is written.
void JsonWriter::BeforeValue()
{
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (!_first.empty()) {
        if (!_first.back())
            _out += ',';
        _first.back() = false;
    }
}

void JsonWriter::Null()
{
    BeforeValue();
    _out += "null";
}

void JsonWriter::Boolean(bool value)
{
    BeforeValue();
    _out += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value)
{
    BeforeValue();
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    _out.append(buffer.data(), result.ptr);
}

void JsonWriter::Unsigned(std::uint64_t value)
{
    BeforeValue();
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    _out.append(buffer.data(), result.ptr);
}

void JsonWriter::Double(double value)
{
    if (!std::isfinite(value)) {
        // Null() calls BeforeValue() itself, so this must come before the call below, or a second
        // comma could appear.
        Null();
        return;
    }
    BeforeValue();
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const std::string_view text(buffer.data(), std::size_t(result.ptr - buffer.data()));
    _out += text;
    if (text.find_first_of(".eEn") == std::string_view::npos)
        _out += ".0"; // stays a floating-point number when read back
}

void JsonWriter::NumberText(std::string_view text)
{
    BeforeValue();
    _out += text;
}

void JsonWriter::String(std::string_view utf8)
{
    BeforeValue();
    static constexpr char Hex[] = "0123456789abcdef";
    _out += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"':
            _out += "\\\"";
            break;
        case '\\':
            _out += "\\\\";
            break;
        case '\b':
            _out += "\\b";
            break;
        case '\f':
            _out += "\\f";
            break;
        case '\n':
            _out += "\\n";
            break;
        case '\r':
            _out += "\\r";
            break;
        case '\t':
            _out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                _out += "\\u00";
                _out += Hex[(c >> 4) & 0xF];
                _out += Hex[c & 0xF];
            } else {
                _out += c;
            }
        }
    }
    _out += '"';
}

void JsonWriter::String(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    String(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void JsonWriter::BeginObject()
{
    // Counts the object in its parent before its own flag goes on the stack.
    BeforeValue();
    _out += '{';
    _first.push_back(true);
}

void JsonWriter::Key(std::string_view name)
{
    String(name);
    _out += ':';
    _afterKey = true;
}

void JsonWriter::EndObject()
{
    _out += '}';
    _first.pop_back();
}

void JsonWriter::BeginArray()
{
    BeforeValue();
    _out += '[';
    _first.push_back(true);
}

void JsonWriter::EndArray()
{
    _out += ']';
    _first.pop_back();
}

} // namespace Tovrin::Serialization
