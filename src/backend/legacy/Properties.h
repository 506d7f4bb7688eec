#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>

#include "backend/legacy/LegacyTypes.h"

// The tree that the reader makes of a legacy settings file before it builds objects from it.
namespace Tovrin::Legacy {

enum class PropertyArt
{
    Simple = 1,
    Complex = 2,
    Collection = 3,
    Dictionary = 4,
    SingleDimensionalArray = 5,
    MultiDimensionalArray = 6,
    Null = 7,
    Reference = 8,
};

class Property;

/// The sub-properties of one owning property: adding or replacing sets an item's parent to the
/// owner, removing resets it. The collection does not own its items (the read that made them does).
class PropertyCollection
{
public:
    explicit PropertyCollection(Property* owner)
        : _owner(owner)
    {}

    void Add(Property* item);
    void Insert(std::size_t index, Property* item);
    void Replace(std::size_t index, Property* item);
    void RemoveAt(std::size_t index);
    void Clear();

    std::size_t size() const { return _items.size(); }
    Property* operator[](std::size_t index) const { return _items.at(index); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    Property* _owner;
    std::vector<Property*> _items;
};

struct ReferenceInfo
{
    std::int32_t Count = 0;
    std::int32_t Id = 0;
    /// True on the element that defines the id, false on a later reference to it.
    bool IsProcessed = false;

    QString ToString() const;
};

class Property
{
public:
    Property(QString name, TypeRef type)
        : Name(std::move(name))
        , Type(std::move(type))
    {}
    virtual ~Property() = default;
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    virtual PropertyArt GetPropertyArt() const = 0;
    PropertyArt Art() const { return GetPropertyArt(); }
    /// The record's class name, as messages name it.
    virtual const char* ClassName() const = 0;
    virtual QString ToString() const;

    QString Name;
    TypeRef Type;
    Property* Parent = nullptr;
};

class NullProperty final : public Property
{
public:
    using Property::Property;
    PropertyArt GetPropertyArt() const override { return PropertyArt::Null; }
    const char* ClassName() const override { return "NullProperty"; }
};

class SimpleProperty final : public Property
{
public:
    using Property::Property;
    PropertyArt GetPropertyArt() const override { return PropertyArt::Simple; }
    const char* ClassName() const override { return "SimpleProperty"; }
    QString ToString() const override;

    Legacy::Value Value;
};

/// An element that may be defined once under a reference id and referred to later.
class ReferenceTargetProperty : public Property
{
public:
    using Property::Property;
    /// Shares the source's content (lists, element types, bounds); the source must be of the same
    /// kind, else a LegacyFormatException.
    virtual void MakeFlatCopyFrom(const ReferenceTargetProperty& source);
    QString ToString() const override;

    std::optional<ReferenceInfo> Reference;

protected:
    /// Throws unless the source is of this record's own class.
    void CheckSameKind(const ReferenceTargetProperty& source) const;
};

/// A list of properties that a flat copy shares with its source.
using PropertyList = std::shared_ptr<std::vector<Property*>>;

class ComplexProperty : public ReferenceTargetProperty
{
public:
    using ReferenceTargetProperty::ReferenceTargetProperty;
    PropertyArt GetPropertyArt() const override { return PropertyArt::Complex; }
    const char* ClassName() const override { return "ComplexProperty"; }
    void MakeFlatCopyFrom(const ReferenceTargetProperty& source) override;

    /// Made at the first access, with this property as its owner.
    PropertyCollection& Properties();
    const std::shared_ptr<PropertyCollection>& SharedProperties() const { return _properties; }

private:
    std::shared_ptr<PropertyCollection> _properties;
};

class CollectionProperty final : public ComplexProperty
{
public:
    using ComplexProperty::ComplexProperty;
    PropertyArt GetPropertyArt() const override { return PropertyArt::Collection; }
    const char* ClassName() const override { return "CollectionProperty"; }
    void MakeFlatCopyFrom(const ReferenceTargetProperty& source) override;

    TypeRef ElementType;
    PropertyList Items = std::make_shared<std::vector<Property*>>();
};

struct KeyValueItem
{
    Property* Key = nullptr;
    Property* Value = nullptr;
};

class DictionaryProperty final : public ComplexProperty
{
public:
    using ComplexProperty::ComplexProperty;
    PropertyArt GetPropertyArt() const override { return PropertyArt::Dictionary; }
    const char* ClassName() const override { return "DictionaryProperty"; }
    void MakeFlatCopyFrom(const ReferenceTargetProperty& source) override;

    TypeRef KeyType;
    TypeRef ValueType;
    std::shared_ptr<std::vector<KeyValueItem>> Items = std::make_shared<std::vector<KeyValueItem>>();
};

class SingleDimensionalArrayProperty final : public ReferenceTargetProperty
{
public:
    using ReferenceTargetProperty::ReferenceTargetProperty;
    PropertyArt GetPropertyArt() const override { return PropertyArt::SingleDimensionalArray; }
    const char* ClassName() const override { return "SingleDimensionalArrayProperty"; }
    void MakeFlatCopyFrom(const ReferenceTargetProperty& source) override;

    TypeRef ElementType;
    std::int32_t LowerBound = 0;
    PropertyList Items = std::make_shared<std::vector<Property*>>();
};

struct DimensionInfo
{
    std::int32_t Length = 0;
    std::int32_t LowerBound = 0;
};

struct MultiDimensionalArrayItem
{
    std::vector<std::int32_t> Indexes;
    Property* Value = nullptr;
};

class MultiDimensionalArrayProperty final : public ReferenceTargetProperty
{
public:
    using ReferenceTargetProperty::ReferenceTargetProperty;
    PropertyArt GetPropertyArt() const override { return PropertyArt::MultiDimensionalArray; }
    const char* ClassName() const override { return "MultiDimensionalArrayProperty"; }
    void MakeFlatCopyFrom(const ReferenceTargetProperty& source) override;

    TypeRef ElementType;
    std::shared_ptr<std::vector<DimensionInfo>> DimensionInfos =
        std::make_shared<std::vector<DimensionInfo>>();
    std::shared_ptr<std::vector<MultiDimensionalArrayItem>> Items =
        std::make_shared<std::vector<MultiDimensionalArrayItem>>();
};

} // namespace Tovrin::Legacy
