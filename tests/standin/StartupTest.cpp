/*
 * Sends start-up requests over HTTP to a server created inside the test, then checks the XML that
 * comes back or the 400 with its reason. Three of the app's tests turn the body into a
 * StartupAnswer through Read, while the one that drops the speech section parses the document
 * itself. Settings such as the speech address and the delay are given to the server before the
 * request goes out. The refusal tests start from a valid request and break one thing at a time, so
 * the reason in the body can be tied to that change. No server is shared between tests.
 */
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <tinyxml2.h>

#include "StandinClient.h"

namespace Tovrin::Standin::Tests {

namespace {

const std::string Path = "/tovmobile/startup";

// The coordinates are spliced in as text and not formatted from numbers, so a case controls each
// digit and can also send a malformed value such as 55,755800.
std::string LocationDocument(const char* latitude, const char* longitude)
{
    return std::string("<location_description><common><version>1.0</version></common><position><latitude>") +
           latitude + "</latitude><longitude>" + longitude + "</longitude></position></location_description>";
}

/// What the app reads of the answer, read the way the app reads it.
struct StartupAnswer
{
    // Keyed by the host's type attribute; if a type came twice, the later host would replace the
    // earlier one.
    std::map<std::string, std::string> hosts;
    std::string country;
    // The attribute's own text, "true" or "false", so a different spelling fails the comparison.
    std::string reliable;
    // Pairs of type and enabled, kept in document order because the test checks entries by index.
    std::vector<std::pair<std::string, std::string>> verticals;
    std::string uuid;
    std::string clid;
    std::string speechVoiceHost;
    std::string speechUuid;
};

// Fills the answer from the parsed body. The sections query_hosts, locale, search_verticals and
// parlotune have to be present, since their children are reached directly through them.
StartupAnswer Read(const std::string& body)
{
    tinyxml2::XMLDocument document;
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void. The code therefore runs on after a failed parse, and the root check below has to cope
    // with that.
    EXPECT_EQ(document.Parse(body.c_str()), tinyxml2::XML_SUCCESS) << body;
    StartupAnswer answer;
    const auto* root = document.RootElement();
    // The null test must stand first, as Name() may only be called on an existing root. On either
    // failure the caller gets an answer whose fields are all empty.
    if (root == nullptr || std::string(root->Name()) != "startup") {
        ADD_FAILURE() << "the root is not startup";
        return answer;
    }
    // GetText() gives null for an element without text, and a std::string must not be built from
    // null. A missing element and an empty one both become "", so the tests cannot tell them
    // apart.
    const auto text = [](const tinyxml2::XMLElement* element) {
        return element != nullptr && element->GetText() != nullptr ? std::string(element->GetText())
                                                                   : std::string();
    };
    for (auto* host = root->FirstChildElement("query_hosts")->FirstChildElement("host"); host != nullptr;
         host = host->NextSiblingElement("host"))
        answer.hosts[host->Attribute("type")] = text(host);
    const auto* country = root->FirstChildElement("locale")->FirstChildElement("country");
    answer.country = text(country);
    answer.reliable = country->Attribute("reliable");
    for (auto* v = root->FirstChildElement("search_verticals")->FirstChildElement("v"); v != nullptr;
         v = v->NextSiblingElement("v"))
        answer.verticals.emplace_back(v->Attribute("type"), v->Attribute("enabled"));
    answer.uuid = text(root->FirstChildElement("uuid"));
    answer.clid = text(root->FirstChildElement("search_clid"));
    const auto* speech = root->FirstChildElement("parlotune");
    // Speech hosts are walked whatever their element name and picked by their type attribute,
    // unlike the app's hosts above, which must be named host.
    for (auto* host = speech->FirstChildElement("query_hosts")->FirstChildElement(); host != nullptr;
         host = host->NextSiblingElement()) {
        if (std::string(host->Attribute("type")) == "voice")
            answer.speechVoiceHost = text(host);
    }
    answer.speechUuid = text(speech->FirstChildElement("uuid"));
    return answer;
}

TEST(StartupTest, GetAnswersWithTheStandinsHostsServicesAndSpeechSection)
{
    Server server;
    // The result converts to false when no HTTP response arrived at all, so it is asserted before
    // the status or body is read through it.
    const auto result = ClientFor(server)->Get(Path + "?" + StartupQuery("ru-RU"));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200) << result->body;
    EXPECT_EQ(result->get_header_value("Content-Type"), "text/xml; charset=utf-8");

