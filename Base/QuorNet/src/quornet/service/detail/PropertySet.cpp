/*
 * Defines the errors of the property set: a key that does not exist, and a key whose value has
 * another type than the one asked for. Each describe() lets its base class write first and then
 * appends its own sentence to the same string.
 */
#include "QuorNet/quornet/service/detail/PropertySet.h"

#include "ZelBasic/TypeInfo.h"

namespace zel {
namespace quornet {
namespace service {
namespace detail {

PropertyException::PropertyException(const char* file, std::int32_t line, const std::string& key)
    : BaseException(file, line, "Property exception."), m_key(key)
{
}

PropertyException::~PropertyException() = default;

// BaseException is a virtual base, so the most derived class has to initialise it; the initialiser
// in PropertyException is skipped here.
NoSuchPropertyException::NoSuchPropertyException(const char* file, std::int32_t line, const std::string& key)
    : BaseException(file, line, "Property exception."), PropertyException(file, line, key)
{
}

NoSuchPropertyException::~NoSuchPropertyException() = default;

void NoSuchPropertyException::describe(std::string& out) const
{
    PropertyException::describe(out);
    out += " Property '" + getKey() + "' does not exist.";
}

// The readable names are made once, here, so describe() only has to join strings. The wanted type
// comes before the stored one, and swapping the two would turn the message around.
BadPropertyTypeException::BadPropertyTypeException(const char* file, std::int32_t line, const std::string& key,
                                                   const std::type_info& wanted, const std::type_info& stored)
    : BaseException(file, line, "Property exception."), PropertyException(file, line, key),
      m_wanted(zel::util::TypeInfo(wanted).readableName()), m_stored(zel::util::TypeInfo(stored).readableName())
{
}

BadPropertyTypeException::~BadPropertyTypeException() = default;

void BadPropertyTypeException::describe(std::string& out) const
{
    PropertyException::describe(out);
    out += " Requested property type is '" + m_wanted + "', but actual type is '" + m_stored + "'.";
}

} // namespace detail
} // namespace service
} // namespace quornet
} // namespace zel
