#include "platform/SettingsStore.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/Files.h"
#include "platform/async/Clock.h"

namespace Tovrin::Platform {
namespace {

using nlohmann::ordered_json;

// Each value is stored with its type, since JSON alone cannot tell a 32-bit integer from a
// 64-bit one or a whole double from an integer: {"Key": {"type": "int32", "value": 5}}.
constexpr const char* TypeNames[] = {"string", "bool", "int32", "int64", "double"};

QJsonObject ToJson(const SettingValue& value)
{
    QJsonObject stored;
    stored.insert(u"type"_qs, QLatin1String(TypeNames[value.index()]));
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, double>) {
                // JSON has no NaN or infinity; they travel as texts.
                if (std::isnan(v))
                    stored.insert(u"value"_qs, u"NaN"_qs);
                else if (std::isinf(v))
                    stored.insert(u"value"_qs, v > 0 ? u"Infinity"_qs : u"-Infinity"_qs);
                else
                    stored.insert(u"value"_qs, v);
            } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                stored.insert(u"value"_qs, qint64{v});
            } else {
                stored.insert(u"value"_qs, v);
            }
        },
        value);
    return stored;
}

SettingValue FromJson(const ordered_json& stored)
{
    const std::string type = stored.at("type").get<std::string>();
    const ordered_json& value = stored.at("value");
    if (type == "string")
        return QString::fromStdString(value.get<std::string>());
    if (type == "bool" && value.is_boolean())
        return value.get<bool>();
    if (type == "int32" && value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(number);
    }
    if (type == "int64" && value.is_number_integer())
        return value.get<std::int64_t>();
    if (type == "double") {
        if (value.is_number())
            return value.get<double>();
        const std::string text = value.get<std::string>();
        if (text == "NaN")
            return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity" || text == "-Infinity")
            return text[0] == '-' ? -std::numeric_limits<double>::infinity()
                                  : std::numeric_limits<double>::infinity();
    }
    throw std::runtime_error("a value of type \"" + type + "\" does not hold " + value.dump());
}

// A stored entry as Qt read it, for the one reader of entries above. Integers stay integers.
ordered_json ToNlohmann(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        if (value.toVariant().typeId() == QMetaType::LongLong)
            return value.toInteger();
        return value.toDouble();
    case QJsonValue::String:
        return value.toString().toStdString();
    case QJsonValue::Object: {
        ordered_json object = ordered_json::object();
        const QJsonObject members = value.toObject();
        for (auto it = members.begin(); it != members.end(); ++it)
            object[it.key().toStdString()] = ToNlohmann(it.value());
        return object;
    }
    case QJsonValue::Array: {
        ordered_json array = ordered_json::array();
        for (const auto& element : value.toArray())
            array.push_back(ToNlohmann(element));
        return array;
    }
    default:
        return nullptr;
    }
}

} // namespace

JsonSettingsStore::JsonSettingsStore(QString filePath)
    : _filePath(std::move(filePath))
{
    Load();
}

void JsonSettingsStore::Load()
{
    QFile file(_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        KeepAside(file.errorString(), QStringLiteral("the settings start empty"), Keeping::Move);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (LoadWhole(bytes))
        return;

    // Entry by entry: each member of the top-level object is read as soon as it is complete, so
    // that one bad value, or a file cut short, costs only the entries concerned.
    QMap<QString, SettingValue> values;
    QStringList leftOut;
    std::string key;
    bool isObject = false;
    const auto entry = [&](int depth, ordered_json::parse_event_t event, ordered_json& parsed) {
        using Event = ordered_json::parse_event_t;
        if (depth == 0 && event == Event::object_start)
            isObject = true;
        if (depth != 1 || !isObject)
            return true;
        if (event == Event::key) {
            key = parsed.get<std::string>();
            return true;
        }
        if (event != Event::value && event != Event::object_end && event != Event::array_end)
            return true;
        try {
            values.insert(QString::fromStdString(key), FromJson(parsed));
        } catch (const std::exception& error) {
            leftOut.append(QStringLiteral("\"%1\" (%2)")
                               .arg(QString::fromStdString(key), QString::fromUtf8(error.what())));
        }
        return false; // nothing of the document is kept but the values read
    };
    const ordered_json document = ordered_json::parse(bytes.constBegin(), bytes.constEnd(), entry, false);
    _values = std::move(values);
    if (document.is_discarded() || !document.is_object())
        leftOut.append(QStringLiteral("everything after the first fault of the file's form"));
    if (leftOut.isEmpty())
        return;
    KeepAside(QStringLiteral("entries left out: ") + leftOut.join(QStringLiteral(", ")),
              QStringLiteral("every other entry was kept"), Keeping::Copy);
}

bool JsonSettingsStore::LoadWhole(const QByteArray& bytes)
{
    // Qt's reader first, since it reads a large value many times faster; a file that it takes
    // whole and whose every value fits is the common case.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    QMap<QString, SettingValue> values;
    const QJsonObject object = document.object();
    try {
        for (auto it = object.begin(); it != object.end(); ++it)
            values.insert(it.key(), FromJson(ToNlohmann(it.value())));
    } catch (const std::exception&) {
        return false;
    }
    _values = std::move(values);
    return true;
}

void JsonSettingsStore::KeepAside(const QString& problem, const QString& outcome, Keeping keeping)
{
    const QString keptAt = _filePath + QStringLiteral(".damaged-") +
                           Async::CurrentClock().UtcNow().toString(QStringLiteral("yyyyMMddThhmmsszzz"));
    const bool kept =
        keeping == Keeping::Move ? QFile::rename(_filePath, keptAt) : QFile::copy(_filePath, keptAt);
    _damageReport = QStringLiteral("The settings file %1 cannot be read whole (%2); %3, and %4")
                        .arg(_filePath, problem,
                             kept ? QStringLiteral("it was kept as %1").arg(keptAt)
                                  : QStringLiteral("it could not be kept aside"),
                             outcome);
}

void JsonSettingsStore::Save(const QMap<QString, SettingValue>& values) const
{
    QJsonObject document;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        document.insert(it.key(), ToJson(it.value()));
    WriteFileAtomically(_filePath, QJsonDocument(document).toJson(QJsonDocument::Indented));
}

std::optional<SettingValue> JsonSettingsStore::Value(const QString& key) const
{
    const std::lock_guard lock(_mutex);
    const auto it = _values.constFind(key);
    if (it == _values.cend())
        return std::nullopt;
    return *it;
}

void JsonSettingsStore::SetValue(const QString& key, SettingValue value)
{
    const std::lock_guard lock(_mutex);
    QMap<QString, SettingValue> changed = _values;
    changed.insert(key, value);
    Save(changed);
    _values = std::move(changed);
}

bool JsonSettingsStore::Contains(const QString& key) const
{
    const std::lock_guard lock(_mutex);
    return _values.contains(key);
}

void JsonSettingsStore::Remove(const QString& key)
{
    const std::lock_guard lock(_mutex);
    if (!_values.contains(key))
        return;
    QMap<QString, SettingValue> changed = _values;
    changed.remove(key);
    Save(changed);
    _values = std::move(changed);
}

} // namespace Tovrin::Platform
