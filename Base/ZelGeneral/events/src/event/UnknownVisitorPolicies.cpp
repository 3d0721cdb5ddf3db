#include "ZelGeneral/event/UnknownVisitorPolicies.h"

#include <boost/core/demangle.hpp>

#include "ZelBasic/UnknownVisitorException.h"

namespace zel::behavior::detail {

void throwUnknownVisitor(const std::type_info& visited, const std::type_info& visitor)
{
    throw UnknownVisitorException("UnknownVisitorPolicies", 75, boost::core::demangle(visited.name()).c_str(),
                                  boost::core::demangle(visitor.name()).c_str());
}

} // namespace zel::behavior::detail
