/*
 * Builds the exception texts. The two specialised argument errors compose their message and pass
 * the parameter name on to ArgumentException, which keeps it for ParamName().
 */
#include "platform/Errors.h"

namespace Tovrin {

ArgumentException::ArgumentException(const std::string& message, std::string paramName)
    : std::invalid_argument(message)
    , _paramName(std::move(paramName))
{}

ArgumentNullException::ArgumentNullException(const std::string& paramName)
    : ArgumentException("Value cannot be null. (Parameter '" + paramName + "')", paramName)
{}

// A message given by the caller is used as it stands, without the parameter name added;
// ParamName() still returns the name.
ArgumentOutOfRangeException::ArgumentOutOfRangeException(const std::string& paramName,
                                                         const std::string& message)
    : ArgumentException(message.empty()
                            ? "Specified argument was out of the range of valid values. (Parameter '" +
                                  paramName + "')"
                            : message,
                        paramName)
{}

NotSupportedException::NotSupportedException()
    : std::logic_error("Specified method is not supported.")
{}

OperationCanceledException::OperationCanceledException()
    : std::runtime_error("The operation was canceled.")
{}

} // namespace Tovrin
