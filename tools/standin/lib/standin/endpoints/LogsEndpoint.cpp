/*
 * Accepts an upload of search events only if each of its layers holds, and answers with the number
 * of events. Handle works from the outside in: it checks the form parts and their order, compares
 * the CRC-32 of the sealed bytes, then derives the key, decrypts, unpacks and passes the JSON text
 * to CheckSlice. Events are compared with static tables of Member descriptions, which CheckValue
 * walks recursively. Faults in the upload are thrown as ProtocolError, so each step can count on
 * what the earlier ones let through. The salt and initialisation vector are set in the constructor
 * and only read afterwards.
 */
#include "standin/endpoints/LogsEndpoint.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <regex>
#include <stdexcept>
#include <zlib.h>

#include "standin/protocol/Multipart.h"
#include "standin/protocol/ProtocolError.h"
#include "standin/text/Ascii.h"
#include "standin/text/Gzip.h"
#include "standin/text/Utf8.h"

namespace Tovrin::Standin {

namespace {

using Protocol::ProtocolError;
using Json = nlohmann::ordered_json;

// Removes the AES-CBC layer and its padding. PKCS#7 adds at least one byte, so even empty data is
// sealed as one full block; that is why an empty part is refused along with sizes that are not a
// multiple of 16.
std::string Decrypt(const std::string& sealed, const std::array<std::uint8_t, 16>& key,
                    const std::array<std::uint8_t, 16>& iv)
{
    if (sealed.empty() || sealed.size() % 16 != 0)
        throw ProtocolError("the part 'logs' holds " + std::to_string(sealed.size()) +
                            " bytes: AES-CBC gives a whole number of 16-byte blocks");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // The update call may write up to one block more than its input, hence the 16 spare bytes. The
    // true length is set at the end.
    std::string plain(sealed.size() + 16, '\0');
    int written = 0;
    int last = 0;
    // A failure here comes from the cipher library rather than from the sender's data, so it is
    // not reported as a ProtocolError.
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &written,
                          reinterpret_cast<const unsigned char*>(sealed.data()),
                          static_cast<int>(sealed.size())) != 1)
        throw std::runtime_error("the cipher cannot be set up");
    // The update holds back the last block because it carries the padding, which this call checks
    // and strips. For 20 bytes sealed as 32, written is 16 and last is 4. A wrong key is mostly
    // noticed here, but now and then its output ends in valid padding by chance; the gzip check
    // then catches it.
    if (EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + written, &last) !=
        1)
        throw ProtocolError(
            "the part 'logs' does not decrypt to PKCS#7-padded data under the key made from the "
            "salt and pid2");
    plain.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return plain;
}

std::string Gunzip(const std::string& packed)
{
    // A gzip member has a 10-byte header and an 8-byte trailer, so anything under 18 bytes cannot
    // be one. The size is tested first so that the two magic bytes exist when they are read.
    if (packed.size() < 18 || static_cast<unsigned char>(packed[0]) != 0x1F ||
        static_cast<unsigned char>(packed[1]) != 0x8B)
        throw ProtocolError("the decrypted slice is not gzip data (RFC 1952)");
    auto result = Text::Gunzip(packed);
    if (!result)
        throw ProtocolError("the decrypted slice is broken or cut-off gzip data");
    return std::move(*result);
}

// The events' keys in their order, and what each value must be.
enum class Kind
{
    Text,         // a string
    OptionalText, // a string or null (an absent value)
    Integer,
    Positive, // an integer from 1
    Count,    // an integer from 0
    Number,
    Zero,
    Object,
};

// One expected member of a JSON object. The type nests itself, so a whole event can be described
// as a tree, and the defaults let plain members be written as just a key and a kind.
struct Member
{
    // An empty key stands for the event as a whole, and CheckValue then adds nothing to the path
    // in its messages.
    const char* key;
    Kind kind;
    // The strings allowed for a text value; an empty list allows any string. The other kinds
    // ignore it.
    std::vector<std::string> oneOf = {};
    // The members of an object, in the order in which they must come. Only Kind::Object uses it.
    std::vector<Member> members = {};
};

