/*
 * Converts JSON tokens into typed values and writes such values back as JSON. Scalars are
 * converted as soon as their token arrives, while an object or array pushes a frame onto the
 * reader, and the frame's callbacks then supply the slot that the next value is read into. Records
 * find those slots through their member table, free-form documents create them on demand. Bad
 * input ends in reader.Fail, directly or through Mismatch, and the code after such calls relies on
 * their not returning. The frame's index is shared between slot lookup and the path callbacks.
 */
#include "base/Serialization/JsonMapping.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include <QTimeZone>

namespace Tovrin::Serialization::Detail {
namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text gives an empty view, which the number readers refuse with their own empty() test.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The target here is the record's RecordInfo, not a record: RecordKey passes it in the slot for
// "$type" so that the name can be compared with the expected one.
void CheckTypeName(void* target, const JsonToken& token, JsonReader& reader)
{
    const auto& info = *static_cast<const RecordInfo*>(target);
    if (token.kind != JsonToken::Kind::String)
        Mismatch(reader, "a type name", token);
    // The comparison is case-sensitive, and a record without a type name refuses any "$type".
    if (info.typeName.empty() || info.typeName != token.text)
        reader.Fail("the type \"" + std::string(token.text) + "\" is not allowed here");
}
constexpr JsonTypeOps TypeNameCheck{&CheckTypeName, [](void*) {}};

/// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view text, std::size_t& pos, std::size_t count, int& value)
{
    if (pos + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    // The position moves only after all digits have matched; on failure it stays put, though value
    // may already hold some of the digits.
    pos += count;
    return true;
}

// Steps over the character only when it is there, so a failed call can also serve as the test for
// an optional part.
bool Expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// Takes a date, alone or followed by hours and minutes, with optional seconds and fraction, and
// then an optional zone. The whole text must be used up, otherwise the result is empty.
std::optional<QDateTime> ParseIso(std::string_view text)
{
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    if (!Digits(text, pos, 4, year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, day))
        return std::nullopt;
    if (pos < text.size()) {
        if (!Expect(text, pos, 'T') && !Expect(text, pos, ' '))
            return std::nullopt;
        if (!Digits(text, pos, 2, hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minute))
            return std::nullopt;
        if (Expect(text, pos, ':')) {
            if (!Digits(text, pos, 2, second))
                return std::nullopt;
            if (Expect(text, pos, '.')) {
                // The weight falls from 100 to 10 to 1 and then to 0, so digits after the third
                // are accepted but cut off, not rounded: .1239 gives 100 + 20 + 3 + 0 = 123 ms.
                int scale = 100;
                std::size_t digits = 0;
                for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits) {
                    millisecond += (text[pos] - '0') * scale;
                    scale /= 10;
                }
                if (digits == 0)
                    return std::nullopt;
            }
        }
    }
    // Digits checks only the shape, so the calendar and clock limits are tested here; 2023-02-30
    // has the right shape and is refused. A date without a time keeps the zeros and means
    // midnight.
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, millisecond);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Without a zone the text is taken as local time, matching the writer, which adds no suffix to
    // local times. Past this return at least one character is left, so text[pos] below is in
    // range.
    if (pos == text.size())
        return QDateTime(date, time, Qt::LocalTime);
    if (Expect(text, pos, 'Z'))
        return pos == text.size() ? std::optional(QDateTime(date, time, Qt::UTC)) : std::nullopt;
    const char sign = text[pos++];
    int offsetHours = 0, offsetMinutes = 0;
    if ((sign != '+' && sign != '-') || !Digits(text, pos, 2, offsetHours))
        return std::nullopt;
    // The colon and the minutes are optional: +02, +0200 and +02:00 mean the same. A colon with
    // nothing after it enters the branch and fails in Digits.
    if (Expect(text, pos, ':') || (pos < text.size()))
        if (!Digits(text, pos, 2, offsetMinutes))
            return std::nullopt;
    if (pos != text.size() || offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    // The sign applies to hours and minutes together: -03:30 gives -(10800 + 1800) = -12600
    // seconds.
    const int offset = (sign == '-' ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

} // namespace

// Folds ASCII letters only and compares byte by byte, so other letters in UTF-8 must match
// exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

void Mismatch(const JsonReader& reader, const char* expected, const JsonToken& token)
{
    reader.Fail(std::string("expected ") + expected + ", found " + token.KindName());
}

// Chooses where the value after a key goes: to the matching member, to the type-name check, or,
// for an unknown key, to an empty slot.
JsonSlot RecordKey(JsonFrame& frame, std::string& key, JsonReader&)
{
    const auto& info = *static_cast<const RecordInfo*>(frame.info);
    const std::size_t index = info.Find(key, frame.index);
    if (index == RecordInfo::NotFound) {
        // Tested only after the table lookup, so a member that is itself called "$type" would win.
        // The const_cast merely fits the slot's void pointer; CheckTypeName reads the info as
        // const.
        if (key == "$type")
            return {&TypeNameCheck, const_cast<RecordInfo*>(&info), false};
        return {};
    }
    // Stored one too high on purpose. After a match at 2 the index is 3, which is the hint for the
    // next lookup, while RecordPath subtracts one to name member 2; zero means no member has
    // matched yet.
    frame.index = index + 1;
    const MemberInfo& member = *info.members[index];
    return {member.ops, member.Address(frame.target), member.safe};
}

void RecordPath(const JsonFrame& frame, std::string& path)
{
    if (frame.index == 0)
        return;
    path += '.';
    path += static_cast<const RecordInfo*>(frame.info)->members[frame.index - 1]->name;
}

// The index counts the elements begun so far, so while the third one is being read it is 3 and the
// path gets [2].
void IndexPath(const JsonFrame& frame, std::string& path)
{
    if (frame.index == 0)
        return;
    path += '[';
    path += std::to_string(frame.index - 1);
    path += ']';
}

void EndNothing(JsonFrame&, JsonReader&)
{}
void NoPath(const JsonFrame&, std::string&)
{}

// The subscript creates a missing member, and a repeated key gets the address of the existing one
// again.
JsonSlot DocumentKey(JsonFrame& frame, std::string& key, JsonReader&)
{
    auto& document = *static_cast<Json*>(frame.target);
    return {&TypeOpsFor<Json>, &document[key], false};
}

JsonSlot DocumentElement(JsonFrame& frame, JsonReader&)
{
    auto& document = *static_cast<Json*>(frame.target);
    // A null placeholder gives the element an address to be read into. The next push_back may move
    // the array's elements, so the pointer is good only until then.
    document.push_back(nullptr);
    frame.index = document.size();
    return {&TypeOpsFor<Json>, &document.back(), false};
}

void LoadedEnd(JsonFrame& frame, JsonReader&)
{
    // StartLoading put the LoadedValue itself into the frame's info, which is how the end of the
    // outermost container finds it.
    static_cast<LoadedValue*>(const_cast<void*>(frame.info))->Complete();
}

void ReadDocument(Json& value, const JsonToken& token, JsonReader& reader)
{
    switch (token.kind) {
    case JsonToken::Kind::Null:
        value = nullptr;
        break;
    case JsonToken::Kind::Boolean:
        value = token.boolean;
        break;
    case JsonToken::Kind::Integer:
        value = token.integer;
        break;
    case JsonToken::Kind::Unsigned:
        value = token.unsignedInteger;
        break;
    case JsonToken::Kind::Float:
        value = token.floating;
        break;
    case JsonToken::Kind::String:
        // Moves the text out of the token, so the token's string must not be used after this.
        value = std::move(*token.string);
        break;
    case JsonToken::Kind::Object:
        value = Json::object();
        // The container starts empty and is filled by later tokens through this address, so the
        // value must stay where it is until the frame ends.
        reader.Push(DocumentObject, &value, nullptr);
        break;
    case JsonToken::Kind::Array:
        value = Json::array();
        reader.Push(DocumentArray, &value, nullptr);
        break;
    }
}

// Reads a value into a document of its own and calls Complete once that document is whole:
// immediately for a scalar, from LoadedEnd for an object or array.
void StartLoading(std::unique_ptr<LoadedValue> loaded, const JsonToken& token, JsonReader& reader)
{
    const bool isObject = token.kind == JsonToken::Kind::Object;
    if (!isObject && token.kind != JsonToken::Kind::Array) {
        ReadDocument(loaded->document, token, reader);
        loaded->Complete();
        return;
    }
    loaded->document = isObject ? Json::object() : Json::array();
    // The container is filled after this function has returned, so ownership passes to the reader;
    // the raw pointer serves both as the frame's target and as its info.
    auto* raw = reader.Keep(std::shared_ptr<LoadedValue>(std::move(loaded)));
    reader.Push(isObject ? LoadedObject : LoadedArray, &raw->document, raw);
}

// Accepts integers, floats without a fraction and numeric text; null gives 0 without a range
// check. The unsigned comparison below needs max to be non-negative.
std::int64_t ReadSigned(const JsonToken& token, JsonReader& reader, std::int64_t min, std::int64_t max)
{
    std::int64_t value = 0;
    switch (token.kind) {
    case JsonToken::Kind::Null:
        return 0;
    case JsonToken::Kind::Integer:
        value = token.integer;
        break;
    case JsonToken::Kind::Unsigned:
        // Compared as unsigned, because converting first could turn a large number into a negative
        // one that passes the test against max.
        if (token.unsignedInteger > std::uint64_t(max))
            reader.Fail("the number is out of range");
        return std::int64_t(token.unsignedInteger);
    case JsonToken::Kind::Float:
        if (std::trunc(token.floating) != token.floating || token.floating < double(min) ||
            token.floating > double(max))
            reader.Fail("expected an integer, found " + std::string(token.text));
        return std::int64_t(token.floating);
    case JsonToken::Kind::String: {
        const auto text = Trimmed(token.text);
        // from_chars understands a minus but no plus, so a leading plus is stepped over by hand.
        const auto* begin = text.data() + (text.starts_with('+') ? 1 : 0);
        const auto result = std::from_chars(begin, text.data() + text.size(), value);
        // The parse must also reach the end of the text, since from_chars stops quietly at the
        // first foreign character: "12a" would otherwise count as 12.
        if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
            reader.Fail("expected an integer, found \"" + std::string(token.text) + "\"");
        break;
    }
    default:
        Mismatch(reader, "an integer", token);
    }
    // Reached by integer tokens and by text; the other kinds have returned or failed above.
    if (value < min || value > max)
        reader.Fail("the number is out of range");
    return value;
}

// Unsigned tokens and text are handled here because they may exceed the signed 64-bit range; what
// remains goes through ReadSigned.
std::uint64_t ReadUnsigned(const JsonToken& token, JsonReader& reader, std::uint64_t max)
{
    if (token.kind == JsonToken::Kind::Unsigned) {
        if (token.unsignedInteger > max)
            reader.Fail("the number is out of range");
        return token.unsignedInteger;
    }
    if (token.kind == JsonToken::Kind::String) {
        const auto text = Trimmed(token.text);
        std::uint64_t value = 0;
        // For an unsigned target from_chars takes no sign, so "-1" fails here instead of wrapping
        // around.
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size() ||
            value > max)
            reader.Fail("expected an unsigned integer, found \"" + std::string(token.text) + "\"");
        return value;
    }
    // The lower limit of 0 makes a negative number fail inside ReadSigned, so the casts below
    // cannot wrap. Null comes back as 0.
    const std::int64_t value = ReadSigned(token, reader, 0, std::numeric_limits<std::int64_t>::max());
    if (std::uint64_t(value) > max)
        reader.Fail("the number is out of range");
    return std::uint64_t(value);
}

double ReadDouble(const JsonToken& token, JsonReader& reader)
{
    switch (token.kind) {
    case JsonToken::Kind::Null:
        return 0;
    case JsonToken::Kind::Integer:
        // A double holds integers exactly up to 2^53; larger ones may be rounded.
        return double(token.integer);
    case JsonToken::Kind::Unsigned:
        return double(token.unsignedInteger);
    case JsonToken::Kind::Float:
        return token.floating;
    case JsonToken::Kind::String: {
        const auto text = Trimmed(token.text);
        double value = 0;
        // from_chars ignores the locale, so the decimal separator is a dot whatever the user's
        // settings are.
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
            reader.Fail("expected a number, found \"" + std::string(token.text) + "\"");
        return value;
    }
    default:
        Mismatch(reader, "a number", token);
    }
}

// Reads [-][days.]hh:mm:ss[.fraction] into ticks, ten million to the second, that is 100 ns each.
// Null gives 0.
std::int64_t ReadTicks(const JsonToken& token, JsonReader& reader)
{
    if (token.kind == JsonToken::Kind::Null)
        return 0;
    if (token.kind != JsonToken::Kind::String)
        Mismatch(reader, "a time span", token);
    std::string_view text = Trimmed(token.text);
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    std::int64_t days = 0;
    int hours = 0, minutes = 0, seconds = 0;
    std::int64_t fraction = 0;
    std::size_t pos = 0;
    const auto dot = text.find('.');
    const auto colon = text.find(':');
    // A dot means days only when it comes before the first colon; after it, it starts the
    // fraction. In 1.02:03:04.5 the first dot therefore ends the day count.
    if (dot != std::string_view::npos && dot < colon) {
        // The end is given: the digits before the dot.
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
        const auto result = std::from_chars(text.data(), text.data() + dot, days);
        if (result.ptr != text.data() + dot)
            reader.Fail("expected a time span, found \"" + std::string(token.text) + "\"");
        pos = dot + 1;
    }
    bool valid = Digits(text, pos, 2, hours) && Expect(text, pos, ':') && Digits(text, pos, 2, minutes) &&
                 Expect(text, pos, ':') && Digits(text, pos, 2, seconds);
    if (valid && Expect(text, pos, '.')) {
        std::size_t digits = 0;
        // Seven digits are the resolution of a tick. An eighth is left unread, and the end-of-text
        // check below then refuses the whole text.
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7; ++pos, ++digits)
            fraction = fraction * 10 + (text[pos] - '0');
        // Pads on the right so that the digits keep their weight: .5 becomes 5000000 ticks, not 5.
        for (; digits < 7; ++digits)
            fraction *= 10;
    }
    if (!valid || pos != text.size() || hours > 23 || minutes > 59 || seconds > 59)
        reader.Fail("expected a time span, found \"" + std::string(token.text) + "\"");
    // For 1.02:03:04.5 this is ((1 * 24 + 2) * 60 + 3) * 60 + 4 = 93784 seconds, hence
    // 937840000000 + 5000000 = 937845000000 ticks.
    const std::int64_t ticks = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 10'000'000 + fraction;
    return negative ? -ticks : ticks;
}

