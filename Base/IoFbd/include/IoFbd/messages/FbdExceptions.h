// The failures of the FBD layer:
//   FbdException        the base of the transfer failures; its text follows
//                       the throwing file and line
//   ParseException      a message cut short by the end of its stream
//   RegistryException   a message type without a registered parser or
//                       event creator: " No object registered with key = <k>
//                       in registry '<name>'."
#ifndef IOFBD_MESSAGES_FBDEXCEPTIONS_H
#define IOFBD_MESSAGES_FBDEXCEPTIONS_H

#include <cstdint>
#include <string>

#include "IoFbd/messages/FbdVersion.h"
#include "ZelBasic/BaseException.h"

namespace zel::iofbd {

class FbdException : public virtual zel::exception::BaseException {
public:
    FbdException(const char* file, std::int32_t line, const char* message);
    FbdException(const FbdException& other) = default;
    ~FbdException() override;
    void describe(std::string& out) const override;

private:
    std::string m_text;
};

class ParseException : public virtual zel::exception::BaseException {
public:
    ParseException(const char* file, std::int32_t line, const std::string& message);
    ParseException(const ParseException& other) = default;
    ~ParseException() override;
    void describe(std::string& out) const override;

private:
    std::string m_text;
};

namespace detail {

template <class KEY>
class RegistryException : public virtual zel::exception::BaseException {
public:
    // A null registry name is stored as "Unknown".
    RegistryException(const char* file, std::int32_t line, const char* registry, KEY key)
        : zel::exception::BaseException(file, line, "Registry exception"),
          m_registry(registry != nullptr ? registry : "Unknown"),
          m_key(key)
    {
    }
    RegistryException(const RegistryException& other) = default;
    ~RegistryException() override {}

    void describe(std::string& out) const override
    {
        zel::exception::BaseException::describe(out);
        out.append(" No object registered with key = ");
        out.append(std::to_string(static_cast<long long>(m_key)));
        out.append(" in registry '");
        out.append(m_registry);
        out.append("'.");
    }

    KEY getKey() const { return m_key; }
    const std::string& getRegistryName() const { return m_registry; }

private:
    std::string m_registry;
    KEY m_key;
};

} // namespace detail
} // namespace zel::iofbd

#endif
