#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QIODevice>

#include "backend/legacy/Properties.h"
#include "backend/legacy/SizeOptimizedBinaryReader.h"

namespace Tovrin::Legacy {

/// Reads the settings file of older versions: bytes to a tree of property records, then to
/// objects. One instance serves one read: its reference table outlives the read, so a second read
/// fails at the first id that the first one defined.
class LegacyDeserializer
{
public:
    /// Elements nest at most this deep; a real file nests four levels.
    static constexpr int MaxDepth = 64;

    /// The root object (a MainModel in a real file); a damaged file is a LegacyFormatException and
    /// never a partial result. The stream is read to its end and left open.
    Value Deserialize(QIODevice& stream);

private:
    Property* ReadElement(std::uint8_t code, QString name, const TypeRef& expectedType, int depth);
    void ReadBody(Property& property, const TypeRef& ownType, int depth);
    void ReadProperties(ComplexProperty& property, const TypeRef& ownType, int depth);
    void ReadItems(std::vector<Property*>& items, const TypeRef& expectedType, int depth);
    Property* ReadChild(const TypeRef& expectedType, int depth);
    template <class T> T* Make(QString name, TypeRef type);

    SizeOptimizedBinaryReader _reader;
    std::map<std::int32_t, ReferenceTargetProperty*> _references;
    /// What the multi-dimensional arrays of this read may still hold, in elements.
    qsizetype _arrayElementBudget = 0;
    /// Owns every record made; the records point at one another.
    std::vector<std::unique_ptr<Property>> _records;
};

} // namespace Tovrin::Legacy