void WriteTicks(std::int64_t ticks, JsonWriter& writer)
{
    const bool negative = ticks < 0;
    // Negated as unsigned, because the smallest signed value has no positive counterpart and plain
    // negation would overflow.
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(ticks) : std::uint64_t(ticks);
    const std::uint64_t fraction = magnitude % 10'000'000;
    // Undoes the sum in ReadTicks from the small end: 93784 seconds leave 4 s, 1563 minutes leave
    // 3 min, and 26 hours leave 2 h and 1 day.
    std::uint64_t rest = magnitude / 10'000'000;
    const unsigned seconds = unsigned(rest % 60);
    rest /= 60;
    const unsigned minutes = unsigned(rest % 60);
    rest /= 60;
    const unsigned hours = unsigned(rest % 24);
    const std::uint64_t days = rest / 24;
    std::array<char, 64> buffer{};
    int length = 0;
    if (days > 0)
        length = std::snprintf(buffer.data(), buffer.size(), "%s%llu.%02u:%02u:%02u", negative ? "-" : "",
                               static_cast<unsigned long long>(days), hours, minutes, seconds);
    else
        length = std::snprintf(buffer.data(), buffer.size(), "%s%02u:%02u:%02u", negative ? "-" : "", hours,
                               minutes, seconds);
    std::string text(buffer.data(), std::size_t(length));
    // The fraction is left out when zero and otherwise has seven digits. The leading zeros matter:
    // 5 ticks are .0000005.
    if (fraction != 0) {
        std::snprintf(buffer.data(), buffer.size(), ".%07llu", static_cast<unsigned long long>(fraction));
        text += buffer.data();
    }
    writer.String(std::string_view(text));
}

} // namespace Tovrin::Serialization::Detail