// The members every event starts with, after its '$type'. 'type' must stay the first entry,
// because CheckSlice puts the event's own type string into the front one.
const std::vector<Member>& BaseMembers()
{
    static const std::vector<Member> members{
        {"type", Kind::Text},
        {"sequenceNumber", Kind::Positive},
        {"timeContext", Kind::Object, {}, {{"timestamp", Kind::Positive}, {"tz", Kind::Text}}},
        {"source",
         Kind::Object,
         {},
         {{"application",
           Kind::Object,
           {},
           {{"name", Kind::Text, {"tovrin.search.wp"}},
            {"version",
             Kind::Object,
             {},
             {{"majorVersion", Kind::Count},
              {"minorVersion", Kind::Count},
              {"revision", Kind::Count},
              {"build", Kind::Count}}}}},
          {"sender", Kind::Object, {}, {{"pid", Kind::Text}, {"uuid", Kind::OptionalText}}}}},
    };
    return members;
}

// Ties the class name found in '$type' to the string required in 'type' and to the members that
// follow the base ones. The two names can differ in more than case: RequestStartedEvent goes with
// REQUESTSTARTED2.
struct EventKind
{
    const char* className;
    const char* type;
    std::vector<Member> members;
};

const std::vector<EventKind>& EventKinds()
{
    const std::vector<std::string> requestTypes{"SERP", "SUGGEST"};
    static const std::vector<EventKind> kinds{
        {"RequestStartedEvent",
         "REQUESTSTARTED2",
         {{"requestType", Kind::Text, requestTypes}, {"url", Kind::Text}}},
        {"RequestCompletedEvent",
         "REQUESTCOMPLETEDEVENT",
         {{"requestType", Kind::Text, requestTypes},
          {"returnCode", Kind::Text, {"SUCCEEDED", "FAILED", "CANCELED"}},
          {"duration", Kind::Count},
          {"requestId", Kind::OptionalText},
          {"appRequestId", Kind::OptionalText},
          {"url", Kind::Text}}},
        {"SuggestEvent",
         "SUGGESTEVENT",
         {{"suggestType", Kind::Text, {"WORD"}},
          {"suggestActionType", Kind::Text, {"INSERT", "SEARCH"}},
          {"suggestSourceType", Kind::Text, {"FACT", "NONE", "SEARCH_HISTORY"}}}},
        {"ViewportActionEvent",
         "VIEWPORTBLOCKCLICKEDEVENT",
         {{"elementId", Kind::OptionalText},
          {"requestId", Kind::OptionalText},
          {"intent", Kind::Text, {"VIEW", "CALL", "AJAX"}}}},
        {"TimeSyncEvent",
         "CLIENTSERVERTIMESYNCEVENT",
         {{"serverTimeContext",
           Kind::Object,
           {},
           {{"timestamp", Kind::Positive}, {"tz", Kind::OptionalText}}}}},
        {"DeviceInfoEvent",
         "WINDEVICEINFOSYNCEVENT",
         {{"screenHeight", Kind::Count},
          {"screenWidth", Kind::Count},
          {"dpi", Kind::Zero},
          {"manufacturer", Kind::OptionalText},
          {"model", Kind::OptionalText},
          {"platform", Kind::Text, {"WIN_PHONE"}},
          {"platformVersion", Kind::OptionalText}}},
        {"GeoEvent",
         "GEOSTATECHANGEDEVENT",
         {{"location",
           Kind::Object,
           {},
           {{"latitude", Kind::Number}, {"longitude", Kind::Number}, {"accuracy", Kind::Number}}},
          {"velocity", Kind::Number},
          {"provider", Kind::Text, {"FUSED"}}}},
    };
    return kinds;
}

