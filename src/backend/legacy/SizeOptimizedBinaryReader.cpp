/*
 * Loads a whole legacy settings stream into memory and turns the name and type indexes found in it
 * into table entries. Open has to come first: it reads the name table, then the type table, and
 * leaves the position just behind them, where the other calls go on reading.
 */
#include "backend/legacy/SizeOptimizedBinaryReader.h"

namespace Tovrin::Legacy {

void SizeOptimizedBinaryReader::Open(QIODevice& stream)
{
    if (!stream.isReadable())
        throw LegacyFormatException("The legacy settings stream is not readable");
    _reader = ByteReader(stream.readAll());
    _names.clear();
    _types.clear();

    const std::int32_t nameCount = ReadCount();
    for (std::int32_t i = 0; i < nameCount; ++i) {
        const auto name = BinaryReaderTools::ReadString(_reader);
        // An entry without a name still takes its slot, so the indexes of the entries behind it
        // stay right.
        _names.push_back(name.value_or(QString()));
    }
    const std::int32_t typeCount = ReadCount();
    for (std::int32_t i = 0; i < typeCount; ++i)
        _types.push_back(TypeMapping::GetType(BinaryReaderTools::ReadString(_reader)));
}

QString SizeOptimizedBinaryReader::ReadName()
{
    return _names[std::size_t(ReadIndex(_names.size(), "name"))];
}

TypeRef SizeOptimizedBinaryReader::ReadType()
{
    return _types[std::size_t(ReadIndex(_types.size(), "type"))];
}

std::int32_t SizeOptimizedBinaryReader::ReadIndex(std::size_t tableSize, const char* table)
{
    const std::int32_t index = ReadNumber();
    // A table of 3 entries admits 0 to 2; an empty table admits no index at all.
    if (index < 0 || std::size_t(index) >= tableSize)
        throw LegacyFormatException(std::string("The ") + table + " index " + std::to_string(index) +
                                    " lies outside its table of " + std::to_string(tableSize));
    return index;
}

} // namespace Tovrin::Legacy
