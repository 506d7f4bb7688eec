#include "standin/text/Xml.h"

namespace Tovrin::Standin::Text {

std::string EscapeXml(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        case '\'':
            result += "&apos;";
            break;
        default:
            result.push_back(c);
        }
    }
    return result;
}

} // namespace Tovrin::Standin::Text
