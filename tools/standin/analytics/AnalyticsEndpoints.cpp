#include "AnalyticsEndpoints.h"

#include <chrono>
#include <ctime>
#include <map>
#include <optional>
#include <regex>

#include "report_wire.pb.h"
#include "standin/text/Ascii.h"
#include "standin/text/Gzip.h"

namespace Tovrin::Standin::Analytics {
namespace {

using Pairs = std::multimap<std::string, std::string>;

bool IsUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

/// A query of "key=value" pairs whose values are percent-encoded URI components: any raw byte
/// but the unreserved ones is an error, so a client that forgot to escape is caught.
std::optional<Pairs> ParseQuery(std::string_view query, std::string& error)
{
    Pairs pairs;
    std::size_t start = 0;
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view pair = query.substr(start, end - start);
        start = end + 1;
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            error = "pair without '=': " + std::string(pair);
            return std::nullopt;
        }
        std::string decoded;
        const std::string_view value = pair.substr(equals + 1);
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '%' && i + 2 < value.size() && Text::HexDigitValue(value[i + 1]) >= 0 &&
                Text::HexDigitValue(value[i + 2]) >= 0) {
                decoded += static_cast<char>(Text::HexDigitValue(value[i + 1]) * 16 +
                                             Text::HexDigitValue(value[i + 2]));
                i += 2;
            } else if (IsUnreserved(value[i])) {
                decoded += value[i];
            } else {
                error = "unescaped '" + std::string(1, value[i]) + "' in the value of " +
                        std::string(pair.substr(0, equals));
                return std::nullopt;
            }
        }
        pairs.emplace(std::string(pair.substr(0, equals)), decoded);
        if (end == query.size())
            break;
    }
    return pairs;
}

/// The first key whose value is not the expected one.
std::optional<std::string> Expect(const Pairs& pairs, const std::map<std::string, std::string>& expected)
{
    for (const auto& [key, value] : expected) {
        const auto found = pairs.find(key);
        if (found == pairs.end() || found->second != value)
            return key + " must be " + value;
    }
    return std::nullopt;
}

std::string HttpDate()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return text;
}

/// The first field, at any depth, that the schema does not know.
std::optional<std::string> UnknownField(const google::protobuf::Message& message)
{
    const auto* reflection = message.GetReflection();
    if (reflection->GetUnknownFields(message).field_count() > 0)
        return message.GetDescriptor()->full_name() + " field " +
               std::to_string(reflection->GetUnknownFields(message).field(0).number());
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const auto* field : fields) {
        if (field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
        if (field->is_repeated()) {
            for (int i = 0; i < reflection->FieldSize(message, field); ++i) {
                if (auto unknown = UnknownField(reflection->GetRepeatedMessage(message, field, i)))
                    return unknown;
            }
        } else if (auto unknown = UnknownField(reflection->GetMessage(message, field))) {
            return unknown;
        }
    }
    return std::nullopt;
}

} // namespace

Answer StartupEndpoint::Handle(const RecordedRequest& request, const ServerFacts& facts)
{
    std::string error;
    const auto pairs = ParseQuery(request.Query(), error);
    if (!pairs)
        return Answer::BadRequest(error);
    if (pairs->count("protocol_version") != 2 || pairs->find("protocol_version")->second != "2")
        return Answer::BadRequest("protocol_version=2 must stand twice");
    if (auto fault = Expect(
            *pairs,
            {{"query_hosts", "1"}, {"analytics_sdk_version", "202"}, {"analytics_sdk_version_name", "2.2"}}))
        return Answer::BadRequest(*fault);
    // The maker and model are left out when the device does not tell them, as the client must.
    for (const char* key : {"app_platform", "os_version", "app_id", "locale"}) {
        if (!pairs->contains(key))
            return Answer::BadRequest(std::string(key) + " is missing");
    }
    const auto uuid = pairs->find("uuid");
    Answer answer = Answer::Xml("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<startup>\n  <uuid>" +
                                (uuid != pairs->end() ? uuid->second : std::string(DeviceUuid)) +
                                "</uuid>\n  <query_hosts>\n    <host type=\"report\">" + facts.address +
                                "</host>\n    <host type=\"check_updates\">" + facts.address +
                                "/check_updates</host>\n  </query_hosts>\n</startup>\n");
    answer.headers.emplace_back("Date", HttpDate());
    return answer;
}

Answer ReportEndpoint::Handle(const RecordedRequest& request, const ServerFacts&)
{
    std::string error;
    const auto pairs = ParseQuery(request.Query(), error);
    if (!pairs)
        return Answer::BadRequest(error);
    static const std::regex guid(
        "^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$");
    if (!request.Query().starts_with("uuid=") || pairs->find("uuid")->second.empty())
        return Answer::BadRequest("the query must begin with the uuid");
    const auto key = pairs->find("api_key_128");
    if (key == pairs->end() || !std::regex_match(key->second, guid))
        return Answer::BadRequest("api_key_128 must be the API key");
    if (auto fault =
            Expect(*pairs, {{"ver", "1"}, {"app_framework", "native"}, {"analytics_sdk_version", "202"}}))
        return Answer::BadRequest(*fault);
    if (request.Header("Content-Encoding") != "gzip")
        return Answer::BadRequest("the body must be gzip-compressed");
    const auto body = Text::Gunzip(request.body);
    if (!body)
        return Answer::BadRequest("the body is no whole gzip member");

    tovrin::standin::analytics::ReportMessage message;
    if (!message.ParsePartialFromString(*body))
        return Answer::BadRequest("the body is no report message");
    if (!message.IsInitialized())
        return Answer::BadRequest("missing required fields: " + message.InitializationErrorString());
    if (auto unknown = UnknownField(message))
        return Answer::BadRequest("unknown " + *unknown);
    if (message.sessions_size() == 0)
        return Answer::BadRequest("a report carries at least one session");

    ReceivedReport report;
    report.query = std::string(request.Query());
    report.userAgent = request.Header("User-Agent").value_or("");
    report.sendTime = message.send_time().timestamp();
    for (const auto& session : message.sessions()) {
        ReceivedSession received{session.id(),
                                 session.session_desc().locale(),
                                 session.session_desc().start_time().time_zone(),
                                 session.session_desc().start_time().server_time_offset(),
                                 {}};
        for (const auto& event : session.events())
            received.events.push_back({event.number(), event.time(), static_cast<int>(event.type()),
                                       event.name(), event.value(), event.is_truncated(),
                                       event.has_location()});
        report.sessions.push_back(std::move(received));
    }
    const std::lock_guard lock(_mutex);
    _reports.push_back(std::move(report));
    return Answer::Text(200, "");
}

std::vector<ReceivedReport> ReportEndpoint::Reports() const
{
    const std::lock_guard lock(_mutex);
    return _reports;
}

std::shared_ptr<ReportEndpoint> AddAnalyticsEndpoints(Server& server)
{
    server.AddEndpoint(std::make_shared<StartupEndpoint>());
    auto reports = std::make_shared<ReportEndpoint>();
    server.AddEndpoint(reports);
    return reports;
}

} // namespace Tovrin::Standin::Analytics