namespace Tovrin::Serialization {

std::size_t RecordInfo::Find(std::string_view key, std::size_t hint) const
{
    // Members mostly arrive in table order, so the one after the last match is tried first.
    if (hint < members.size() && members[hint]->name == key)
        return hint;
    // The exact pass covers the whole table before case is ignored, so members that differ only in
    // case are still told apart when the key is spelled exactly.
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i]->name == key)
            return i;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (Detail::EqualsIgnoringCase(members[i]->name, key))
            return i;
    return NotFound;
}

void RecordInfo::Write(const void* record, JsonWriter& writer, std::string_view typeName) const
{
    writer.BeginObject();
    if (!typeName.empty()) {
        writer.Key("$type");
        writer.String(typeName);
    }
    // The flag lives in the writer and is shared by nested records, so the caller's setting is
    // saved here and put back after the last member. Without that, the rest of an enclosing list
    // would be written with this record's last setting.
    const bool outer = writer.enumsByName;
    for (const auto& member : members) {
        writer.Key(member->name);
        // Set anew for each member, since the previous one may have asked for the other form.
        writer.enumsByName = member->enumsByName;
        member->write(member->Address(record), writer);
    }
    writer.enumsByName = outer;
    writer.EndObject();
}

// Null is false, an integer is true unless zero, and text must be "true" or "false" in any case,
// without surrounding blanks. Floats, objects and arrays end in the mismatch.
void JsonCodec<bool>::Read(bool& value, const JsonToken& token, JsonReader& reader)
{
    switch (token.kind) {
    case JsonToken::Kind::Null:
        value = false;
        return;
    case JsonToken::Kind::Boolean:
        value = token.boolean;
        return;
    case JsonToken::Kind::Integer:
        value = token.integer != 0;
        return;
    case JsonToken::Kind::Unsigned:
        value = token.unsignedInteger != 0;
        return;
    case JsonToken::Kind::String:
        if (Detail::EqualsIgnoringCase(token.text, "true")) {
            value = true;
            return;
        }
        if (Detail::EqualsIgnoringCase(token.text, "false")) {
            value = false;
            return;
        }
        break;
    default:
        break;
    }
    Detail::Mismatch(reader, "a boolean", token);
}

