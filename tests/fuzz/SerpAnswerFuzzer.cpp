// Reads arbitrary text as a results answer and converts what it reads, as the results request does.
#include "backend/serp/Converters/SerpResponseConverter.h"
#include "backend/serp/Dto/SerpResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Tovrin::Search::Serp;
    try {
        const auto response = Tovrin::Serialization::ReadJson<Dto::SerpResponse>(
            std::string_view(reinterpret_cast<const char*>(data), size));
        if (response && response->info)
            (void)Converters::SerpResponseConverter::Convert(*response);
    } catch (const Tovrin::Serialization::JsonReadException&) { // NOLINT(bugprone-empty-catch)
        // An unreadable answer fails its request; anything else escaping is a finding.
    }
    return 0;
}
