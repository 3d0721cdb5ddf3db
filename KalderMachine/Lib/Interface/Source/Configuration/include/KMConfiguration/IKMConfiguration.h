// kalder::IKMConfiguration: the Kalder machine's configuration interface,
// the drilling libraries' queries (rb::IConfiguration) followed by those of
// the machine's own functions: the diesel engine, the pipe loader's plunge
// mechanism and the water and lubrication systems.
#ifndef KMCONFIGURATION_IKMCONFIGURATION_H
#define KMCONFIGURATION_IKMCONFIGURATION_H

#include <cstdint>

#include "RBInterface/IConfiguration.h"

namespace kalder {

// What getDieselEngineInfo tells of the engine, one byte a flag.
struct DieselEngineInfo {
    // A diesel engine is fitted (engine type 1 or 2).
    std::uint8_t engineFitted = 0;
    std::uint8_t flag1 = 0;
    std::uint8_t flag2 = 0;
    std::uint8_t flag3 = 0;
    // Left as the caller set it.
    std::uint8_t flag4 = 0;
    // The engine is of type 2 (with its engine control module values).
    std::uint8_t engineType2 = 0;
};

class IKMConfiguration : public rb::IConfiguration {
public:
    virtual void getDieselEngineInfo(DieselEngineInfo& info) const = 0;
    // 0 none, 1 or 2.
    virtual long getDieselEngineType() const = 0;
    virtual bool isPipeloaderPlungeMechanismUsed() const = 0;
    virtual bool isOption67Set() const = 0;
    // 0 or 1.
    virtual long getWaterSystemType() const = 0;
    // 0 or 1.
    virtual long getLubeSystemType() const = 0;

protected:
    IKMConfiguration() = default;
    ~IKMConfiguration() = default;
};

} // namespace kalder

#endif
