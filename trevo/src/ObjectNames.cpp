#include "ObjectNames.h"

#include <cstdio>
#include <cstdlib>

namespace trevo {

std::string escapeObjectName(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '_' || c == '-' || c == '.';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

ObjectNames::ObjectNames(const std::string& space)
    : m_prefix("/" + (space.empty() ? std::string() : escapeObjectName(space) + "."))
{
}

ObjectNames ObjectNames::fromEnvironment()
{
    const char* space = std::getenv("TREVO_NAMESPACE");
    return ObjectNames(space != nullptr ? space : "");
}

std::string ObjectNames::netTable() const
{
    return m_prefix + "TrevoNets";
}

std::string ObjectNames::netBlock(int slot) const
{
    return m_prefix + "SharedFile" + std::to_string(slot);
}

std::string ObjectNames::timerSemaphore() const
{
    return m_prefix + "__mmt_quor_sim_mutex";
}

}  // namespace trevo
