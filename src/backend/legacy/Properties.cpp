/*
 * Keeps the links between property records and their parents, describes records as text, and
 * copies a record's contents into another of the same class. PropertyCollection sets an item's
 * Parent when the item enters and clears it on removal, but does not delete the item. The
 * MakeFlatCopyFrom overrides run CheckSameKind first, directly or through the base class, and none
 * of them touches Reference, so a record keeps its own id.
 */
#include "backend/legacy/Properties.h"

namespace Tovrin::Legacy {

namespace {

QString NameOrNull(const TypeRef& type)
{
    return type ? QString::fromStdString(type->Name()) : u"null"_qs;
}

} // namespace

void PropertyCollection::Add(Property* item)
{
    item->Parent = _owner;
    _items.push_back(item);
}

void PropertyCollection::Insert(std::size_t index, Property* item)
{
    item->Parent = _owner;
    // An index past the end appends: 9 in a list of 3 inserts at position 3.
    _items.insert(_items.begin() + std::ptrdiff_t(std::min(index, _items.size())), item);
}

void PropertyCollection::Replace(std::size_t index, Property* item)
{
    // at() throws std::out_of_range before anything changes. The old item is unlinked first, so
    // replacing an item with itself still leaves its Parent set.
    _items.at(index)->Parent = nullptr;
    item->Parent = _owner;
    _items[index] = item;
}

void PropertyCollection::RemoveAt(std::size_t index)
{
    _items.at(index)->Parent = nullptr;
    _items.erase(_items.begin() + std::ptrdiff_t(index));
}

void PropertyCollection::Clear()
{
    for (auto* item : _items)
        item->Parent = nullptr;
    _items.clear();
}

QString ReferenceInfo::ToString() const
{
    return u"ReferenceInfo, Count=%1, Id=%2, IsProcessed=%3"_qs.arg(Count).arg(Id).arg(
        IsProcessed ? u"True"_qs : u"False"_qs);
}

QString Property::ToString() const
{
    // One arg call with all the values replaces the markers in a single pass, so a name containing
    // "%3" is printed as it stands. A null name prints as null, an empty one as nothing.
    return u"%1, Name=%2, Type=%3, Parent=%4"_qs.arg(
        QLatin1String(ClassName()), Name.isNull() ? u"null"_qs : Name, NameOrNull(Type),
        Parent ? QLatin1String(Parent->ClassName()) : u"null"_qs);
}

QString SimpleProperty::ToString() const
{
    if (std::holds_alternative<std::monostate>(Value))
        return u"%1, (null)"_qs.arg(Property::ToString());
    return u"%1, (%2)"_qs.arg(Property::ToString(), NameOrNull(TypeOf(Value)));
}

QString ReferenceTargetProperty::ToString() const
{
    return u"%1, Reference=%2"_qs.arg(Property::ToString(), Reference ? Reference->ToString() : u"null"_qs);
}

void ReferenceTargetProperty::MakeFlatCopyFrom(const ReferenceTargetProperty& source)
{
    CheckSameKind(source);
}

// Compares the class names themselves, so a derived class does not pass for its base. The
// static_casts in the overrides depend on this check.
void ReferenceTargetProperty::CheckSameKind(const ReferenceTargetProperty& source) const
{
    if (std::string_view(source.ClassName()) != ClassName())
        throw LegacyFormatException(std::string("Invalid property type to make a flat copy. Expected ") +
                                    ClassName() + ", current " + source.ClassName());
}

// The list is created on first use, with this record as the owner that added items get as Parent.
PropertyCollection& ComplexProperty::Properties()
{
    if (!_properties)
        _properties = std::make_shared<PropertyCollection>(this);
    return *_properties;
}

void ComplexProperty::MakeFlatCopyFrom(const ReferenceTargetProperty& source)
{
    CheckSameKind(source);
    // Both records now share one list, so a later change through either shows in both, and added
    // items get the list's original owner as Parent. If the source has no list yet, nothing is
    // shared.
    _properties = static_cast<const ComplexProperty&>(source).SharedProperties();
}

void CollectionProperty::MakeFlatCopyFrom(const ReferenceTargetProperty& source)
{
    ComplexProperty::MakeFlatCopyFrom(source);
    const auto& collection = static_cast<const CollectionProperty&>(source);
    ElementType = collection.ElementType;
    Items = collection.Items;
}

void DictionaryProperty::MakeFlatCopyFrom(const ReferenceTargetProperty& source)
{
    ComplexProperty::MakeFlatCopyFrom(source);
    const auto& dictionary = static_cast<const DictionaryProperty&>(source);
    KeyType = dictionary.KeyType;
    ValueType = dictionary.ValueType;
    Items = dictionary.Items;
}

void SingleDimensionalArrayProperty::MakeFlatCopyFrom(const ReferenceTargetProperty& source)
{
    CheckSameKind(source);
    const auto& array = static_cast<const SingleDimensionalArrayProperty&>(source);
    ElementType = array.ElementType;
    LowerBound = array.LowerBound;
    Items = array.Items;
}

void MultiDimensionalArrayProperty::MakeFlatCopyFrom(const ReferenceTargetProperty& source)
{
    CheckSameKind(source);
    const auto& array = static_cast<const MultiDimensionalArrayProperty&>(source);
    ElementType = array.ElementType;
    // Dimensions and items must be taken together, since ObjectFactory checks the items' indexes
    // against these dimensions.
    DimensionInfos = array.DimensionInfos;
    Items = array.Items;
}

} // namespace Tovrin::Legacy
