/*
 * Splits a form body into parts by the boundary named in the Content-Type header and turns each
 * into a name, an optional file name, headers and content. The outer loop walks from one boundary
 * to the next and hands the bytes between them to the part reader, which relies on a shared helper
 * for header parameters. The first fault ends the reading with an exception, so a caller gets all
 * the parts or none.
 */
#include "standin/protocol/Multipart.h"

#include "standin/protocol/ProtocolError.h"
#include "standin/text/Ascii.h"

namespace Tovrin::Standin::Protocol {

namespace {

/// The parameters after the first ";" of a header value, names in lower case, quotes removed.
std::vector<std::pair<std::string, std::string>> HeaderParameters(std::string_view value)
{
    std::vector<std::pair<std::string, std::string>> parameters;
    // Without a semicolon the search gives npos, and the minimum turns that into an empty rest
    // instead of an out-of-range error. At the start of each turn the rest begins with a
    // semicolon, which is then dropped.
    auto rest = value.substr(std::min(value.find(';'), value.size()));
    while (!rest.empty()) {
        rest.remove_prefix(1);
        const auto end = std::min(rest.find(';'), rest.size());
        const auto item = Text::Trim(rest.substr(0, end));
        rest = rest.substr(end);
        const auto equals = item.find('=');
        // An item without an equals sign is passed over, so a trailing semicolon does no harm.
        if (equals == std::string_view::npos)
            continue;
        auto parameter = Text::Trim(item.substr(equals + 1));
        // The length test keeps a lone quote, which is first and last character at once, from
        // counting as a pair.
        if (parameter.size() >= 2 && parameter.front() == '"' && parameter.back() == '"')
            parameter = parameter.substr(1, parameter.size() - 2);
        parameters.emplace_back(Text::ToLowerAscii(Text::Trim(item.substr(0, equals))),
                                std::string(parameter));
    }
    return parameters;
}

// The name has to be given in lower case, as the stored keys are. When a parameter is repeated,
// the first one counts.
std::optional<std::string> Parameter(std::string_view headerValue, std::string_view name)
{
    for (auto& [key, value] : HeaderParameters(headerValue)) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

FormPart ReadPart(std::string_view part, std::size_t index)
{
    // The first empty line ends the headers; later ones belong to the content.
    const auto headerEnd = part.find("\r\n\r\n");
    if (headerEnd == std::string_view::npos)
        throw ProtocolError("form part " + std::to_string(index) + " has no empty line after its headers");
    FormPart result;
    auto headers = part.substr(0, headerEnd);
    while (!headers.empty()) {
        const auto end = std::min(headers.find("\r\n"), headers.size());
        const auto line = headers.substr(0, end);
        // The last header line has no CR LF of its own, so the step past it is limited to the
        // length. For 'A: 1' CR LF 'B: 2' the second turn would otherwise start 2 beyond the end,
        // and substr would throw.
        headers = headers.substr(std::min(end + 2, headers.size()));
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            throw ProtocolError("form part " + std::to_string(index) + " has the header line '" +
                                std::string(line) + "' without a name and ':'");
        result.headers.emplace_back(std::string(line.substr(0, colon)),
                                    std::string(Text::Trim(line.substr(colon + 1))));
    }
    std::optional<std::string> disposition;
    for (const auto& [name, value] : result.headers) {
        if (Text::EqualsIgnoringCase(name, "Content-Disposition"))
            disposition = value;
    }
    if (!disposition)
        throw ProtocolError("form part " + std::to_string(index) + " has no Content-Disposition header");
    const auto type = Text::Trim(std::string_view(*disposition).substr(0, disposition->find(';')));
    if (!Text::EqualsIgnoringCase(type, "form-data"))
        throw ProtocolError("form part " + std::to_string(index) + " has the disposition '" +
                            std::string(type) + "', not form-data");
    const auto name = Parameter(*disposition, "name");
    if (!name || name->empty())
        throw ProtocolError("form part " + std::to_string(index) + " has no name in its Content-Disposition");
    result.name = *name;
    // Stays without a value when the parameter is absent, which differs from a file name that is
    // given but empty.
    result.fileName = Parameter(*disposition, "filename");
    result.content = std::string(part.substr(headerEnd + 4));
    return result;
}

} // namespace

std::vector<FormPart> ParseMultipartForm(std::string_view contentType, std::string_view body)
{
    const auto mediaType = Text::Trim(contentType.substr(0, contentType.find(';')));
    if (!Text::EqualsIgnoringCase(mediaType, "multipart/form-data"))
        throw ProtocolError("Content-Type is '" + std::string(contentType) + "', not multipart/form-data");
    const auto boundary = Parameter(contentType, "boundary");
    if (!boundary || boundary->empty() || boundary->size() > 70)
        throw ProtocolError("Content-Type has no boundary of 1 to 70 characters");

    const std::string opening = "--" + *boundary;
    // The CR LF before a boundary belongs to the delimiter, so it does not end up in the part's
    // content. The first boundary has none before it, hence the separate opening text.
    const std::string delimiter = "\r\n--" + *boundary;
    if (!body.starts_with(opening))
        throw ProtocolError("form body does not begin with its boundary");
    std::vector<FormPart> parts;
    std::size_t position = opening.size();
    while (true) {
        // The position is just behind a boundary here. Two hyphens mean the closing one, CR LF
        // means that another part follows, and anything else is refused.
        const auto after = body.substr(position);
        if (after.starts_with("--")) {
            const auto epilogue = after.substr(2);
            if (!epilogue.empty() && epilogue != "\r\n")
                throw ProtocolError("form body has bytes after its closing boundary");
            break;
        }
        if (!after.starts_with("\r\n"))
            throw ProtocolError("form boundary is not followed by CR LF");
        const auto start = position + 2;
        const auto end = body.find(delimiter, start);
        if (end == std::string_view::npos)
            throw ProtocolError("form body ends without its closing boundary");
        // The count of parts read so far serves as the index, so error messages number the parts
        // from 0.
        parts.push_back(ReadPart(body.substr(start, end - start), parts.size()));
        position = end + delimiter.size();
    }
    // Reached with no part when the body holds nothing but a closing boundary.
    if (parts.empty())
        throw ProtocolError("form body has no part");
    return parts;
}

} // namespace Tovrin::Standin::Protocol
