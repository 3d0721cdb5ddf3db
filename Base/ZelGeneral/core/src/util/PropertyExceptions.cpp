/*
 * Builds the texts of property errors in layers: each describe here calls its base first and then
 * appends its own sentence to the same string, so the order of the calls is the order of the text.
 */
#include "ZelGeneral/util/PropertyExceptions.h"

namespace zel::util {

// The base gets an empty message; the derived classes supply the wording in describe.
PropertyException::PropertyException(const char* file, std::int32_t line, const std::string& propertyName)
    : BaseException(file, line, ""), m_propertyName(propertyName)
{
}

NoSuchPropertyException::NoSuchPropertyException(const char* file, std::int32_t line,
                                                 const std::string& propertyName)
    : PropertyException(file, line, propertyName)
{
}

void NoSuchPropertyException::describe(std::string& out) const
{
    PropertyException::describe(out);
    out += " Property '" + getPropertyName() + "' does not exist.";
}

BadPropertyTypeException::BadPropertyTypeException(const char* file, std::int32_t line,
                                                   const std::string& propertyName, const TypeInfo& requestedType,
                                                   const TypeInfo& actualType)
    : PropertyException(file, line, propertyName), m_requested(requestedType), m_actual(actualType)
{
}

void BadPropertyTypeException::describe(std::string& out) const
{
    // The sentence added here names the two types but not the property.
    PropertyException::describe(out);
    out += " Requested property type is '" + m_requested.readableName() + "', but actual type is '" +
           m_actual.readableName() + "'.";
}

} // namespace zel::util
