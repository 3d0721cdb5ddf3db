// SecretItems: the database items whose values are never shown on the
// console or in text dumps: the per-level password digests
// (DBI_LOGIN_<level>_PASSWD) and the WLAN encryption keys
// (DBI_WLAN_ENCRYPTION_KEY_1 to _4). Their values print as "****".
//
// SecretMaskingText passes the lines of a database table dump on to another
// text output, with the default values of the secret items between the
// brackets replaced by "****".
#ifndef BASE_CONSOLE_SECRETITEMS_H
#define BASE_CONSOLE_SECRETITEMS_H

#include <string>

#include "ZelBasic/ZelText.h"
#include "ZelBasic/ZelTextSink.h"

namespace SecretItems {

constexpr const char* kMask = "****";

bool isSecretName(const std::string& name);
// By the item's name in the program's database table; false for an unknown
// id.
bool isSecretId(std::int32_t id);

} // namespace SecretItems

class SecretMaskingText : public ZelTextSink {
public:
    // Not owned.
    explicit SecretMaskingText(ZelText& out) : m_out(out) {}

    using ZelTextSink::writeLine;
    bool writeLine(const char* text, bool newline) override;
    bool writeChar(char c) override { return m_out.writeChar(c); }

private:
    ZelText& m_out;
};

#endif
