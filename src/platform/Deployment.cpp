#include "platform/Deployment.h"

#include <array>
#include <charconv>
#include <functional>
#include <nlohmann/json.hpp>
#include <span>

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include "platform/BuildFacts.h"

namespace Tovrin::Platform {
namespace {

using nlohmann::json;

/// A value that does not fit its key; the caller adds the file and the key.
class BadValue : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A key inside a value that has no such member; reported with its whole path.
class UnknownKey : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The number as a person writes it: -90, 30.5, 10000000.
std::string Shortest(double number)
{
    std::array<char, 32> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed).ptr;
    return {buffer.data(), end};
}

template <typename Record> struct Member
{
    const char* name;
    bool required;
    std::function<void(Record&, const json&)> read;
};

QString Text(const json& value)
{
    if (!value.is_string())
        throw BadValue("must be a text");
    return QString::fromStdString(value.get<std::string>());
}

void Matching(const QString& text, const char* pattern, const char* expected)
{
    if (!QRegularExpression(QLatin1String(pattern)).match(text).hasMatch())
        throw BadValue(std::string("must be ") + expected);
}

template <typename Record> auto Host(QString Record::* field)
{
    return [field](Record& record, const json& value) {
        const QString text = Text(value);
        const QUrl url(text, QUrl::StrictMode);
        const QString scheme = url.scheme();
        if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
            url.host().isEmpty() || !url.path().isEmpty() || url.hasQuery() || url.hasFragment() ||
            !url.userInfo().isEmpty())
            throw BadValue("must be http or https, a host and an optional port, without a path");
        record.*field = url.toString(QUrl::FullyEncoded);
    };
}

template <typename Record> auto Pattern(QString Record::* field, const char* pattern, const char* expected)
{
    return [=](Record& record, const json& value) {
        const QString text = Text(value);
        Matching(text, pattern, expected);
        record.*field = text;
    };
}

constexpr const char* GuidPattern =
    "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$";
constexpr const char* BracedGuidPattern =
    "^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$";

template <typename Enum, size_t N>
Enum Choice(const json& value, const std::array<std::pair<const char*, Enum>, N>& choices,
            const char* expected)
{
    const QString text = Text(value);
    for (const auto& [name, choice] : choices) {
        if (text == QLatin1String(name))
            return choice;
    }
    throw BadValue(std::string("must be one of ") + expected);
}

double Number(const json& value, const char* name, double low, double high)
{
    if (!value.is_number() || value.get<double>() < low || value.get<double>() > high)
        throw BadValue(std::string(name) + " must be a number from " + Shortest(low) + " to " +
                       Shortest(high));
    return value.get<double>();
}

FixedPosition Position(const json& value)
{
    if (!value.is_object())
        throw BadValue("must be an object with latitude, longitude and an optional accuracy");
    FixedPosition position;
    for (const auto& [key, item] : value.items()) {
        if (key == "latitude")
            position.latitude = Number(item, "latitude", -90, 90);
        else if (key == "longitude")
            position.longitude = Number(item, "longitude", -180, 180);
        else if (key == "accuracy")
            position.accuracy = Number(item, "accuracy", 0, 1e7);
        else
            throw UnknownKey(key);
    }
    if (!value.contains("latitude") || !value.contains("longitude"))
        throw BadValue("needs both latitude and longitude");
    return position;
}

class Reader
{
public:
    explicit Reader(QString source)
        : _source(std::move(source))
    {}

    /// Reads the members of `object` into `record`; `path` names the enclosing keys.
    template <typename Record>
    void Read(Record& record, const json& object, std::span<const Member<Record>> members, bool requireAll,
              const std::string& path = {}) const
    {
        if (!object.is_object())
            Fail(path.empty() ? "the file must hold one JSON object" : "\"" + path + "\" must be an object");
        for (const auto& [key, value] : object.items()) {
            std::string name = path;
            if (!name.empty())
                name += '.';
            name += key;
            // NOLINTBEGIN(clang-analyzer-core.CallAndMessage): the analyzer takes a structured
            // binding captured by a lambda for uninitialised.
            const auto member = std::find_if(members.begin(), members.end(),
                                             [&](const Member<Record>& m) { return key == m.name; });
            // NOLINTEND(clang-analyzer-core.CallAndMessage)
            if (member == members.end())
                Fail("unknown key \"" + name + "\"");
            try {
                member->read(record, value);
            } catch (const BadValue& error) {
                Fail("\"" + name + "\" " + error.what());
            } catch (const UnknownKey& error) {
                Fail("unknown key \"" + name + "." + error.what() + "\"");
            }
        }
        if (!requireAll)
            return;
        for (const auto& member : members) {
            if (member.required && !object.contains(member.name))
                Fail("missing key \"" + (path.empty() ? std::string() : path + ".") + member.name + "\"");
        }
    }

    [[noreturn]] void Fail(const std::string& problem) const
    {
        throw DeploymentException("deployment settings " + _source.toStdString() + ": " + problem);
    }

private:
    QString _source;
};

