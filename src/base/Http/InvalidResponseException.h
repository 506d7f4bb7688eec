#pragma once

#include <stdexcept>

namespace Tovrin::Http {

/// An answer that lacks a part the client requires, e.g. "[info] property is required".
class InvalidResponseException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tovrin::Http
