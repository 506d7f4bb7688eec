#pragma once

#include <exception>
#include <optional>

#include <QString>

namespace Tovrin::Tessavo::Common {

/// The error's full text as the reports carry it: its type and its message. Nothing for an
/// empty pointer.
std::optional<QString> ExceptionText(const std::exception_ptr& exception);

} // namespace Tovrin::Tessavo::Common
