#pragma once

#include <QIODevice>

#include "backend/legacy/BinaryReaderTools.h"

namespace Tovrin::Legacy {

/// The byte-level reader of one legacy settings file with its name and type tables. Indexes into
/// the tables are checked: one outside a table is a LegacyFormatException.
class SizeOptimizedBinaryReader
{
public:
    /// Reads the stream to its end (without closing it), then the name and the type tables.
    void Open(QIODevice& stream);

    std::uint8_t ReadElementCode() { return _reader.ReadByte(); }
    /// A name index; an entry without a name is a null text.
    QString ReadName();
    /// A type index; the entry may be none.
    TypeRef ReadType();
    std::int32_t ReadNumber() { return BinaryReaderTools::ReadNumber(_reader); }
    std::int32_t ReadCount() { return BinaryReaderTools::ReadCount(_reader); }
    std::vector<std::int32_t> ReadNumbers() { return BinaryReaderTools::ReadNumbers(_reader); }
    Value ReadValue(const TypeRef& type) { return BinaryReaderTools::ReadValue(_reader, type); }
    qsizetype Remaining() const { return _reader.Remaining(); }

private:
    std::int32_t ReadIndex(std::size_t tableSize, const char* table);

    ByteReader _reader;
    std::vector<QString> _names;
    std::vector<TypeRef> _types;
};

} // namespace Tovrin::Legacy
