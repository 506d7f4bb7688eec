#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

namespace Tovrin::Serialization {

/// Writes compact JSON text (no indentation), placing the commas itself.
class JsonWriter
{
public:
    explicit JsonWriter(std::string& out)
        : _out(out)
    {}

    void Null();
    void Boolean(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    /// The shortest text that reads back as the same double; NaN and infinities are written as null.
    void Double(double value);
    /// A number given by its text, which must be valid JSON.
    void NumberText(std::string_view text);
    void String(std::string_view utf8);
    void String(const QString& text);

    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

    /// Enumerations of the value being written go by their names.
    bool enumsByName = false;

private:
    void BeforeValue();

    std::string& _out;
    std::vector<bool> _first;
    bool _afterKey = false;
};

} // namespace Tovrin::Serialization