const std::array<Member<CompanionApps>, 3> CompanionMembers = {{
    {"maps", true, Pattern(&CompanionApps::maps, BracedGuidPattern, "a GUID in braces")},
    {"navigator", true, Pattern(&CompanionApps::navigator, BracedGuidPattern, "a GUID in braces")},
    {"weather", true, Pattern(&CompanionApps::weather, BracedGuidPattern, "a GUID in braces")},
}};

const std::array<Member<DeviceOverrides>, 4> DeviceMembers = {{
    {"locationAccess", false,
     [](DeviceOverrides& device, const json& value) {
         device.locationAccess = Choice<LocationAccessMode, 3>(value,
                                                               {{{"ask", LocationAccessMode::Ask},
                                                                 {"allow", LocationAccessMode::Allow},
                                                                 {"deny", LocationAccessMode::Deny}}},
                                                               "ask, allow, deny");
     }},
    {"position", false,
     [](DeviceOverrides& device, const json& value) { device.position = Position(value); }},
    {"cameraImage", false,
     [](DeviceOverrides& device, const json& value) {
         const QString path = Text(value);
         if (path.isEmpty())
             throw BadValue("must name a picture file");
         device.cameraImage = path;
     }},
    {"theme", false,
     [](DeviceOverrides& device, const json& value) {
         device.theme = Choice<ThemeChoice, 3>(
             value,
             {{{"system", ThemeChoice::System}, {"light", ThemeChoice::Light}, {"dark", ThemeChoice::Dark}}},
             "system, light, dark");
     }},
}};

using S = DeploymentSettings;

std::vector<Member<S>> SettingsMembers(const Reader& reader, bool requireAll)
{
    auto nested = [&reader, requireAll]<typename Record, size_t N>(
                      Record S::* field, const std::array<Member<Record>, N>& members, const char* name) {
        return [&reader, requireAll, field, &members, name](S& record, const json& value) {
            reader.Read<Record>(record.*field, value, members, requireAll, name);
        };
    };
    return {
        {"startupHost", true, Host(&S::startupHost)},
        {"defaultHost", true, Host(&S::defaultHost)},
        {"regionHost", true, Host(&S::regionHost)},
        {"mapsHost", true, Host(&S::mapsHost)},
        {"weatherIconHost", true, Host(&S::weatherIconHost)},
        {"speechStartupHost", true, Host(&S::speechStartupHost)},
        {"analyticsStartupHost", true, Host(&S::analyticsStartupHost)},
        {"distributionId", true, Pattern(&S::distributionId, "^[0-9]+$", "decimal digits")},
        {"searchLogSalt", true, Pattern(&S::searchLogSalt, "^.{7}$", "a text of 7 characters")},
        {"searchLogIv", true,
         [](S& record, const json& value) {
             const QString text = Text(value);
             Matching(text, "^[0-9A-Fa-f]{32}$", "32 hexadecimal digits (16 bytes)");
             record.searchLogIv = QByteArray::fromHex(text.toLatin1());
         }},
        {"speechApiKey", true, Pattern(&S::speechApiKey, GuidPattern, "a GUID")},
        {"musicDeviceId", true, Pattern(&S::musicDeviceId, GuidPattern, "a GUID")},
        {"analyticsApiKey", true, Pattern(&S::analyticsApiKey, GuidPattern, "a GUID")},
        {"companionApps", true, nested(&S::companionApps, CompanionMembers, "companionApps")},
        {"device", false, nested(&S::device, DeviceMembers, "device")},
    };
}

void Apply(DeploymentSettings& settings, const QByteArray& bytes, const QString& source, bool requireAll)
{
    const Reader reader(source);
    json document;
    try {
        document = json::parse(bytes.constBegin(), bytes.constEnd());
    } catch (const json::parse_error& error) {
        reader.Fail(std::string("not valid JSON (") + error.what() + ")");
    }
    const auto members = SettingsMembers(reader, requireAll);
    reader.Read<S>(settings, document, members, requireAll);
}

} // namespace

DeploymentSettings ParseDeployment(const QByteArray& base, const QString& baseName,
                                   const std::optional<QString>& overrideFile)
{
    DeploymentSettings settings;
    Apply(settings, base, baseName, true);
    if (overrideFile) {
        QFile file(*overrideFile);
        if (!file.open(QIODevice::ReadOnly))
            throw DeploymentException("deployment settings " + overrideFile->toStdString() +
                                      ": cannot be read (" + file.errorString().toStdString() + ")");
        Apply(settings, file.readAll(), *overrideFile, false);
    }
    return settings;
}

DeploymentSettings LoadDeployment(const std::optional<QString>& overrideFile)
{
    return ParseDeployment(QByteArray(BuildFacts::DeploymentBytes, sizeof BuildFacts::DeploymentBytes - 1),
                           QStringLiteral("(built in)"), overrideFile);
}

} // namespace Tovrin::Platform
