#include "parlotune/core/Guarded.h"

#include <stdexcept>

namespace Parlotune {

std::string describeFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

} // namespace Parlotune