    const auto answer = Read(result->body);
    // at() throws for a kind that the answer lacks, which ends the test as failed and does not add
    // an empty entry as operator[] would.
    for (const char* kind : {"Startup", "Search", "Suggest", "Kavlo", "Logs"})
        EXPECT_EQ(answer.hosts.at(kind), server.Address()) << kind;
    // Without a position the country is a guess from the locale.
    EXPECT_EQ(answer.country, "RU");
    EXPECT_EQ(answer.reliable, "false");
    // Fatal, because the next lines index into the list.
    ASSERT_EQ(answer.verticals.size(), 9u);
    EXPECT_EQ(answer.verticals[0], std::make_pair(std::string("auto"), std::string("false")));
    EXPECT_EQ(answer.verticals[2], std::make_pair(std::string("sites"), std::string("true")));
    EXPECT_EQ(answer.uuid.size(), 32u);
    EXPECT_FALSE(answer.clid.empty());
    // No speech address was set on this server, so the voice host falls back to the server's own
    // address.
    EXPECT_EQ(answer.speechVoiceHost, server.Address());
    EXPECT_EQ(answer.speechUuid, answer.uuid);

    // The same data gives the same identifier on every start.
    Server again;
    // Runs while the first server is still up, and leaves the locale to the default of
    // StartupQuery.
    EXPECT_EQ(Read(ClientFor(again)->Get(Path + "?" + StartupQuery())->body).uuid, answer.uuid);
}

TEST(StartupTest, AKnownUserIdentifierComesBackAndTheSpeechHostCanMove)
{
    Server server;
    server.SetSpeechAddress("http://127.0.0.1:9100");
    auto query = StartupQuery("en-US");
    // Inserted in front of the ampersand, giving ...&uuid=0123abcd&protocol_version..., so both
    // keys keep their separator. The key must occur in the query: otherwise find gives npos and
    // insert throws.
    query.insert(query.find("&protocol_version"), "&uuid=0123abcd");
    const auto answer = Read(ClientFor(server)->Get(Path + "?" + query)->body);
    // The identifier sent must return unchanged in both places, although it has 8 characters and
    // not the 32 of one that the server makes up.
    EXPECT_EQ(answer.uuid, "0123abcd");
    EXPECT_EQ(answer.speechUuid, "0123abcd");
    EXPECT_EQ(answer.speechVoiceHost, "http://127.0.0.1:9100");
    EXPECT_EQ(answer.country, "US");
}

// A position as it is sent and the locale element expected for it. The coordinates stay text so
// that they reach the server with exactly six decimals.
struct PositionCase
{
    const char* latitude;
    const char* longitude;
    const char* country;
    const char* reliable;
};

TEST(StartupTest, PostWithTheLocationDescriptionSetsTheCountryByPosition)
{
    Server server;
    // Every case is sent with the locale ru-RU, so AT and TR can only come from the position. For
    // the first case the country alone would prove nothing, as the locale gives RU too; there
    // reliable = "true" shows that the position was used.
    const PositionCase cases[] = {
        {"55.755800", "37.617300", "RU", "true"},
        {"48.208200", "16.373800", "AT", "true"},
        {"41.008200", "28.978400", "TR", "true"},
        // The middle of the ocean: no country there, so the locale's guess.
        {"-30.000000", "-30.000000", "RU", "false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latitude);
        const auto result =
            ClientFor(server)->Post(Path + "?" + StartupQuery("ru-RU"),
                                    httplib::MultipartFormDataItems{
                                        {"location_description", LocationDocument(c.latitude, c.longitude),
                                         "", "text/plain; charset=utf-8"}});
        ASSERT_TRUE(result);
        ASSERT_EQ(result->status, 200) << result->body;
        const auto answer = Read(result->body);
        EXPECT_EQ(answer.country, c.country);
        EXPECT_EQ(answer.reliable, c.reliable);
    }
}

// One broken request with the piece of text that the refusal must contain.
struct Violation
{
    const char* name;
    // A function and not a plain target, because the cases differ in method, body and content type
    // as well as in the query.
    std::function<httplib::Result(httplib::Client&)> send;
    const char* reason;
};

TEST(StartupTest, ARequestThatBreaksTheProtocolGets400WithTheReason)
{
    Server server;
    // A valid target, so that the POST cases using it are wrong in their body or content type
    // alone.
    const auto query = Path + "?" + StartupQuery();
    // An empty file name makes the part a text field; passing one turns the same content into a
    // file upload.
    const auto form = [](std::string name, std::string content, std::string fileName = "") {
        return httplib::MultipartFormDataItems{
            {std::move(name), std::move(content), std::move(fileName), ""}};
    };
    const Violation cases[] = {
        {"version that does not match its name",
         [](httplib::Client& c) {
             // The count 15 is the length of "app_version=502". Only the number changes, so it no
             // longer agrees with the version name, which still says 5.2.0.0.
             auto q = StartupQuery();
             return c.Get(Path + "?" + q.replace(q.find("app_version=502"), 15, "app_version=520"));
         },
         "version 5.2.0.0 travels as '502'"},
        {"unknown service",
         [](httplib::Client& c) {
             // The escaped comma is matched and put back together with the name, so the list stays
             // well formed and only its first entry becomes unknown.
             auto q = StartupQuery();
             return c.Get(Path + "?" + q.replace(q.find("auto%2C"), 7, "radio%2C"));
         },
         "'radio' is no service"},
        {"screen size not a number",
         [](httplib::Client& c) {
             auto q = StartupQuery();
             return c.Get(Path + "?" + q.replace(q.find("screen_height=720"), 17, "screen_height=7.2"));
         },
         "'screen_height' = '7.2'"},
        {"POST of plain text", [&](httplib::Client& c) { return c.Post(query, "x", "text/plain"); },
         "not multipart/form-data"},
        {"a part of another name",
         [&](httplib::Client& c) {
             return c.Post(query, form("location", LocationDocument("1.000000", "2.000000")));
         },
         "exactly one part, 'location_description'"},
        {"the part as a file",
         [&](httplib::Client& c) {
             // Name and content are right here; the file name a.xml is the only difference from a
             // valid form.
             return c.Post(query,
                           form("location_description", LocationDocument("1.000000", "2.000000"), "a.xml"));
         },
         "is text, not a file"},
        {"another document",
         [&](httplib::Client& c) { return c.Post(query, form("location_description", "<position/>")); },
         "not the location document"},
        {"latitude with a decimal comma",
         [&](httplib::Client& c) {
             return c.Post(query, form("location_description", LocationDocument("55,755800", "37.617300")));
         },
         "latitude '55,755800'"},
        {"form without its closing boundary",
         [&](httplib::Client& c) {
             // Written by hand because the body has to stop early: "--b" opens the part, but the
             // "--b--" that would end the form never comes.
             return c.Post(query, "--b\r\nContent-Disposition: form-data; name=location_description\r\n\r\nx",
                           "multipart/form-data; boundary=b");
         },
         "without its closing boundary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The client is a temporary that lives until the end of this statement, long enough for
        // the call. Each case gets a new one, so no connection carries over from a refused
        // request.
        const auto result = c.send(*ClientFor(server));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
        EXPECT_NE(result->body.find(c.reason), std::string::npos) << result->body;
    }
}

// The faults that the app's tests around the handshake ask for.
TEST(StartupTest, TheAnswerCanBeHeldBackOrLeaveTheSpeechSectionOut)
{
    // The options are filled in before the server is constructed, as they are handed to its
    // constructor.
    Server::Options options;
    options.startup.withoutSpeechSection = true;
    options.startup.delay = std::chrono::milliseconds(300);
    Server server(options);
    // Taken before the client is even created, so the measured span covers the whole delay. Only a
    // lower bound is checked, which a slow machine cannot break.
    const auto sent = std::chrono::steady_clock::now();
    const auto result = ClientFor(server)->Get(Path + "?" + StartupQuery("ru-RU"));
    ASSERT_TRUE(result);
    EXPECT_GE(std::chrono::steady_clock::now() - sent, options.startup.delay);
    ASSERT_EQ(result->status, 200) << result->body;
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(result->body.c_str()), tinyxml2::XML_SUCCESS);
    // The uuid is still there, which shows that the speech section alone was left out.
    EXPECT_NE(document.RootElement()->FirstChildElement("uuid"), nullptr);
    EXPECT_EQ(document.RootElement()->FirstChildElement("parlotune"), nullptr);
}

// The speech engine's own start-up request: its keys in their order, escaped as the engine does,
// which leaves a tilde and an apostrophe as they are.
TEST(SpeechStartupTest, TheEnginesRequestGetsItsHostsAndSettingsAndABrokenOne400)
{
    Server server;
    // Given without a scheme, and expected back below exactly as written.
    server.SetSpeechAddress("127.0.0.1:9100");
    const std::string path = "/parlotune/startup";
    // The keys stand in alphabetical order. The comma in ll is escaped as %2C and the blank in the
    // model is a plus sign, while ' and ~ stay raw.
    const std::string query =
        "app_id=Tovrin.Search&app_platform=wp&ll=0%2C0&locale=ru-RU&manufacturer=Kim's~Lab"
        "&model=Model+7&os_version=10&parlotune_version=233&parlotune_version_name=2.3.3"
        "&protocol_version=2&query_hosts=1&screen_height=800&screen_width=480&utf=1";
    const auto result = ClientFor(server)->Get(path + "?" + query);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200) << result->body;
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(result->body.c_str()), tinyxml2::XML_SUCCESS);
    const auto* root = document.RootElement();
    ASSERT_EQ(std::string(root->Name()), "startup");
    const auto* voice = root->FirstChildElement("query_hosts")->FirstChildElement("host");
    EXPECT_EQ(std::string(voice->Attribute("type")), "voice");
    EXPECT_EQ(std::string(voice->GetText()), "127.0.0.1:9100");
    EXPECT_NE(root->FirstChildElement("uuid"), nullptr);
    EXPECT_NE(root->FirstChildElement("soundformat"), nullptr);

