// Reads arbitrary bytes as the backend's start-up answer: they may be refused, never crash.
#include <QBuffer>

#include "backend/startup/StartupAdapter.h"
#include "backend/startup/StartupDeserializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    try {
        const auto answer = Tovrin::Search::Startup::StartupDeserializer().Deserialize(buffer);
        Tovrin::Search::Startup::StartupModel model;
        Tovrin::Search::Startup::StartupAdapter::Update(model, *answer);
    } catch (const Tovrin::Serialization::XmlReadException&) {
    }
    return 0;
}
