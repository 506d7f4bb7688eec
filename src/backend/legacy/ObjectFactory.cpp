/*
 * Builds legacy objects by walking a tree of property records recursively. CreateObject picks a
 * builder by the record's class, and the builders call back into it for nested values, mostly
 * through CreateItem, which checks the result against the type of the slot. Objects defined under
 * a reference id go into _objects as soon as they exist and before their contents are built, so
 * records visited later, nested ones included, can find them by id. The map lives as long as the
 * factory, so records that refer to one another must go through the same ObjectFactory,
 * definitions first.
 */
#include "backend/legacy/ObjectFactory.h"

#include <exception>

#include "platform/Errors.h"

namespace Tovrin::Legacy {

namespace {

/// Arrays are never larger than the file that describes them; this bounds records made by hand.
constexpr std::int64_t MaxArrayElements = std::int64_t(1) << 24;

[[noreturn]] void Refuse(const QString& name, const std::string& why)
{
    throw LegacyFormatException("The value of \"" + name.toStdString() + "\" cannot be used: " + why);
}

// Names match exactly, case included, and a name outside this list changes nothing. std::get
// throws std::bad_variant_access on a value of another kind, so the caller must check the value
// against the declared type and leave out none beforehand, as FillProperties does.
void Assign(MainModel& model, const QString& name, const Value& value)
{
    if (name == u"Uuid"_qs)
        model.Uuid = std::get<QString>(value);
    else if (name == u"UseLocation"_qs)
        model.UseLocation = std::get<bool>(value);
    else if (name == u"UseLocationSelected"_qs)
        model.UseLocationSelected = std::get<bool>(value);
    else if (name == u"CountryInit"_qs)
        model.CountryInit = std::get<QString>(value);
    else if (name == u"CountryInitReliable"_qs)
        model.CountryInitReliable = std::get<bool>(value);
    else if (name == u"IsRegionDetectionEnabled"_qs)
        model.IsRegionDetectionEnabled = std::get<bool>(value);
    else if (name == u"Region"_qs)
        model.Region = std::get<std::shared_ptr<RegionModel>>(value);
    else if (name == u"RegionsHistory"_qs)
        model.RegionsHistory = std::get<std::shared_ptr<ListObject>>(value);
}

void Assign(RegionModel& region, const QString& name, const Value& value)
{
    if (name == u"Id"_qs)
        region.Id = std::get<std::int32_t>(value);
    else if (name == u"Name"_qs)
        region.Name = std::get<QString>(value);
    else if (name == u"ParentName"_qs)
        region.ParentName = std::get<QString>(value);
}

/// Sets a declared property; the value is of the declared type already.
void Assign(Value& object, const QString& name, const Value& value)
{
    if (auto* model = std::get_if<std::shared_ptr<MainModel>>(&object))
        Assign(**model, name, value);
    else if (auto* region = std::get_if<std::shared_ptr<RegionModel>>(&object))
        Assign(**region, name, value);
    else if (std::holds_alternative<std::shared_ptr<ListObject>>(object) && std::get<std::int32_t>(value) < 0)
        Refuse(name, "a list's capacity is not negative");
}

/// The value that a method taking the type receives for none: a value type's zero.
Value ArgumentOf(const LegacyType& type, Value value)
{
    // A null item becomes 0 for an Int32 slot, but stays none for a String slot.
    if (std::holds_alternative<std::monostate>(value) && type.IsValueType())
        return DefaultOf(type);
    return value;
}

} // namespace

Value ObjectFactory::CreateObject(const Property* property)
{
    if (!property)
        throw ArgumentNullException("property");
    // Tested before the type, so a null record needs no type.
    if (property->Art() == PropertyArt::Null)
        return std::monostate{};
    if (!property->Type)
        throw LegacyFormatException("Property type is not defined. Property: \"" +
                                    property->Name.toStdString() + "\"");
    // The value is handed back as read; whether it fits is checked by the caller that knows the
    // slot's type.
    if (const auto* simple = dynamic_cast<const SimpleProperty*>(property))
        return simple->Value;

    // While IsProcessed is false the record merely mentions an id, so the stored object is
    // returned and nothing is built. Records, lists, dictionaries and arrays are held by shared
    // pointer, so the result is the same object even if it is still being filled further up the
    // call stack.
    if (const auto* target = dynamic_cast<const ReferenceTargetProperty*>(property);
        target && target->Reference && !target->Reference->IsProcessed) {
        const auto found = _objects.find(target->Reference->Id);
        if (found == _objects.end())
            throw LegacyFormatException("The object of the reference id " +
                                        std::to_string(target->Reference->Id) + " is not built yet");
        return found->second;
    }

    if (const auto* array = dynamic_cast<const MultiDimensionalArrayProperty*>(property))
        return CreateMultiDimensionalArray(*array);
    if (const auto* array = dynamic_cast<const SingleDimensionalArrayProperty*>(property))
        return CreateSingleDimensionalArray(*array);
    // Dictionary and collection records are complex records too, so the ComplexProperty test must
    // stay behind these two; placed earlier it would match them and their items would be lost.
    if (const auto* dictionary = dynamic_cast<const DictionaryProperty*>(property))
        return CreateDictionary(*dictionary);
    if (const auto* collection = dynamic_cast<const CollectionProperty*>(property))
        return CreateCollection(*collection);
    if (const auto* complex = dynamic_cast<const ComplexProperty*>(property))
        return CreateComplex(*complex);
    throw LegacyFormatException(std::string("Unknown Property type: ") + property->ClassName());
}

// Relies on property.Type being set, which CreateObject has checked before it calls a builder.
Value ObjectFactory::Instance(const Property& property)
{
    const LegacyType& type = *property.Type;
    try {
        switch (type.Kind) {
        case TypeKind::MainModel:
            return std::make_shared<MainModel>();
        case TypeKind::RegionModel:
            return std::make_shared<RegionModel>();
        case TypeKind::List:
            return std::make_shared<ListObject>(ListObject{.Type = property.Type, .Items = {}});
        case TypeKind::Dictionary:
            return std::make_shared<DictionaryObject>(DictionaryObject{.Type = property.Type, .Items = {}});
        default:
            if (type.IsValueType())
                return DefaultOf(type);
            // Thrown inside the try block, so it leaves this method nested in the
            // LegacyFormatException below. A complex record whose type is String or Array ends
            // here.
            throw InvalidOperationException("No parameterless constructor defined for " + type.Name());
        }
    } catch (...) {
        std::throw_with_nested(LegacyFormatException(
            "Error during creating an object. Please check if the type \"" + type.Name() +
            "\" has public parameterless constructor, or if the settings IncludeAssemblyVersionInTypeName, "
            "IncludeCultureInTypeName, IncludePublicKeyTokenInTypeName are set to true. "));
    }
}

// Records without a Reference are not entered. A second definition under the same id replaces the
// first for later lookups, while places already filled keep the earlier object.
void ObjectFactory::Remember(const Property& property, const Value& object)
{
    const auto* target = dynamic_cast<const ReferenceTargetProperty*>(&property);
    if (target && target->Reference)
        _objects.insert_or_assign(target->Reference->Id, object);
}

Value ObjectFactory::CreateItem(const Property* item, const LegacyType& type, const char* what)
{
    Value value = CreateObject(item);
    // None passes unchecked, because callers treat it differently: properties and array slots keep
    // their default, and list items go through ArgumentOf.
    if (!std::holds_alternative<std::monostate>(value) && !IsAssignable(type, value))
        Refuse(item->Name, std::string(what) + " is not a " + type.Name());
    return value;
}

void ObjectFactory::FillProperties(Value& object, const ComplexProperty& property)
{
    const auto& properties = property.SharedProperties();
    if (!properties)
        return;
    const TypeRef ownType = TypeOf(object);
    for (const Property* sub : *properties) {
        const TypeRef declared = ownType ? DeclaredPropertyType(*ownType, sub->Name) : nullptr;
        // An undeclared property is skipped before its value is built, so ids defined inside it
        // are not entered in _objects either.
        if (!declared)
            continue;
        const Value value = CreateItem(sub, *declared, "it");
        if (!std::holds_alternative<std::monostate>(value))
            Assign(object, sub->Name, value);
    }
}

Value ObjectFactory::CreateComplex(const ComplexProperty& property)
{
    Value object = Instance(property);
    // Must come before FillProperties: a child that refers back to this object, as in a cycle,
    // looks it up while the properties are being filled.
    Remember(property, object);
    FillProperties(object, property);
    return object;
}

Value ObjectFactory::CreateCollection(const CollectionProperty& property)
{
    // Properties are filled before the items, so an item may refer to an id defined in a property,
    // but not the other way round.
    Value object = CreateComplex(property);
    // Only a list has a one-argument Add; other types ignore the items.
    if (auto* list = std::get_if<std::shared_ptr<ListObject>>(&object)) {
        const LegacyType& element = *(*list)->Type->Element;
        for (const Property* item : *property.Items)
            (*list)->Items.push_back(ArgumentOf(element, CreateItem(item, element, "a list item")));
    }
    return object;
}

Value ObjectFactory::CreateDictionary(const DictionaryProperty& property)
{
    Value object = CreateComplex(property);
    // Only a dictionary has a two-argument Add; other types ignore the items.
    if (auto* dictionary = std::get_if<std::shared_ptr<DictionaryObject>>(&object)) {
        const LegacyType& keyType = *(*dictionary)->Type->Key;
        const LegacyType& valueType = *(*dictionary)->Type->Value;
        auto& items = (*dictionary)->Items;
        for (const KeyValueItem& item : *property.Items) {
            // CreateObject is called directly instead of CreateItem, as key and value are checked
            // together below, after none has been replaced. A null Int32 key therefore counts as 0
            // and is accepted once, while a null String key is refused.
            Value key = ArgumentOf(keyType, CreateObject(item.Key));
            Value value = ArgumentOf(valueType, CreateObject(item.Value));
            if (std::holds_alternative<std::monostate>(key))
                Refuse(item.Key->Name, "a dictionary key is none");
            if (!IsAssignable(keyType, key) || !IsAssignable(valueType, value))
                Refuse(item.Key->Name,
                       "a dictionary item is not a " + keyType.Name() + " and a " + valueType.Name());
            // Compares with the entries so far, so the cost grows with the square of the item
            // count. Keys held by shared pointer are equal only if they are the same object, not
            // if their contents match.
            if (std::any_of(items.begin(), items.end(),
                            [&key](const auto& entry) { return entry.first == key; }))
                Refuse(item.Key->Name, "a dictionary key comes twice");
            items.emplace_back(std::move(key), std::move(value));
        }
    }
    return object;
}

Value ObjectFactory::CreateSingleDimensionalArray(const SingleDimensionalArrayProperty& property)
{
    if (!property.ElementType)
        Refuse(property.Name, "an array without an element type");
    const LegacyType& element = *property.ElementType;
    const auto& items = *property.Items;
    // Compared in 64 bits before the size is narrowed to the 32-bit length below.
    if (std::int64_t(items.size()) > MaxArrayElements)
        Refuse(property.Name, "the array is too large");
    auto array = std::make_shared<ArrayObject>(ArrayObject{
        .Type = MakeArrayType(property.ElementType, 1),
        .Lengths = {std::int32_t(items.size())},
        .LowerBounds = {property.LowerBound},
        .Items = std::vector<Value>(items.size(), DefaultOf(element)),
    });
    Value object = array;
    // Entered before the items are built, so an item can refer to the array that contains it.
    Remember(property, object);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Value value = CreateItem(items[i], element, "an array item");
        if (!std::holds_alternative<std::monostate>(value))
            array->Items[i] = std::move(value);
    }
    return object;
}

