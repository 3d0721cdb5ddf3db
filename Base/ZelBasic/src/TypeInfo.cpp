#include "ZelBasic/TypeInfo.h"

#include <boost/core/demangle.hpp>

#include "ZelBasic/AssertionFailure.h"

namespace zel::util {

namespace {
const std::type_info* checked(const std::type_info* ti)
{
    zel::assert::assertNotNull(ti, "&ti", "TypeInfo", 30);
    return ti;
}
} // namespace

TypeInfo::TypeInfo(const std::type_info& ti) : m_info(&ti) {}

TypeInfo::~TypeInfo() = default;

void TypeInfo::set(const std::type_info* ti)
{
    m_info = checked(ti);
}

std::string TypeInfo::readableName() const
{
    return boost::core::demangle(m_info->name());
}

} // namespace zel::util