void JsonCodec<QString>::Read(QString& value, const JsonToken& token, JsonReader& reader)
{
    switch (token.kind) {
    case JsonToken::Kind::Null:
        value = QString();
        return;
    case JsonToken::Kind::String:
        value = QString::fromUtf8(token.text.data(), qsizetype(token.text.size()));
        // Write turns a null QString into JSON null, so an empty text must come out as non-null or
        // it would change its meaning on the way back.
        if (value.isNull())
            value = QStringLiteral(""); // present but empty
        return;
    case JsonToken::Kind::Boolean:
        value = token.boolean ? QStringLiteral("true") : QStringLiteral("false");
        return;
    case JsonToken::Kind::Integer:
        value = QString::number(token.integer);
        return;
    case JsonToken::Kind::Unsigned:
        value = QString::number(token.unsignedInteger);
        return;
    case JsonToken::Kind::Float:
        // Copies the token's text instead of formatting the double, so the digits are not
        // rewritten.
        value = QString::fromLatin1(token.text.data(), qsizetype(token.text.size()));
        return;
    default:
        Detail::Mismatch(reader, "a string", token);
    }
}

void JsonCodec<QString>::Write(const QString& value, JsonWriter& writer)
{
    if (value.isNull())
        writer.Null();
    else
        writer.String(value);
}

