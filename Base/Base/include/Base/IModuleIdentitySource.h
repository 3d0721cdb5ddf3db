// IModuleIdentitySource: where the module information learns which control
// unit the program runs as, in place of the program's command line.
#ifndef BASE_IMODULEIDENTITYSOURCE_H
#define BASE_IMODULEIDENTITYSOURCE_H

#include <cstdint>

class IModuleIdentitySource {
public:
    // The switch setting; only its low 3 bits choose the module.
    virtual std::uint32_t getSwitchSetting() const = 0;
    // The identity number; 256 and above select the remote set of net names.
    virtual std::uint16_t getIdentityNumber() const = 0;

    virtual ~IModuleIdentitySource();
};

#endif
