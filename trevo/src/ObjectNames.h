// Names of the shared objects of the bus in one namespace.
#pragma once

#include <string>

namespace trevo {

// Turns a text into a part of a shared-object name: letters, digits, '_',
// '-' and '.' stay, every other byte ('/' among them) becomes %XX.
std::string escapeObjectName(const std::string& text);

class ObjectNames {
public:
    // An empty namespace gives the plain names ("/TrevoNets").
    explicit ObjectNames(const std::string& space = std::string());
    // The namespace of the environment variable TREVO_NAMESPACE.
    static ObjectNames fromEnvironment();

    std::string netTable() const;
    std::string netBlock(int slot) const;
    std::string timerSemaphore() const;

private:
    std::string m_prefix;
};

}  // namespace trevo