void JsonCodec<std::string>::Read(std::string& value, const JsonToken& token, JsonReader& reader)
{
    // A std::string has no null state, so null and "" both end up empty.
    if (token.kind == JsonToken::Kind::Null) {
        value.clear();
        return;
    }
    QString text;
    // Borrows the QString rules, so booleans and numbers are accepted as text here too.
    JsonCodec<QString>::Read(text, token, reader);
    value = text.toStdString();
}

void JsonCodec<Globalization::Decimal>::Read(Globalization::Decimal& value, const JsonToken& token,
                                             JsonReader& reader)
{
    using Globalization::Decimal;
    // An OverflowException from the Decimal calls below is turned into a reader failure, so a
    // number that is too large is reported like other bad input.
    try {
        switch (token.kind) {
        case JsonToken::Kind::Null:
            value = Decimal();
            return;
        case JsonToken::Kind::Integer:
            value = Decimal(token.integer);
            return;
        case JsonToken::Kind::Unsigned:
            value = Decimal(token.unsignedInteger);
            return;
        case JsonToken::Kind::Float:
            // The number's own text, so that no digit passes through a double.
            value = Decimal::Parse(token.text);
            return;
        case JsonToken::Kind::String:
            if (auto parsed =
                    Decimal::TryParse(QString::fromUtf8(token.text.data(), qsizetype(token.text.size())),
                                      Globalization::NumberStyles::Any)) {
                value = *std::move(parsed);
                return;
            }
            reader.Fail("expected a decimal number, found \"" + std::string(token.text) + "\"");
        default:
            Detail::Mismatch(reader, "a decimal number", token);
        }
    } catch (const Globalization::OverflowException& error) {
        reader.Fail(error.what());
    }
}

