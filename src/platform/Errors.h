#pragma once

#include <stdexcept>
#include <string>

// The error types that every part shares. What a caller may catch is one of these or a
// subclass; the texts are the ones users of the parts rely on, so they are kept verbatim.
namespace Tovrin {

/// A bad argument: `what()` is the message, `ParamName()` the argument it concerns (may be empty).
class ArgumentException : public std::invalid_argument
{
public:
    ArgumentException(const std::string& message, std::string paramName = {});
    const std::string& ParamName() const noexcept { return _paramName; }

private:
    std::string _paramName;
};

/// A required argument that is absent (empty where emptiness means absence).
class ArgumentNullException : public ArgumentException
{
public:
    explicit ArgumentNullException(const std::string& paramName);
};

/// An argument outside the values the operation accepts.
class ArgumentOutOfRangeException : public ArgumentException
{
public:
    explicit ArgumentOutOfRangeException(const std::string& paramName, const std::string& message = {});
};

/// A call that the object's current state does not allow.
class InvalidOperationException : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

/// An operation that the object does not support at all.
class NotSupportedException : public std::logic_error
{
public:
    NotSupportedException();
    using std::logic_error::logic_error;
};

/// A text that does not have the expected form.
class FormatException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// An operation that ended because its cancellation token was cancelled.
class OperationCanceledException : public std::runtime_error
{
public:
    OperationCanceledException();
    using std::runtime_error::runtime_error;
};

} // namespace Tovrin
