#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/Exchange.h"

namespace Tovrin::Standin::Protocol {

struct FormPart
{
    std::string name;
    std::optional<std::string> fileName;
    HeaderList headers;
    std::string content;
};

/// Reads a multipart/form-data body by the boundary of its Content-Type, strictly: every part
/// has a form-data disposition with a name, lines end in CR LF and the closing delimiter is there.
/// Throws a ProtocolError naming the fault.
std::vector<FormPart> ParseMultipartForm(std::string_view contentType, std::string_view body);

} // namespace Tovrin::Standin::Protocol
