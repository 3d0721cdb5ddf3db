// The two serialization failures.
//   SerializationException:     "File(line): message."
//   UnregisteredTypeException:  "File(line): . TypeName."
#ifndef ZELBASIC_SERIALIZATIONEXCEPTION_H
#define ZELBASIC_SERIALIZATIONEXCEPTION_H

#include <cstdint>
#include <string>

#include "ZelBasic/BaseException.h"

namespace zel::exception {

class SerializationException : public virtual std::exception, public virtual BaseException {
public:
    SerializationException(const char* file, std::int32_t line, const std::string& message);
    SerializationException(const SerializationException& other) = default;
    ~SerializationException() override;
    // " " + message + "."
    void describe(std::string& out) const override;
    const std::string& getText() const { return m_text; }

private:
    std::string m_text;
};

class UnregisteredTypeException : public SerializationException {
public:
    // A null type name becomes empty.
    UnregisteredTypeException(const char* file, std::int32_t line, const char* typeName);
    UnregisteredTypeException(const UnregisteredTypeException& other) = default;
    ~UnregisteredTypeException() override;
    // The SerializationException part, then " " + type name + ".".
    void describe(std::string& out) const override;
    const std::string& getTypeName() const { return m_typeName; }

private:
    std::string m_typeName;
};

} // namespace zel::exception

#endif
