// BaseException.
#include "ZelBasic/BaseException.h"

#include <cstring>
#include <new>

namespace zel::exception {

namespace {
const char kEmpty[] = "";

const char* bareName(const char* file)
{
    const char* bare = file;
    for (const char* p = file; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/') {
            bare = p + 1;
        }
    }
    return bare;
}
} // namespace

BaseException::BaseException(const char* file, std::int32_t line, const char* message)
    : m_file(file != nullptr ? file : kEmpty), m_line(line), m_message(message != nullptr ? message : ""),
      m_description(nullptr)
{
}

BaseException::BaseException(const char* file, std::int32_t line, const std::string& message)
    : m_file(file != nullptr ? file : kEmpty), m_line(line), m_message(message), m_description(nullptr)
{
}

BaseException::BaseException(const BaseException& other)
    : std::exception(other), m_file(other.m_file), m_line(other.m_line), m_message(other.m_message),
      m_description(nullptr)
{
}

BaseException& BaseException::operator=(const BaseException& other)
{
    if (this != &other) {
        m_file = other.m_file;
        m_line = other.m_line;
        m_message = other.m_message;
        delete[] m_description;
        m_description = nullptr;
    }
    return *this;
}

BaseException::~BaseException()
{
    delete[] m_description;
}

void BaseException::describe(std::string& out) const
{
    if (m_file[0] == '\0') {
        return;
    }
    out.append(bareName(m_file));
    out.push_back('(');
    out.append(std::to_string(m_line));
    out.append("):");
}

const char* BaseException::what() const noexcept
{
    if (m_description == nullptr) {
        try {
            std::string text;
            text.reserve(100);
            describe(text);
            char* buffer = new char[text.size() + 1];
            std::memcpy(buffer, text.c_str(), text.size() + 1);
            m_description = buffer;
        } catch (...) {
            // No description could be built: what() answers the bare message.
        }
    }
    return m_description != nullptr ? m_description : m_message.c_str();
}

} // namespace zel::exception