// Checks one value and, for an object, everything below it, throwing at the first mismatch. The
// path grows with each level, so a text in place of a latitude is reported as 'logs[0]
// (GeoEvent).location.latitude = "x": must be a number'.
void CheckValue(const Json& value, const Member& member, const std::string& where)
{
    const auto here = *member.key ? where + "." + member.key : where;
    // This always throws, so the code after a call to it runs only when the value has passed.
    const auto fail = [&](const std::string& reason) {
        throw ProtocolError(here + " = " + value.dump() + ": " + reason);
    };
    switch (member.kind) {
    // Null is accepted as a value, but the key itself must still be there. A value that is not
    // null has to meet the rules for text.
    case Kind::OptionalText:
        if (value.is_null())
            return;
        [[fallthrough]];
    case Kind::Text:
        if (!value.is_string())
            fail("must be a string");
        if (!member.oneOf.empty() && std::find(member.oneOf.begin(), member.oneOf.end(),
                                               value.get<std::string>()) == member.oneOf.end()) {
            std::string list;
            for (const auto& option : member.oneOf)
                list += (list.empty() ? "" : ", ") + option;
            fail("must be " + (member.oneOf.size() == 1 ? list : "one of " + list));
        }
        return;
    case Kind::Integer:
    case Kind::Positive:
    case Kind::Count:
    case Kind::Zero:
        // A number written with a fraction, such as 1.0, is parsed as floating point and fails
        // here, even if its value is whole.
        if (!value.is_number_integer())
            fail("must be an integer");
        if (member.kind == Kind::Positive && value.get<std::int64_t>() < 1)
            fail("must be 1 or more");
        if (member.kind == Kind::Count && value.get<std::int64_t>() < 0)
            fail("must not be negative");
        if (member.kind == Kind::Zero && value.get<std::int64_t>() != 0)
            fail("must be 0");
        return;
    case Kind::Number:
        if (!value.is_number())
            fail("must be a number");
        return;
    case Kind::Object:
        if (!value.is_object())
            fail("must be an object");
        break;
    }
    // Only objects get this far. Their members are compared with the description position by
    // position, so order matters as much as presence: with 'tz' ahead of 'timestamp', the message
    // is that 'tz' stands where 'timestamp' belongs. A member beyond the described ones is refused
    // too.
    std::size_t index = 0;
    for (const auto& [key, item] : value.items()) {
        if (index >= member.members.size() || key != member.members[index].key) {
            throw ProtocolError(here + ": member '" + key + "' where " +
                                (index < member.members.size()
                                     ? "'" + std::string(member.members[index].key) + "'"
                                     : std::string("nothing more")) +
                                " belongs");
        }
        CheckValue(item, member.members[index], here);
        ++index;
    }
    // The object ended early, and index points at the first member that did not come.
    if (index < member.members.size())
        throw ProtocolError(here + ": member '" + member.members[index].key + "' is missing");
}

