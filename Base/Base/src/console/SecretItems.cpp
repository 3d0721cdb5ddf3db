#include "Base/console/SecretItems.h"

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

bool secretEndsWith(const std::string& text, const char* tail)
{
    const std::string end(tail);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool secretBeginsWith(const std::string& text, const char* head)
{
    return text.rfind(head, 0) == 0;
}

} // namespace

bool SecretItems::isSecretName(const std::string& name)
{
    if (secretBeginsWith(name, "DBI_LOGIN_") && secretEndsWith(name, "_PASSWD")) {
        return true;
    }
    static const char* const kKeys[] = {"DBI_WLAN_ENCRYPTION_KEY_1", "DBI_WLAN_ENCRYPTION_KEY_2",
                                        "DBI_WLAN_ENCRYPTION_KEY_3", "DBI_WLAN_ENCRYPTION_KEY_4"};
    for (const char* key : kKeys) {
        if (name == key) {
            return true;
        }
    }
    return false;
}

bool SecretItems::isSecretId(std::int32_t id)
{
    ZelString name;
    return DataBaseTable::instance()->getName(id, name) && isSecretName(name.c_str());
}

// A dump line is "id<TAB>name<TAB>...[defaults]"; the part from the first
// '[' up to the last ']' holds the defaults.
bool SecretMaskingText::writeLine(const char* text, bool newline)
{
    std::string line(text != nullptr ? text : "");
    const std::size_t nameStart = line.find('\t');
    const std::size_t nameEnd = nameStart == std::string::npos ? nameStart : line.find('\t', nameStart + 1);
    if (nameEnd != std::string::npos && SecretItems::isSecretName(line.substr(nameStart + 1, nameEnd - nameStart - 1))) {
        const std::size_t open = line.find('[', nameEnd);
        const std::size_t close = line.rfind(']');
        if (open != std::string::npos && close != std::string::npos && close > open) {
            line = line.substr(0, open + 1) + SecretItems::kMask + line.substr(close);
        }
    }
    return m_out.writeLine(line.c_str(), newline);
}
