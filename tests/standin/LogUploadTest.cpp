/*
 * Builds log uploads the way the app does and checks what the server makes of them. Events become
 * a JSON slice, the slice is gzipped and encrypted, and the sealed bytes go into a hand-written
 * multipart body with their CRC-32. The salt and pid2 used for sealing must match the server's
 * salt and the form's pid2, or the slice cannot be opened. JSON objects keep their insertion order
 * here, because the server checks the order of members.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <zlib.h>

#include "StandinClient.h"

namespace Tovrin::Standin::Tests {

namespace {

using Json = nlohmann::ordered_json;

// Used unless a test passes its own vector; a server with default options decrypts with the same
// sixteen bytes.
constexpr unsigned char DefaultIv[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

/// A slice as the app writes it: JSON, gzip, then AES-128-CBC with PKCS#7 padding under the
/// first 16 bytes of SHA-256 over the inverted salt and the inverted pid2.
std::string Seal(const std::string& json, const std::string& salt, const std::string& pid2,
                 const unsigned char* iv = DefaultIv)
{
    z_stream stream{};
    // 31 is 15 + 16: the largest window, plus a gzip header and trailer instead of the zlib ones.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // deflateBound covers the worst case, so the single deflate call with Z_FINISH can write the
    // whole stream; a smaller buffer could leave it cut off.
    std::string packed(deflateBound(&stream, json.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(json.data()));
    stream.avail_in = static_cast<uInt>(json.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);

    // Salt first, then pid2, each byte with its bits flipped: 'e' is 0x65 and becomes 0x9A. The
    // cast back to char drops the upper bits that ~ sets after widening to int.
    std::string material;
    for (const char c : salt + pid2)
        material.push_back(static_cast<char>(~static_cast<unsigned char>(c)));
    unsigned char digest[32];
    unsigned int length = 0;
    EVP_Digest(material.data(), material.size(), digest, &length, EVP_sha256(), nullptr);

    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // AES-128 reads 16 bytes of key, so the second half of the 32-byte digest goes unused.
    EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, digest, iv);
    // Padding adds 1 to 16 bytes, so one extra block is enough. 100 packed bytes give 112: the
    // update writes 96 and the final call the last 16. 96 packed bytes also give 112, as a full
    // block of padding follows.
    std::string sealed(packed.size() + 16, '\0');
    int written = 0;
    int last = 0;
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(sealed.data()), &written,
                      reinterpret_cast<const unsigned char*>(packed.data()), static_cast<int>(packed.size()));
    EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char*>(sealed.data()) + written, &last);
    EVP_CIPHER_CTX_free(context);
    sealed.resize(static_cast<std::size_t>(written + last));
    return sealed;
}

// Sets the members common to the events first and appends the event's own after them, which gives
// the member order the server checks. The sender's pid has to equal the form's pid.
Json Event(const char* className, const char* type, int sequence, Json own)
{
    Json event{{"$type", std::string("Tovrin.Search.Logs.") + className + ", Tovrin.Search.Logs"},
               {"type", type},
               {"sequenceNumber", sequence},
               {"timeContext", {{"timestamp", 1700000000000 + sequence}, {"tz", "+01:00"}}},
               {"source",
                {{"application",
                  {{"name", "tovrin.search.wp"},
                   {"version", {{"majorVersion", 5}, {"minorVersion", 2}, {"revision", 0}, {"build", 0}}}}},
                 {"sender", {{"pid", "a1b2"}, {"uuid", nullptr}}}}}};
    for (auto& [key, value] : own.items())
        event[key] = value;
    return event;
}

// One valid event for each of seven classes. The tests below break single events by index, counted
// from 0, so the order here matters: e[2] is the SuggestEvent and e[5] the DeviceInfoEvent.
Json GoodEvents()
{
    return Json::array({
        Event("RequestStartedEvent", "REQUESTSTARTED2", 1,
              {{"requestType", "SERP"}, {"url", "http://host/search"}}),
        Event("RequestCompletedEvent", "REQUESTCOMPLETEDEVENT", 2,
              {{"requestType", "SERP"},
               {"returnCode", "FAILED"},
               {"duration", 120},
               {"requestId", nullptr},
               {"appRequestId", nullptr},
               {"url", "http://host/search"}}),
        Event("SuggestEvent", "SUGGESTEVENT", 3,
              {{"suggestType", "WORD"},
               {"suggestActionType", "SEARCH"},
               {"suggestSourceType", "SEARCH_HISTORY"}}),
        Event("ViewportActionEvent", "VIEWPORTBLOCKCLICKEDEVENT", 4,
              {{"elementId", "Sites.Items[3].WebDocument"}, {"requestId", "r1"}, {"intent", "VIEW"}}),
        Event("TimeSyncEvent", "CLIENTSERVERTIMESYNCEVENT", 5,
              {{"serverTimeContext", {{"timestamp", 1700000000001}, {"tz", nullptr}}}}),
        Event("DeviceInfoEvent", "WINDEVICEINFOSYNCEVENT", 6,
              {{"screenHeight", 1280},
               {"screenWidth", 720},
               {"dpi", 0},
               {"manufacturer", "Example Devices"},
               {"model", "E-1"},
               {"platform", "WIN_PHONE"},
               {"platformVersion", "6.1.0"}}),
        Event("GeoEvent", "GEOSTATECHANGEDEVENT", 7,
              {{"location", {{"latitude", 48.2}, {"longitude", 16.37}, {"accuracy", 30.0}}},
               {"velocity", 0.0},
               {"provider", "FUSED"}}),
    });
}

// Holds the plain parts of the upload in a vector because their order counts. Tests reach them by
// index: 0 is the slice version, 3 the app version, 4 and 5 are pid and pid2.
struct Form
{
    std::vector<std::pair<std::string, std::string>> parts{
        {"logs_slice_version", "5"}, {"app_platform", "wp"}, {"app_id", "Tovrin.Search"},
        {"app_version", "5.2.0.0"},  {"pid", "a1b2"},        {"pid2", "7:a1b2"},
        {"uuid", "6f3c2a9e"}};

    std::string Body(const std::string& sealed, std::optional<std::uint32_t> crc = std::nullopt) const
    {
        // Taken over the sealed bytes, not over the JSON, so a slice cut short still carries a
        // matching CRC and reaches the later checks. A given crc overrides it.
        const auto checksum = crc.value_or(
            crc32(0, reinterpret_cast<const Bytef*>(sealed.data()), static_cast<uInt>(sealed.size())));
        std::string body;
        const auto add = [&](const std::string& name, const std::string& value) {
            body += "--b0undary\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value +
                    "\r\n";
        };
        for (const auto& [name, value] : parts)
            add(name, value);
        add("log_crc", std::to_string(checksum));
        add("logs", sealed);
        return body + "--b0undary--\r\n";
    }
};

httplib::Result Upload(const Server& server, const std::string& body)
{
    // The boundary has to be the one Body writes between the parts.
    return ClientFor(server)->Post("/search/logverifier", body, "multipart/form-data; boundary=b0undary");
}

std::string SliceOf(Json events)
{
    return Json{{"logs", std::move(events)}}.dump();
}

TEST(LogUploadTest, ASliceEncryptedAsTheAppDoesIsAccepted)
{
    Server server;
    const auto result = Upload(server, Form{}.Body(Seal(SliceOf(GoodEvents()), "example", "7:a1b2")));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;
    EXPECT_EQ(Json::parse(result->body), Json({{"accepted", 7}}));

    // Without an advertising identifier pid and pid2 are empty, and the key comes from the salt alone;
    // a log without a user identifier leaves out the uuid part.
    Form anonymous;
    anonymous.parts = {{"logs_slice_version", "5"},
                       {"app_platform", "wp"},
                       {"app_id", "Tovrin.Search"},
                       {"app_version", "5.2.0.0"},
                       {"pid", ""},
                       {"pid2", ""}};
    // The sender's pid in each event has to follow the form's empty pid, or the upload would be
    // refused as not the device's own.
    auto events = GoodEvents();
    for (auto& event : events)
        event["source"]["sender"]["pid"] = "";
    const auto unnamed = Upload(server, anonymous.Body(Seal(SliceOf(events), "example", "")));
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->status, 200) << unnamed->body;
}

TEST(LogUploadTest, TheSaltAndInitialisationVectorAreTheDeployments)
{
    Server::Options options;
    // The vector is given in hex, two digits a byte, and spells the same bytes as the array below:
    // 0f is 15, 0e is 14, down to 00.
    options.searchLog = {"pepper7", "0f0e0d0c0b0a09080706050403020100"};
    Server server(options);
    constexpr unsigned char iv[16] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_EQ(Upload(server, Form{}.Body(Seal(SliceOf(GoodEvents()), "pepper7", "7:a1b2", iv)))->status, 200);
    const auto stale = Upload(server, Form{}.Body(Seal(SliceOf(GoodEvents()), "example", "7:a1b2")));
    EXPECT_EQ(stale->status, 400);
    // A wrong key shows in the padding or, rarely, in the gzip framing behind it.
    EXPECT_TRUE(stale->body.find("decrypt") != std::string::npos ||
                stale->body.find("gzip") != std::string::npos)
        << stale->body;
    Server::Options malformed;
    malformed.searchLog = {"short", "00"};
    EXPECT_THROW(Server{malformed}, std::invalid_argument);
}

TEST(LogUploadTest, ABrokenUploadGets400WithTheReason)
{
    Server server;
    const auto good = Seal(SliceOf(GoodEvents()), "example", "7:a1b2");
    // Changes a fresh copy of the events and seals it with the right key, so the refusal comes
    // from the event and not from an outer layer.
    const auto withEvent = [](auto change) {
        auto events = GoodEvents();
        change(events);
        return Seal(SliceOf(events), "example", "7:a1b2");
    };
    Form reordered;
    std::swap(reordered.parts[4], reordered.parts[5]);
    Form oldVersion;
    oldVersion.parts[0].second = "4";
    Form shortVersion;
    shortVersion.parts[3].second = "502";
    auto tooMany = Json::array();
    // The copies are of an event that is valid by itself, so it is their number that gets refused.
    for (int i = 1; i <= 101; ++i)
        tooMany.push_back(GoodEvents().at(0));

    // The cases run roughly from the outside in: checksum, block length, form parts, JSON, slice,
    // single event. The good slice less 3 bytes is no longer a multiple of 16. Erasing 'duration'
    // puts the next member, 'requestId', in its place, which is what the reason names.
    const std::pair<std::string, const char*> cases[] = {
        {Form{}.Body(good, 12345), "but the CRC-32 of the part 'logs' is"},
        {Form{}.Body(good.substr(0, good.size() - 3)), "whole number of 16-byte blocks"},
        {reordered.Body(good), "'pid' is missing before 'pid2'"},
        {oldVersion.Body(good), "'logs_slice_version' = '4': must be 5"},
        {shortVersion.Body(good), "four parts of the version"},
        {Form{}.Body(Seal("not json", "example", "7:a1b2")), "the slice is not JSON"},
        {Form{}.Body(Seal(Json{{"events", GoodEvents()}}.dump(), "example", "7:a1b2")),
         "the one member 'logs'"},
        {Form{}.Body(Seal(SliceOf(tooMany), "example", "7:a1b2")), "holds 101 events"},
        {Form{}.Body(
             withEvent([](Json& e) { e[0]["$type"] = "Tovrin.Search.Logs.ClickEvent, Tovrin.Search.Logs"; })),
         "no event class"},
        {Form{}.Body(withEvent([](Json& e) { e[2]["type"] = "REQUESTSTARTED2"; })),
         "logs[2] (SuggestEvent).type"},
        {Form{}.Body(withEvent([](Json& e) { e[3]["intent"] = "TAP"; })), "must be one of VIEW, CALL, AJAX"},
        {Form{}.Body(withEvent([](Json& e) { e[5]["dpi"] = 96; })), "dpi = 96: must be 0"},
        {Form{}.Body(withEvent([](Json& e) { e[1].erase("duration"); })),
         "member 'requestId' where 'duration' belongs"},
        {Form{}.Body(withEvent([](Json& e) { e[0]["source"]["sender"]["pid"] = "other"; })),
         "the device's own"},
    };
    for (const auto& [body, reason] : cases) {
        SCOPED_TRACE(reason);
        const auto result = Upload(server, body);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
        EXPECT_NE(result->body.find(reason), std::string::npos) << result->body;
    }
    // The path exists but does not take a GET, hence 405 rather than 404.
    EXPECT_EQ(ClientFor(server)->Get("/search/logverifier")->status, 405);
}

} // namespace

} // namespace Tovrin::Standin::Tests