Value ObjectFactory::CreateMultiDimensionalArray(const MultiDimensionalArrayProperty& property)
{
    if (!property.ElementType)
        Refuse(property.Name, "an array without an element type");
    const LegacyType& element = *property.ElementType;
    const auto& dimensions = *property.DimensionInfos;
    if (dimensions.empty())
        Refuse(property.Name, "an array without dimensions");
    auto array = std::make_shared<ArrayObject>();
    array->Type = MakeArrayType(property.ElementType, int(dimensions.size()));
    std::int64_t size = 1;
    for (const DimensionInfo& dimension : dimensions) {
        // Checking after each factor keeps the product within 64 bits: size is at most 2^24 before
        // a multiplication and a 32-bit length is below 2^31, so the result stays under 2^55. A
        // length of 0 is allowed and gives an array without slots.
        size *= dimension.Length;
        if (dimension.Length < 0 || size > MaxArrayElements)
            Refuse(property.Name, "the array's dimensions are negative or too large");
        array->Lengths.push_back(dimension.Length);
        array->LowerBounds.push_back(dimension.LowerBound);
    }
    // Positions that no item names keep this default.
    array->Items.assign(std::size_t(size), DefaultOf(element));
    Value object = array;
    Remember(property, object);
    for (const MultiDimensionalArrayItem& item : *property.Items) {
        if (item.Indexes.size() != dimensions.size())
            Refuse(property.Name, "an item's index list does not match the array's rank");
        std::int64_t offset = 0;
        for (std::size_t d = 0; d < dimensions.size(); ++d) {
            // Widened first, so that subtracting a negative lower bound cannot overflow 32 bits.
            const std::int64_t index = std::int64_t(item.Indexes[d]) - dimensions[d].LowerBound;
            if (index < 0 || index >= dimensions[d].Length)
                Refuse(property.Name, "an item's index lies outside the array");
            // Row-major step. With lengths 2 and 3 and lower bounds 1, the indexes 2, 3 become 1,
            // 2, and the offset goes 0*2+1 = 1, then 1*3+2 = 5, the last of 6 slots.
            offset = offset * dimensions[d].Length + index;
        }
        Value value = CreateItem(item.Value, element, "an array item");
        // If two items name the same position the later one wins, unless it is none, which leaves
        // the slot as it was.
        if (!std::holds_alternative<std::monostate>(value))
            array->Items[std::size_t(offset)] = std::move(value);
    }
    return object;
}

} // namespace Tovrin::Legacy
