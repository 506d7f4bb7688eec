// Reads arbitrary bytes as the settings file of an older version: they may be refused, never crash.
#include <QBuffer>

#include "backend/legacy/LegacyDeserializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    try {
        Tovrin::Legacy::LegacyDeserializer().Deserialize(buffer);
    } catch (const Tovrin::Legacy::LegacyFormatException&) {
    }
    return 0;
}
