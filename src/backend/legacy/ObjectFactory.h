#pragma once

#include <map>

#include "backend/legacy/Properties.h"

namespace Tovrin::Legacy {

/// Turns a tree of property records into objects. An element defined under a reference id is
/// built once; every reference to it gets that same object.
class ObjectFactory
{
public:
    /// The object that the record describes; none for a null record. A missing record is
    /// ArgumentNullException("property"); anything the types refuse is a LegacyFormatException.
    Value CreateObject(const Property* property);

private:
    /// The instance, entered under its id before its properties are filled.
    Value CreateComplex(const ComplexProperty& property);
    Value CreateCollection(const CollectionProperty& property);
    Value CreateDictionary(const DictionaryProperty& property);
    Value CreateSingleDimensionalArray(const SingleDimensionalArrayProperty& property);
    Value CreateMultiDimensionalArray(const MultiDimensionalArrayProperty& property);
    Value Instance(const Property& property);
    /// The object of a slot of the given type: none, or an object of that type.
    Value CreateItem(const Property* item, const LegacyType& type, const char* what);
    void FillProperties(Value& object, const ComplexProperty& property);
    void Remember(const Property& property, const Value& object);

    std::map<std::int32_t, Value> _objects;
};

} // namespace Tovrin::Legacy
