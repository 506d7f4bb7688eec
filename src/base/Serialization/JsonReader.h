#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Errors.h"

namespace Tovrin::Serialization {

using Json = nlohmann::ordered_json;

/// JSON that is malformed, nested too deeply, or does not fit the record it is read into.
/// The message names the place, such as "viewports[2].info.requestId".
class JsonReadException : public FormatException
{
public:
    using FormatException::FormatException;
};

/// The first event of one JSON value. For a string, `text` holds its UTF-8 bytes; for a number
/// with a fraction or an exponent (and for integers beyond 64 bits), the number's own text.
struct JsonToken
{
    enum class Kind : std::uint8_t
    {
        Null,
        Boolean,
        Integer,
        Unsigned,
        Float,
        String,
        Object,
        Array,
    };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double floating = 0;
    std::string_view text;
    std::string* string = nullptr; ///< the string itself, which a reader may take

    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float; }
    const char* KindName() const;
};

class JsonReader;

/// How a C++ type takes a JSON value. `read` gets the value's first event; for an object or an
/// array it pushes a frame that takes the rest.
struct JsonTypeOps
{
    void (*read)(void* target, const JsonToken& token, JsonReader& reader);
    void (*reset)(void* target);
};

/// Where the next value goes. No ops: the value is skipped.
struct JsonSlot
{
    const JsonTypeOps* ops = nullptr;
    void* target = nullptr;
    bool safe = false;
};

struct JsonFrame;

/// An open object or array. Objects get `key`, arrays `element`; both get `end`.
struct JsonFrameOps
{
    JsonSlot (*key)(JsonFrame& frame, std::string& key, JsonReader& reader);
    JsonSlot (*element)(JsonFrame& frame, JsonReader& reader);
    void (*end)(JsonFrame& frame, JsonReader& reader);
    /// Appends this frame's part of the path of the current value.
    void (*path)(const JsonFrame& frame, std::string& path);
};

struct JsonFrame
{
    const JsonFrameOps* ops = nullptr;
    void* target = nullptr;
    const void* info = nullptr;
    std::size_t index = 0;
};

/// Maps the events of the JSON parser straight onto C++ values, without a document in between.
/// Open objects and arrays live on a heap stack, so nesting never recurses; deeper nesting than
/// MaxDepth is an error. A failure inside a value read through a safe slot is logged and leaves
/// that value absent; any other failure ends the read with a JsonReadException.
class JsonReader
{
public:
    static constexpr std::size_t MaxDepth = 256;

    explicit JsonReader(JsonSlot root);

    /// Reads one JSON text into the root slot. An empty or blank text reads nothing and returns
    /// false; otherwise returns true.
    bool Parse(std::string_view text);
    /// Reads an already loaded value into the root slot.
    void Replay(const Json& value);

    void Push(const JsonFrameOps& ops, void* target, const void* info);
    /// From here to the end of the object being read, a failure inside it is logged and resets
    /// `slot` instead of ending the read, as for a member read safely; the rest is skipped.
    void MakeObjectSafe(JsonSlot slot);
    JsonFrame& Top() { return _frames.back(); }
    [[noreturn]] void Fail(std::string message) const;
    /// Keeps an object alive until the read ends.
    template <class T> T* Keep(std::shared_ptr<T> object)
    {
        T* raw = object.get();
        _owned.push_back(std::move(object));
        return raw;
    }

    // The parser's event interface.
    bool null();
    bool boolean(bool value);
    bool number_integer(std::int64_t value);
    bool number_unsigned(std::uint64_t value);
    bool number_float(double value, const std::string& text);
    bool string(std::string& value);
    bool binary(std::vector<std::uint8_t>& value);
    bool start_object(std::size_t size);
    bool key(std::string& value);
    bool end_object();
    bool start_array(std::size_t size);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error);

private:
    struct SafeMark
    {
        std::size_t frames;
        std::size_t depth;
        JsonSlot slot;
    };

    JsonSlot NextSlot();
    bool Scalar(const JsonToken& token);
    bool Start(JsonToken::Kind kind);
    bool End();
    bool Recover(std::exception_ptr error);
    std::string Path() const;
    void ReplayValue(const Json& value);

    std::vector<JsonFrame> _frames;
    std::vector<SafeMark> _marks;
    JsonSlot _root;
    JsonSlot _pending;
    bool _rootTaken = false;
    std::size_t _depth = 0;
    std::size_t _skipTo = 0;
    bool _skipping = false;
    std::exception_ptr _error;
    std::vector<std::shared_ptr<void>> _owned;
};

} // namespace Tovrin::Serialization
