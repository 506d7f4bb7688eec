#pragma once

#include "base/Serialization/JsonMapping.h"
#include "base/Serialization/Serializers.h"

namespace Tovrin::Serialization {

/// JSON of a declared record (see JsonMapping.h): compact, members in table order, absent values as
/// null, derived records in base-typed members with a leading "$type".
template <class T> class JsonSerializer final : public ISerializerDeserializer<T>
{
public:
    QString Serialize(const T& value) const override { return QString::fromStdString(WriteJson(value)); }

    void Serialize(const T& value, QIODevice& outStream) const override
    {
        const std::string text = WriteJson(value);
        if (outStream.write(text.data(), qint64(text.size())) != qint64(text.size()))
            throw std::runtime_error("Could not write the JSON: " + outStream.errorString().toStdString());
    }

    std::optional<T> Deserialize(const QString& value) const override
    {
        if (value.isNull())
            throw ArgumentNullException("value");
        const QByteArray utf8 = value.toUtf8();
        return ReadJson<T>(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    }

    std::optional<T> Deserialize(QIODevice& stream) const override
    {
        const QByteArray utf8 = ToUtf8(stream.readAll());
        return ReadJson<T>(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    }
};

} // namespace Tovrin::Serialization
