// Test helper of the module information: a module identity whose switch
// setting and identity number the test chooses (0 and 0 unless given).
#ifndef BASE_TESTSUPPORT_MODULE_FIXEDIDENTITY_H
#define BASE_TESTSUPPORT_MODULE_FIXEDIDENTITY_H

#include <cstdint>

#include "Base/IModuleIdentitySource.h"

namespace basetest {

class FixedIdentity : public IModuleIdentitySource {
public:
    explicit FixedIdentity(std::uint32_t switchSetting = 0, std::uint16_t identityNumber = 0)
        : m_switchSetting(switchSetting), m_identityNumber(identityNumber)
    {
    }
    std::uint32_t getSwitchSetting() const override { return m_switchSetting; }
    std::uint16_t getIdentityNumber() const override { return m_identityNumber; }

private:
    std::uint32_t m_switchSetting;
    std::uint16_t m_identityNumber;
};

} // namespace basetest

#endif