    // Copies the valid query and swaps one piece, leaving the original intact for the next call.
    // The text in from must occur in the query, or replace throws.
    const auto replace = [&](const std::string& from, const std::string& to) {
        auto changed = query;
        changed.replace(changed.find(from), from.size(), to);
        return path + "?" + changed;
    };
    ExpectBadRequest(server, replace("ll=0%2C0", "ll=0,0"), "");
    // The same comma, escaped with lower-case hexadecimal digits: 2c is refused where 2C is
    // accepted.
    ExpectBadRequest(server, replace("ll=0%2C0", "ll=0%2c0"), "");
    // Both keys and values are valid; only their order is wrong.
    ExpectBadRequest(server, replace("app_platform=wp&ll=0%2C0", "ll=0%2C0&app_platform=wp"), "");
    // The version name 2.3.3 calls for 233, so 23 contradicts it.
    ExpectBadRequest(server, replace("parlotune_version=233", "parlotune_version=23"), "travels as '233'");
    ExpectBadRequest(server, replace("&utf=1", ""), "utf");
    // An escape that is valid in a URL but that the engine would not write is refused as well.
    ExpectBadRequest(server, replace("Kim's", "Kim%27s"), "travels unescaped");
    ExpectBadRequest(server, replace("Kim's", "Kim,s"), "unescaped");
}

} // namespace

} // namespace Tovrin::Standin::Tests