// Checks the unpacked text as a whole, then each event, and returns the number of events. One bad
// event refuses the entire slice.
std::size_t CheckSlice(const std::string& text, const std::string& pid)
{
    if (!Text::IsValidUtf8(text))
        throw ProtocolError("the slice is not UTF-8 text");
    Json slice;
    try {
        slice = Json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw ProtocolError(std::string("the slice is not JSON: ") + error.what());
    }
    if (!slice.is_object() || slice.size() != 1 || !slice.contains("logs") || !slice.at("logs").is_array())
        throw ProtocolError("the slice is an object with the one member 'logs', an array of events");
    const auto& events = slice.at("logs");
    if (events.empty() || events.size() > LogsEndpoint::MaximumSliceSize)
        throw ProtocolError("the slice holds " + std::to_string(events.size()) + " events: from 1 to " +
                            std::to_string(LogsEndpoint::MaximumSliceSize) + " are sent at once");
    static const std::string prefix = "Tovrin.Search.Logs.";
    static const std::string module = ", Tovrin.Search.Logs";
    // '$type' has to match in full, as in 'Tovrin.Search.Logs.GeoEvent, Tovrin.Search.Logs'; other
    // spacing or anything added after it makes the class unknown.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& event = events[i];
        const auto where = "logs[" + std::to_string(i) + "]";
        // The emptiness test has to precede the look at the first member, which an empty object
        // does not have.
        if (!event.is_object() || event.empty() || event.begin().key() != "$type" ||
            !event.begin()->is_string())
            throw ProtocolError(where + " is an object whose first member is '$type'");
        const auto typeName = event.begin()->get<std::string>();
        const EventKind* kind = nullptr;
        for (const auto& candidate : EventKinds()) {
            if (typeName == prefix + candidate.className + module)
                kind = &candidate;
        }
        if (!kind)
            throw ProtocolError(where + ".$type = '" + typeName +
                                "': no event class of the log has that name");
        // Builds the description of this event from copies, since the shared tables must not
        // change: the base members with 'type' narrowed to one string, then the members of its
        // class.
        Member whole{"", Kind::Object, {}, BaseMembers()};
        whole.members.front().oneOf = {kind->type};
        whole.members.insert(whole.members.end(), kind->members.begin(), kind->members.end());
        // '$type' is already dealt with and is not in the description, so the other members are
        // copied without it, in their order.
        Json rest = Json::object();
        for (auto item = std::next(event.begin()); item != event.end(); ++item)
            rest[item.key()] = *item;
        CheckValue(rest, whole, where + " (" + kind->className + ")");
        // CheckValue has just proved that this path exists and ends in a string, which the
        // unguarded lookups rely on.
        const auto& sender = rest.at("source").at("sender").at("pid").get_ref<const std::string&>();
        if (sender != pid)
            throw ProtocolError(where + ".source.sender.pid = '" + sender +
                                "': the events are the device's own, pid '" + pid + "'");
    }
    return events.size();
}

} // namespace

