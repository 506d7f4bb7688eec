#pragma once

#include "base/Serialization/JsonMapping.h"

/// A record whose JSON names are its member names, after the members of its base record.
#define TOVRIN_DERIVED_RECORD(type, base, ...)                                                               \
    inline auto DescribeRecord(::Tovrin::Serialization::RecordTag<type>)                                     \
    {                                                                                                        \
        return ::Tovrin::Serialization::Record<type>(::Tovrin::Serialization::Base<base>() __VA_OPT__(       \
            , TOVRIN_FOR_EACH(TOVRIN_RECORD_FIELD, type, __VA_ARGS__)));                                     \
    }

/// As TOVRIN_DERIVED_RECORD, with the "$type" name that a base-typed member writes before it.
#define TOVRIN_NAMED_RECORD(type, base, typeName, ...)                                                       \
    inline auto DescribeRecord(::Tovrin::Serialization::RecordTag<type>)                                     \
    {                                                                                                        \
        return ::Tovrin::Serialization::Record<type>(                                                        \
                   ::Tovrin::Serialization::Base<base>()                                                     \
                       __VA_OPT__(, TOVRIN_FOR_EACH(TOVRIN_RECORD_FIELD, type, __VA_ARGS__)))                \
            .Named(typeName);                                                                                \
    }
