// IEvrMachineIdentity: what the event recorder tells a remote reader about
// the machine. ConfigurationEvrIdentity reads it from the system's
// configurations.
#ifndef EVRHANDLER_IEVRMACHINEIDENTITY_H
#define EVRHANDLER_IEVRMACHINEIDENTITY_H

#include <cstdint>

#include "ZelBasic/ZelString.h"

class SerialNoConf;
class SoftwareVersions;
class SystemConfiguration;

namespace evr {

class IEvrMachineIdentity {
public:
    virtual ~IEvrMachineIdentity() = default;
    // "USE_MACHINE_TYPE", 0..255.
    virtual std::int32_t getMachineType() = 0;
    // "%04d %04d %02d".
    virtual ZelString getSerialNumberText() = 0;
    // The system software version; the program's own where the
    // configuration names none.
    virtual ZelString getSystemVersion() = 0;
    virtual std::int32_t getConfiguredBoomUnitCount() = 0;
};

// Over the configurations of the start-up (none owned).
class ConfigurationEvrIdentity : public IEvrMachineIdentity {
public:
    ConfigurationEvrIdentity(SystemConfiguration& system, SerialNoConf& serialNumber, SoftwareVersions& versions);

    std::int32_t getMachineType() override;
    ZelString getSerialNumberText() override;
    ZelString getSystemVersion() override;
    std::int32_t getConfiguredBoomUnitCount() override;

private:
    SystemConfiguration& m_system;
    SerialNoConf& m_serialNumber;
    SoftwareVersions& m_versions;
};

// The receiver of remote keys (key code, phase 0 press / 1 release, module
// id).
class IEvrKeySink {
public:
    virtual ~IEvrKeySink() = default;
    virtual void keyEvent(std::int32_t keyCode, std::int32_t phase, std::int32_t moduleId) = 0;
};

} // namespace evr

#endif
