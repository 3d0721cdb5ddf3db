// The exceptions of the property bags (Properties.h), raised when a value is
// asked for: NoSuchPropertyException when the key is missing,
// BadPropertyTypeException when the stored value has another type than the
// one asked for. Both carry the property's name; their what() text is the
// base exception's "File(line):" followed by
//
//     " Property '<name>' does not exist."
//     " Requested property type is '<requested>', but actual type is '<actual>'."
//
// with the types' names as written in the source.
#ifndef ZELGENERAL_UTIL_PROPERTYEXCEPTIONS_H
#define ZELGENERAL_UTIL_PROPERTYEXCEPTIONS_H

#include <cstdint>
#include <string>

#include "ZelBasic/BaseException.h"
#include "ZelBasic/TypeInfo.h"

namespace zel::util {

class PropertyException : public zel::exception::BaseException {
public:
    PropertyException(const char* file, std::int32_t line, const std::string& propertyName);
    const std::string& getPropertyName() const { return m_propertyName; }

private:
    std::string m_propertyName;
};

class NoSuchPropertyException : public PropertyException {
public:
    NoSuchPropertyException(const char* file, std::int32_t line, const std::string& propertyName);
    void describe(std::string& out) const override;
};

class BadPropertyTypeException : public PropertyException {
public:
    BadPropertyTypeException(const char* file, std::int32_t line, const std::string& propertyName,
                             const TypeInfo& requestedType, const TypeInfo& actualType);
    void describe(std::string& out) const override;
    const TypeInfo& getRequestedType() const { return m_requested; }
    const TypeInfo& getActualType() const { return m_actual; }

private:
    TypeInfo m_requested;
    TypeInfo m_actual;
};

} // namespace zel::util

#endif
