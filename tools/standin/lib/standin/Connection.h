#pragma once

#include <cstdint>
#include <httplib.h>
#include <string_view>

namespace Tovrin::Standin::Connection {

/// Ends the connection that carries the request at once, in both directions; whatever the
/// server writes afterwards is lost.
void Cut(const httplib::Request& request);

/// Ends every connection that the process accepted on the port, as Cut does.
void CutAll(std::uint16_t port);

/// Writes bytes straight onto the connection (inside TLS when it is encrypted), bypassing HTTP.
void WriteRaw(const httplib::Request& request, std::string_view bytes);

} // namespace Tovrin::Standin::Connection
