#include "platform/SettingsStore.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "platform/Files.h"
#include "platform/async/Clock.h"

namespace Tovrin::Platform {
namespace {

using nlohmann::ordered_json;

// Each value is stored with its type, since JSON alone cannot tell a 32-bit integer from a
// 64-bit one or a whole double from an integer: {"Key": {"type": "int32", "value": 5}}.
constexpr const char* TypeNames[] = {"string", "bool", "int32", "int64", "double"};

ordered_json ToJson(const SettingValue& value)
{
    ordered_json stored;
    stored["type"] = TypeNames[value.index()];
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>) {
                stored["value"] = v.toStdString();
            } else if constexpr (std::is_same_v<T, double>) {
                // JSON has no NaN or infinity; they travel as texts.
                if (std::isnan(v))
                    stored["value"] = "NaN";
                else if (std::isinf(v))
                    stored["value"] = v > 0 ? "Infinity" : "-Infinity";
                else
                    stored["value"] = v;
            } else {
                stored["value"] = v;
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
    std::string problem;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString().toStdString();
    } else {
        const QByteArray bytes = file.readAll();
        file.close();
        try {
            const ordered_json document = ordered_json::parse(bytes.constBegin(), bytes.constEnd());
            if (!document.is_object())
                throw std::runtime_error("the file does not hold a JSON object");
            QMap<QString, SettingValue> values;
            for (const auto& [key, stored] : document.items()) {
                try {
                    values.insert(QString::fromStdString(key), FromJson(stored));
                } catch (const std::exception& error) {
                    throw std::runtime_error("key \"" + key + "\": " + error.what());
                }
            }
            _values = std::move(values);
            return;
        } catch (const std::exception& error) {
            problem = error.what();
        }
    }

    const QString keptAt = _filePath + QStringLiteral(".damaged-") +
                           Async::CurrentClock().UtcNow().toString(QStringLiteral("yyyyMMddThhmmsszzz"));
    const bool kept = QFile::rename(_filePath, keptAt);
    _damageReport =
        QStringLiteral("The settings file %1 cannot be read (%2); %3 and the settings start empty")
            .arg(_filePath, QString::fromStdString(problem),
                 kept ? QStringLiteral("it was kept as %1").arg(keptAt)
                      : QStringLiteral("it could not be moved aside"));
}

void JsonSettingsStore::Save(const QMap<QString, SettingValue>& values) const
{
    ordered_json document = ordered_json::object();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        document[it.key().toStdString()] = ToJson(it.value());
    const std::string text = document.dump(2);
    WriteFileAtomically(_filePath, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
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