LogsEndpoint::LogsEndpoint(const SearchLogKeys& keys)
    : _salt(keys.salt)
{
    // The length is counted on the decoded text rather than on the bytes, while _salt keeps the
    // bytes that DeriveKey needs.
    if (const auto decoded = Text::DecodeUtf8(_salt); !decoded || decoded->size() != 7)
        throw std::invalid_argument("the search-log salt is seven characters, not '" + keys.salt + "'");
    if (keys.iv.size() != 32)
        throw std::invalid_argument("the search-log initialisation vector is 32 hexadecimal digits, not '" +
                                    keys.iv + "'");
    // Two digits make one byte, the high one first: '39' gives 3 * 16 + 9 = 57. The length check
    // above keeps the indexes within the string.
    for (std::size_t i = 0; i < 16; ++i) {
        const int high = Text::HexDigitValue(keys.iv[2 * i]);
        const int low = Text::HexDigitValue(keys.iv[2 * i + 1]);
        if (high < 0 || low < 0)
            throw std::invalid_argument(
                "the search-log initialisation vector is 32 hexadecimal digits, not '" + keys.iv + "'");
        _iv[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
}

// Inverting turns the byte 0x37 into 0xC8. The pid2 goes in with its '7:' prefix, and when it is
// empty the key depends on the salt alone.
std::array<std::uint8_t, 16> LogsEndpoint::DeriveKey(std::string_view salt, std::string_view pid2)
{
    std::string material;
    for (const char c : salt)
        material.push_back(static_cast<char>(~static_cast<unsigned char>(c)));
    for (const char c : pid2)
        material.push_back(static_cast<char>(~static_cast<unsigned char>(c)));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(material.data(), material.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    std::array<std::uint8_t, 16> key{};
    // SHA-256 gives 32 bytes, and AES-128 takes the first 16 of them.
    std::copy_n(digest, key.size(), key.begin());
    return key;
}

// Runs the cheap checks of the form first; decryption starts only when the parts are complete and
// the checksum agrees.
Answer LogsEndpoint::Handle(const RecordedRequest& request, const ServerFacts&)
{
    if (!request.Query().empty())
        throw ProtocolError("the log upload has no query");
    const auto contentType = request.Header("Content-Type");
    if (!contentType || !contentType->starts_with("multipart/form-data"))
        throw ProtocolError("the log upload is a multipart/form-data body");
    const auto parts = Protocol::ParseMultipartForm(*contentType, request.body);

    static const std::regex version(R"(^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$)");
    struct Expected
    {
        const char* name;
        bool required;
    };
    static constexpr Expected order[] = {{"logs_slice_version", true},
                                         {"app_platform", true},
                                         {"app_id", true},
                                         {"app_version", true},
                                         {"pid", true},
                                         {"pid2", true},
                                         {"uuid", false},
                                         {"log_crc", true},
                                         {"logs", true}};
    std::map<std::string, std::string> values;
    std::size_t next = 0;
    for (const auto& part : parts) {
        // Moves ahead to the entry with this part's name, passing over optional ones only. If
        // 'log_crc' follows 'pid2', 'uuid' is skipped; if 'pid2' follows 'app_version', the
        // missing 'pid' is reported. A repeated part fails as well, because its entry already lies
        // behind.
        while (next < std::size(order) && part.name != order[next].name) {
            if (order[next].required)
                throw ProtocolError("form part '" + std::string(order[next].name) + "' is missing before '" +
                                    part.name + "'");
            ++next;
        }
        // Since 'logs' is required and last, only a part that comes after it gets here.
        if (next == std::size(order))
            throw ProtocolError("form part '" + part.name +
                                "' is not part of the log upload, or out of its order");
        if (part.fileName)
            throw ProtocolError("form part '" + part.name + "' has a file name; the parts are plain values");
        values[part.name] = part.content;
        ++next;
    }
    // Covers a form that stops early, including one without parts.
    for (; next < std::size(order); ++next) {
        if (order[next].required)
            throw ProtocolError("form part '" + std::string(order[next].name) + "' is missing");
    }
    const auto check = [&](const char* name, bool good, const std::string& rule) {
        if (!good)
            throw ProtocolError("form part '" + std::string(name) + "' = '" + values[name] + "': " + rule);
    };
    check("logs_slice_version", values["logs_slice_version"] == "5", "must be 5");
    check("app_platform", values["app_platform"] == "wp", "must be 'wp'");
    check("app_id", !values["app_id"].empty(), "must not be empty");
    check("app_version", std::regex_match(values["app_version"], version),
          "must be the four parts of the version, such as 5.2.0.0");
    // These references stay valid while later lookups add entries, as std::map does not move its
    // elements.
    const auto& pid = values["pid"];
    const auto& pid2 = values["pid2"];
    // A pid of '123' needs the pid2 '7:123'. Without a pid, both must be empty.
    check("pid2", pid.empty() ? pid2.empty() : pid2 == "7:" + pid,
          "must be '7:' followed by pid, or empty with it");
    // Presence is asked with contains, because operator[] would create an empty entry and make an
    // absent uuid look like an empty one.
    if (values.contains("uuid"))
        check("uuid", !values["uuid"].empty(), "must not be empty when sent");
    const auto& crcText = values["log_crc"];
    // The 64-bit type lets a number just too large, such as 4294967296, be parsed and then refused
    // by the range test. Comparing end with the end of the text refuses trailing characters.
    std::uint64_t crc = 0;
    const auto [end, error] = std::from_chars(crcText.data(), crcText.data() + crcText.size(), crc);
    check("log_crc",
          !crcText.empty() && error == std::errc{} && end == crcText.data() + crcText.size() &&
              crcText.find_first_not_of("0123456789") == std::string::npos && crc <= 0xFFFFFFFFull,
          "must be an unsigned 32-bit decimal number");

    const auto& sealed = values["logs"];
    // The checksum covers the part as sent, still encrypted, so damage in transit is reported as
    // such and not as a decryption failure.
    const auto actual =
        crc32(0, reinterpret_cast<const Bytef*>(sealed.data()), static_cast<uInt>(sealed.size()));
    if (actual != crc)
        throw ProtocolError("form part 'log_crc' = " + crcText + ", but the CRC-32 of the part 'logs' is " +
                            std::to_string(actual));
    const auto count = CheckSlice(Gunzip(Decrypt(sealed, DeriveKey(_salt, pid2), _iv)), pid);
    return Answer::Json(Json{{"accepted", count}}.dump());
}

} // namespace Tovrin::Standin
