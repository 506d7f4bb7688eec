#pragma once

#include <optional>

#include <QIODevice>
#include <QString>

namespace Tovrin::Serialization {

/// Reads a T from a byte stream or a text; nothing where the input holds no value (JSON null).
/// The stream is read to its end and left open.
template <class T> class IDeserializer
{
public:
    virtual ~IDeserializer() = default;
    virtual std::optional<T> Deserialize(QIODevice& stream) const = 0;
    virtual std::optional<T> Deserialize(const QString& value) const = 0;
};

template <class T> class ISerializer
{
public:
    virtual ~ISerializer() = default;
    virtual QString Serialize(const T& value) const = 0;
    /// Writes UTF-8 without a byte-order mark; the stream stays open.
    virtual void Serialize(const T& value, QIODevice& outStream) const = 0;
};

template <class T> class ISerializerDeserializer : public ISerializer<T>, public IDeserializer<T>
{};

/// The text of a whole stream or byte array: UTF-8 unless a byte-order mark names UTF-16 or UTF-32;
/// the mark itself is dropped.
QString DecodeText(const QByteArray& bytes);
/// The bytes as UTF-8 without a byte-order mark, converting from UTF-16 or UTF-32 when a mark says so.
QByteArray ToUtf8(QByteArray bytes);

} // namespace Tovrin::Serialization
