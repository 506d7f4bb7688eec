// Reads arbitrary bytes as the backend's home-page answer and converts it: a bad answer may be
// refused (unreadable, or a count beyond 32 bits), a bad card or element dropped, and nothing may
// crash.
#include <string_view>

#include "backend/kavlo/Converters/KavloConverter.h"
#include "base/Globalization/Decimal.h"
#include "base/Serialization/JsonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Tovrin::Search::Kavlo;
    try {
        const auto answer = Tovrin::Serialization::ReadJson<Dto::KavloResponse>(
            std::string_view(reinterpret_cast<const char*>(data), size));
        if (answer)
            Tovrin::Serialization::WriteJson(Converters::KavloConverter::Convert(answer));
    } catch (const Tovrin::Serialization::JsonReadException&) {
    } catch (const Tovrin::Globalization::OverflowException&) {
    }
    return 0;
}
