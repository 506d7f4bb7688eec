/*
 * Turns a legacy settings stream into a tree of property records and lets ObjectFactory build the
 * objects from it. Each element goes through ReadElement, which makes its record and calls
 * ReadBody; that recurses through ReadProperties, ReadItems and ReadChild for whatever the element
 * contains. Types pass downwards as expectations, for elements that do not state their own. The
 * reference table, the array budget and the list of owned records are shared by the whole
 * recursion, and the order of the reads is the file's layout, so it cannot be rearranged.
 */
#include "backend/legacy/LegacyDeserializer.h"

#include <algorithm>
#include <limits>

#include "backend/legacy/ObjectFactory.h"

namespace Tovrin::Legacy {

namespace {

// Codes 8 and 10 to 13 are the variants with an id of the containers 2, 1, 3, 7 and 4. Code 9
// refers back to such an id and has no body.
bool CarriesReferenceId(std::uint8_t code)
{
    return code >= 8 && code <= 13;
}

} // namespace

Value LegacyDeserializer::Deserialize(QIODevice& stream)
{
    _reader.Open(stream);
    _arrayElementBudget = _reader.Remaining();
    // Code and name are read in separate statements because the evaluation order of call arguments
    // is not fixed. The root gets no expected type, so it has to state its own.
    const std::uint8_t code = _reader.ReadElementCode();
    QString name = _reader.ReadName();
    Property* root = ReadElement(code, std::move(name), nullptr, 0);
    return ObjectFactory().CreateObject(root);
}

template <class T> T* LegacyDeserializer::Make(QString name, TypeRef type)
{
    // The record lives on the heap, so the returned pointer stays valid while _records grows. It
    // is owned by this deserializer and must not be deleted by the caller.
    auto record = std::make_unique<T>(std::move(name), std::move(type));
    T* made = record.get();
    _records.push_back(std::move(record));
    return made;
}

Property* LegacyDeserializer::ReadElement(std::uint8_t code, QString name, const TypeRef& expectedType,
                                          int depth)
{
    // The root has depth 0, so depth 64 still passes and 65 throws. This bounds the recursion, and
    // with it the stack that a damaged file can use up.
    if (depth > MaxDepth)
        throw LegacyFormatException("The elements nest deeper than " + std::to_string(MaxDepth) + " levels");

    TypeRef type = _reader.ReadType();
    if (!type)
        type = expectedType;
    // For codes without an id nothing may be read here, or the reads after it would start at the
    // wrong byte.
    const std::int32_t referenceId = CarriesReferenceId(code) ? _reader.ReadNumber() : 0;

    // A reference becomes a record of its own, because its name and type can differ from those of
    // its target. The target must have been registered earlier in the stream; id 0 is never
    // registered and so fails here.
    if (code == 9) {
        const auto found = _references.find(referenceId);
        if (found == _references.end())
            throw LegacyFormatException("A reference to the undefined id " + std::to_string(referenceId));
        ReferenceTargetProperty& earlier = *found->second;
        ReferenceTargetProperty* copy = nullptr;
        switch (earlier.Art()) {
        case PropertyArt::Complex:
            copy = Make<ComplexProperty>(std::move(name), type);
            break;
        case PropertyArt::Collection:
            copy = Make<CollectionProperty>(std::move(name), type);
            break;
        case PropertyArt::Dictionary:
            copy = Make<DictionaryProperty>(std::move(name), type);
            break;
        case PropertyArt::SingleDimensionalArray:
            copy = Make<SingleDimensionalArrayProperty>(std::move(name), type);
            break;
        case PropertyArt::MultiDimensionalArray:
            copy = Make<MultiDimensionalArrayProperty>(std::move(name), type);
            break;
        default:
            throw LegacyFormatException("Unknown PropertyArt " + std::to_string(int(earlier.Art())));
        }
        copy->MakeFlatCopyFrom(earlier);
        // Every registered target carries its reference.
        ++earlier.Reference->Count; // NOLINT(bugprone-unchecked-optional-access)
        // The copy is marked as not processed, in contrast to the record that read the body.
        copy->Reference = ReferenceInfo{.Count = 1, .Id = referenceId, .IsProcessed = false};
        return copy;
    }

    Property* property = nullptr;
    switch (code) {
    case 1:
    case 10:
        property = Make<CollectionProperty>(std::move(name), type);
        break;
    case 2:
    case 8:
        property = Make<ComplexProperty>(std::move(name), type);
        break;
    case 3:
    case 11:
        property = Make<DictionaryProperty>(std::move(name), type);
        break;
    case 4:
    case 13:
        property = Make<MultiDimensionalArrayProperty>(std::move(name), type);
        break;
    case 5:
        return Make<NullProperty>(std::move(name), type);
    case 6: {
        auto* simple = Make<SimpleProperty>(std::move(name), type);
        simple->Value = _reader.ReadValue(type);
        return simple;
    }
    case 7:
    case 12:
        property = Make<SingleDimensionalArrayProperty>(std::move(name), type);
        break;
    default:
        throw LegacyFormatException("Unknown element code " + std::to_string(code));
    }

    // Codes 5, 6 and 9 have returned by now and the rest made a class derived from
    // ReferenceTargetProperty. A new case that breaks this has to return before the unchecked
    // cast.
    auto& target = static_cast<ReferenceTargetProperty&>(*property);
    // Registered before the body is read, so that an element inside can refer to the one that
    // encloses it. Ids of 0 or less count as none.
    if (referenceId > 0) {
        target.Reference = ReferenceInfo{.Count = 1, .Id = referenceId, .IsProcessed = true};
        if (!_references.emplace(referenceId, &target).second)
            throw LegacyFormatException("The reference id " + std::to_string(referenceId) +
                                        " is defined twice");
    }
    ReadBody(*property, type, depth);
    return property;
}

void LegacyDeserializer::ReadBody(Property& property, const TypeRef& ownType, int depth)
{
    // Dictionaries and collections are complex properties as well, so ComplexProperty has to be
    // tested last. Tested earlier, it would catch them and leave their element types and items
    // unread.
    if (auto* array = dynamic_cast<MultiDimensionalArrayProperty*>(&property)) {
        array->ElementType = _reader.ReadType();
        const std::int32_t dimensions = _reader.ReadCount();
        std::int64_t elements = 1;
        for (std::int32_t i = 0; i < dimensions; ++i) {
            DimensionInfo dimension;
            dimension.Length = _reader.ReadNumber();
            dimension.LowerBound = _reader.ReadNumber();
            // The writer stores every element, and each takes a byte at least: all the arrays of a
            // file together hold no more elements than it has bytes.
            elements *= std::max(dimension.Length, 0);
            if (dimension.Length < 0 || elements > _reader.Remaining() || elements > _arrayElementBudget)
                throw LegacyFormatException("An array's dimensions do not fit the bytes left");
            // Added in 64 bits, since the sum of two 32-bit numbers can overflow: lower bound
            // 2147483647 with length 1 gives 2147483648 and is refused.
            if (std::int64_t(dimension.LowerBound) + dimension.Length >
                std::numeric_limits<std::int32_t>::max())
                throw LegacyFormatException("An array's dimension runs past the largest index");
            array->DimensionInfos->push_back(dimension);
        }
        // Charged before the items are read, so arrays nested in them draw on what is left instead
        // of each claiming the whole file.
        _arrayElementBudget -= elements;
        const std::int32_t count = _reader.ReadCount();
        for (std::int32_t i = 0; i < count; ++i) {
            MultiDimensionalArrayItem item;
            item.Indexes = _reader.ReadNumbers();
            item.Value = ReadChild(array->ElementType, depth + 1);
            array->Items->push_back(std::move(item));
        }
        return;
    }
    if (auto* array = dynamic_cast<SingleDimensionalArrayProperty*>(&property)) {
        array->ElementType = _reader.ReadType();
        array->LowerBound = _reader.ReadNumber();
        ReadItems(*array->Items, array->ElementType, depth);
        return;
    }
    if (auto* dictionary = dynamic_cast<DictionaryProperty*>(&property)) {
        dictionary->KeyType = _reader.ReadType();
        dictionary->ValueType = _reader.ReadType();
        // The dictionary's own properties stand between its types and its entries.
        ReadProperties(*dictionary, ownType, depth);
        const std::int32_t count = _reader.ReadCount();
        for (std::int32_t i = 0; i < count; ++i) {
            KeyValueItem item;
            // ReadChild takes the depth of the child itself, whereas ReadItems and ReadProperties
            // take the owner's depth and add the 1.
            item.Key = ReadChild(dictionary->KeyType, depth + 1);
            item.Value = ReadChild(dictionary->ValueType, depth + 1);
            dictionary->Items->push_back(item);
        }
        return;
    }
    if (auto* collection = dynamic_cast<CollectionProperty*>(&property)) {
        collection->ElementType = _reader.ReadType();
        ReadProperties(*collection, ownType, depth);
        ReadItems(*collection->Items, collection->ElementType, depth);
        return;
    }
    if (auto* complex = dynamic_cast<ComplexProperty*>(&property))
        ReadProperties(*complex, ownType, depth);
}

void LegacyDeserializer::ReadProperties(ComplexProperty& property, const TypeRef& ownType, int depth)
{
    const std::int32_t count = _reader.ReadCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint8_t code = _reader.ReadElementCode();
        QString name = _reader.ReadName();
        // Looked up before the name is moved away below. In a MainModel, "Region" without a type
        // of its own is thus read as a RegionModel; where the owner's type is null, nothing is
        // expected.
        const TypeRef expected = ownType ? DeclaredPropertyType(*ownType, name) : nullptr;
        property.Properties().Add(ReadElement(code, std::move(name), expected, depth + 1));
    }
}

void LegacyDeserializer::ReadItems(std::vector<Property*>& items, const TypeRef& expectedType, int depth)
{
    const std::int32_t count = _reader.ReadCount();
    for (std::int32_t i = 0; i < count; ++i)
        items.push_back(ReadChild(expectedType, depth + 1));
}

Property* LegacyDeserializer::ReadChild(const TypeRef& expectedType, int depth)
{
    const std::uint8_t code = _reader.ReadElementCode();
    QString name = _reader.ReadName();
    return ReadElement(code, std::move(name), expectedType, depth);
}

} // namespace Tovrin::Legacy