void JsonCodec<Globalization::Decimal>::Write(const Globalization::Decimal& value, JsonWriter& writer)
{
    // Hands over the decimal's own text, so that writing does not go through a double either.
    writer.NumberText(value.ToString());
}

void JsonCodec<QDateTime>::Read(QDateTime& value, const JsonToken& token, JsonReader& reader)
{
    if (token.kind == JsonToken::Kind::Null) {
        // A default QDateTime is invalid, and Write turns an invalid one back into null.
        value = QDateTime();
        return;
    }
    if (token.kind != JsonToken::Kind::String)
        Detail::Mismatch(reader, "a date and time", token);
    auto parsed = Detail::ParseIso(Detail::Trimmed(token.text));
    if (!parsed)
        reader.Fail("expected a date and time, found \"" + std::string(token.text) + "\"");
    value = *std::move(parsed);
}

void JsonCodec<QDateTime>::Write(const QDateTime& value, JsonWriter& writer)
{
    if (!value.isValid()) {
        writer.Null();
        return;
    }
    const QDate date = value.date();
    const QTime time = value.time();
    std::array<char, 48> buffer{};
    int length = std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d", date.year(),
                               date.month(), date.day(), time.hour(), time.minute(), time.second());
    std::string text(buffer.data(), std::size_t(length));
    // Whole seconds get no fraction; otherwise trailing zeros go, so 120 ms becomes .120 and then
    // .12.
    if (const int ms = time.msec(); ms != 0) {
        std::snprintf(buffer.data(), buffer.size(), ".%03d", ms);
        std::string fraction = buffer.data();
        // Stops before the dot, because a non-zero ms has at least one digit other than 0.
        while (fraction.back() == '0')
            fraction.pop_back();
        text += fraction;
    }
    // The suffix mirrors ParseIso: Z for UTC, nothing for local time, and an offset for the rest.
    // A named time zone is thus reduced to its offset at that moment.
    switch (value.timeSpec()) {
    case Qt::UTC:
        text += 'Z';
        break;
    case Qt::LocalTime:
        break;
    default: {
        const int offset = value.offsetFromUtc();
        // The sign is taken from the offset itself and the magnitude is split in whole minutes:
        // -12600 gives 210, written as -03:30.
        const int magnitude = std::abs(offset) / 60;
        std::snprintf(buffer.data(), buffer.size(), "%c%02d:%02d", offset < 0 ? '-' : '+', magnitude / 60,
                      magnitude % 60);
        text += buffer.data();
    }
    }
    writer.String(std::string_view(text));
}

} // namespace Tovrin::Serialization
