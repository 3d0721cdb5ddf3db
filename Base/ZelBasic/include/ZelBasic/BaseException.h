// Zel::exception::BaseException, the root of every exception of
// the framework and the machine code. It records the source file and line of
// the raise site and a message, and builds its what() text from the virtual
// describe chain: what() always begins with "File(line):" (the bare file
// name), followed by the parts the derived classes append.
#ifndef ZELBASIC_BASEEXCEPTION_H
#define ZELBASIC_BASEEXCEPTION_H

#include <cstdint>
#include <exception>
#include <string>

namespace zel::exception {

class BaseException : public virtual std::exception {
public:
    // The file pointer is kept, not copied (a null pointer is stored as an
    // empty text); a null message becomes empty.
    BaseException(const char* file, std::int32_t line, const char* message);
    BaseException(const char* file, std::int32_t line, const std::string& message);
    // The copy's description cache starts empty.
    BaseException(const BaseException& other);
    BaseException& operator=(const BaseException& other);
    ~BaseException() override;

    // Appends the last path component of the file (after the last '\' or
    // '/'), "(", the line and "):"; nothing for an empty file. Derived
    // classes call their base's describe first, then append their part.
    virtual void describe(std::string& out) const;

    // The description built by the most-derived describe, cached; falls back
    // to the message when building fails. Valid as long as the object.
    const char* what() const noexcept override;

    const char* getFile() const { return m_file; }
    std::int32_t getLine() const { return m_line; }
    const std::string& getMessage() const { return m_message; }

private:
    const char* m_file;
    std::int32_t m_line;
    std::string m_message;
    mutable char* m_description;
};

} // namespace zel::exception

#endif
