/*
 * Builds a QByteArray for tests, either from ints narrowed to one byte each or from hexadecimal
 * text.
 */
#pragma once

#include <initializer_list>

#include <QByteArray>

namespace Tovrin::Tessavo::Testing {

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

inline QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

} // namespace Tovrin::Tessavo::Testing
