/*
 * Turns JSON events, from the nlohmann SAX parser or from a loaded document, into writes on C++
 * targets. A value asks NextSlot() for its slot; Scalar() or Start() passes its first event to the
 * slot's read, and key and element handlers of the open frames supply the slots of nested values.
 * Exceptions thrown while a value is handled go to Recover(), which either rolls back to the
 * innermost safe mark and skips the rest of that object, or stores the exception in _error and
 * returns false to stop the events. Parse() and Replay() rethrow _error.
 */
#include "base/Serialization/JsonReader.h"

#include "base/Common/Logger.h"

namespace Tovrin::Serialization {
namespace {

JsonSlot SkipKey(JsonFrame&, std::string&, JsonReader&)
{
    return {};
}
JsonSlot SkipElement(JsonFrame&, JsonReader&)
{
    return {};
}
void EndNothing(JsonFrame&, JsonReader&)
{}
void NoPath(const JsonFrame&, std::string&)
{}

// A container without a slot still gets a frame, so End() has one to pop; its handlers return
// empty slots, so everything nested in it is dropped too.
constexpr JsonFrameOps SkipObject{&SkipKey, nullptr, &EndNothing, &NoPath};
constexpr JsonFrameOps SkipArray{nullptr, &SkipElement, &EndNothing, &NoPath};

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

const char* JsonToken::KindName() const
{
    switch (kind) {
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return "a boolean";
    case Kind::Integer:
    case Kind::Unsigned:
    case Kind::Float:
        return "a number";
    case Kind::String:
        return "a string";
    case Kind::Object:
        return "an object";
    case Kind::Array:
        return "an array";
    }
    return "a value";
}

JsonReader::JsonReader(JsonSlot root)
    : _root(root)
{}

bool JsonReader::Parse(std::string_view text)
{
    if (IsBlank(text))
        return false;
    const bool completed =
        Json::sax_parse(text.begin(), text.end(), this, nlohmann::detail::input_format_t::json, true, false);
    // Checked before the result, because a handler that stored an error also made sax_parse return
    // false, and its message says more than the general one below.
    if (_error)
        std::rethrow_exception(_error);
    if (!completed)
        throw JsonReadException("The JSON text is not valid.");
    return true;
}

void JsonReader::Replay(const Json& value)
{
    ReplayValue(value);
    if (_error)
        std::rethrow_exception(_error);
}

// Recursion stops at MaxDepth, because start_object() and start_array() return false beyond it.
// The results of the scalar events are ignored; _error tells whether to go on.
void JsonReader::ReplayValue(const Json& value)
{
    if (_error)
        return;
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        null();
        break;
    case Json::value_t::boolean:
        boolean(value.get<bool>());
        break;
    case Json::value_t::number_integer:
        number_integer(value.get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        number_unsigned(value.get<std::uint64_t>());
        break;
    case Json::value_t::number_float: {
        const std::string text = value.dump();
        number_float(value.get<double>(), text);
        break;
    }
    case Json::value_t::string: {
        std::string text = value.get<std::string>();
        string(text);
        break;
    }
    case Json::value_t::binary:
        null();
        break;
    case Json::value_t::object:
        if (!start_object(value.size()))
            return;
        for (const auto& [name, member] : value.items()) {
            std::string copy = name;
            if (!key(copy))
                return;
            ReplayValue(member);
            if (_error)
                return;
        }
        end_object();
        break;
    case Json::value_t::array:
        if (!start_array(value.size()))
            return;
        for (const auto& element : value) {
            ReplayValue(element);
            if (_error)
                return;
        }
        end_array();
        break;
    }
}

// Keeps only the address of ops, so the table must outlive the frame. Growing the vector can
// invalidate references obtained from Top().
void JsonReader::Push(const JsonFrameOps& ops, void* target, const void* info)
{
    _frames.push_back({&ops, target, info, 0});
}

void JsonReader::MakeObjectSafe(JsonSlot slot)
{
    // The object's frame is on top and its depth is counted; the mark ends with that frame.
    _marks.push_back({_frames.size() - 1, _depth - 1, slot});
}

void JsonReader::Fail(std::string message) const
{
    const std::string path = Path();
    if (!path.empty())
        message = path + ": " + message;
    throw JsonReadException(message);
}

std::string JsonReader::Path() const
{
    std::string path;
    for (const auto& frame : _frames)
        frame.ops->path(frame, path);
    if (!path.empty() && path.front() == '.')
        path.erase(0, 1);
    return path;
}

// The root slot is given out once per reader. An object has no element handler, so its value takes
// the slot that key() left in _pending; the exchange empties it so that it serves one value.
JsonSlot JsonReader::NextSlot()
{
    if (_frames.empty()) {
        if (_rootTaken)
            Fail("more than one value");
        _rootTaken = true;
        return _root;
    }
    auto& top = _frames.back();
    if (top.ops->element)
        return top.ops->element(top, *this);
    return std::exchange(_pending, {});
}

bool JsonReader::Scalar(const JsonToken& token)
{
    if (_skipping)
        return true;
    try {
        const JsonSlot slot = NextSlot();
        if (!slot.ops)
            return true;
        if (slot.safe && token.kind != JsonToken::Kind::Null) {
            // A safe value must be an object; anything else is logged and left absent.
            slot.ops->reset(slot.target);
            Common::Logger::SendError(std::make_exception_ptr(
                JsonReadException(Path() + ": expected an object, found " + token.KindName())));
            return true;
        }
        slot.ops->read(slot.target, token, *this);
        return true;
    } catch (...) {
        return Recover(std::current_exception());
    }
}

bool JsonReader::Start(JsonToken::Kind kind)
{
    // Counted even while skipping, so that End() can find where the skip stops. The 257th open
    // level stores the error directly, so a safe slot cannot absorb it.
    if (++_depth > MaxDepth) {
        _error = std::make_exception_ptr(JsonReadException("The JSON is nested more than 256 levels deep."));
        return false;
    }
    if (_skipping)
        return true;
    try {
        const JsonSlot slot = NextSlot();
        const bool isObject = kind == JsonToken::Kind::Object;
        if (!slot.ops) {
            Push(isObject ? SkipObject : SkipArray, nullptr, nullptr);
            return true;
        }
        if (slot.safe) {
            if (!isObject) {
                slot.ops->reset(slot.target);
                Common::Logger::SendError(std::make_exception_ptr(
                    JsonReadException(Path() + ": expected an object, found an array")));
                Push(SkipArray, nullptr, nullptr);
                return true;
            }
            // Set before read pushes the object's frame, so a failure in read itself is covered.
            // With one frame open at depth 1, a nested object gets a mark with frames 1 and depth
            // 1.
            _marks.push_back({_frames.size(), _depth - 1, slot});
        }
        JsonToken token;
        token.kind = kind;
        slot.ops->read(slot.target, token, *this);
        return true;
    } catch (...) {
        return Recover(std::current_exception());
    }
}

bool JsonReader::End()
{
    --_depth;
    if (_skipping) {
        if (_depth == _skipTo)
            _skipping = false;
        return true;
    }
    try {
        // Copied and popped first, so during end the enclosing frame is on top.
        const JsonFrame frame = _frames.back();
        _frames.pop_back();
        frame.ops->end(const_cast<JsonFrame&>(frame), *this);
        // The mark is dropped only after end has succeeded, so a failure there still resets the
        // slot.
        if (!_marks.empty() && _marks.back().frames == _frames.size())
            _marks.pop_back();
        return true;
    } catch (...) {
        return Recover(std::current_exception());
    }
}

// Returns true when the events may go on. Example: an object opened at depth 3 has a mark with
// depth 2; a bad member in it finds _depth 3, so skipping starts and lasts until End() brings
// _depth to 2. If the object's own end fails, _depth is already 2 and nothing is left to skip.
bool JsonReader::Recover(std::exception_ptr error)
{
    if (_marks.empty()) {
        _error = std::move(error);
        return false;
    }
    const SafeMark mark = _marks.back();
    _marks.pop_back();
    _frames.resize(mark.frames);
    _pending = {};
    mark.slot.ops->reset(mark.slot.target);
    Common::Logger::SendError(error);
    if (_depth > mark.depth) {
        _skipping = true;
        _skipTo = mark.depth;
    }
    return true;
}

bool JsonReader::null()
{
    return Scalar({});
}

bool JsonReader::boolean(bool value)
{
    JsonToken token;
    token.kind = JsonToken::Kind::Boolean;
    token.boolean = value;
    return Scalar(token);
}

bool JsonReader::number_integer(std::int64_t value)
{
    JsonToken token;
    token.kind = JsonToken::Kind::Integer;
    token.integer = value;
    return Scalar(token);
}

bool JsonReader::number_unsigned(std::uint64_t value)
{
    JsonToken token;
    token.kind = JsonToken::Kind::Unsigned;
    token.unsignedInteger = value;
    return Scalar(token);
}

bool JsonReader::number_float(double value, const std::string& text)
{
    JsonToken token;
    token.kind = JsonToken::Kind::Float;
    token.floating = value;
    token.text = text;
    return Scalar(token);
}

bool JsonReader::string(std::string& value)
{
    JsonToken token;
    token.kind = JsonToken::Kind::String;
    // The view and the pointer both refer to the caller's string, so they hold only during this
    // call, and taking the string leaves the view unreliable.
    token.text = value;
    token.string = &value;
    return Scalar(token);
}

bool JsonReader::binary(std::vector<std::uint8_t>&)
{
    return null();
}

bool JsonReader::start_object(std::size_t)
{
    return Start(JsonToken::Kind::Object);
}

bool JsonReader::key(std::string& value)
{
    if (_skipping)
        return true;
    try {
        auto& top = _frames.back();
        _pending = top.ops->key(top, value, *this);
        return true;
    } catch (...) {
        return Recover(std::current_exception());
    }
}

bool JsonReader::end_object()
{
    return End();
}

bool JsonReader::start_array(std::size_t)
{
    return Start(JsonToken::Kind::Array);
}

bool JsonReader::end_array()
{
    return End();
}

bool JsonReader::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error)
{
    if (!_error)
        _error = std::make_exception_ptr(JsonReadException(error.what()));
    return false;
}

} // namespace Tovrin::Serialization
