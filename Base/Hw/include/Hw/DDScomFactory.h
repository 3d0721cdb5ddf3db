// DDScomFactory: the program's serial ports by port number, as the I/O
// table asks for them. Ports 0 to 16 are the platform's serial lines
// (DDSCom), entered by their owner; ports from 17 on are forwarding lines
// (DDSComGeneral) that the factory creates and owns.
//
//     DDSComGeneral* line = DDScomFactory::instance()->createPort(20);
//     line->setLine(&someLine);
//     IDDSCom* port = DDScomFactory::instance()->getPort(20);
//
// Misuse throws: createPort of a platform port AssertGreaterFailure<long>
// ("port"), of a port that exists AssertTrueFailure ("port"); getPort of a
// missing port AssertNotNullFailure ("port"). A full table (32 forwarding,
// 17 platform ports) is a failed check and enters nothing.
#ifndef HW_DDSCOMFACTORY_H
#define HW_DDSCOMFACTORY_H

#include <cstdint>

#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelMap.h"

class DDSComGeneral;
class IDDSCom;

class DDScomFactory {
public:
    static constexpr std::int32_t kLastPlatformPort = 16;
    static constexpr long kGeneralCapacity = 32;
    static constexpr long kPlatformCapacity = 17;

    // The program's factory, created on first use under the singleton lock.
    static DDScomFactory* instance();

    DDScomFactory();
    // Deletes the forwarding lines it created.
    ~DDScomFactory();
    DDScomFactory(const DDScomFactory&) = delete;
    DDScomFactory& operator=(const DDScomFactory&) = delete;

    // A new forwarding line for a port above 16; null when the table is full.
    DDSComGeneral* createPort(std::int32_t port);
    // Enters a platform serial line (not owned) under a port 0 to 16; a port
    // outside that range is a failed check, one already entered is replaced.
    void enterPlatformPort(std::int32_t port, IDDSCom* line);
    IDDSCom* getPort(std::int32_t port);

private:
    ZelMutex m_mutex;
    ZelMap<std::int32_t, DDSComGeneral*> m_general;
    ZelMap<std::int32_t, IDDSCom*> m_platform;
};

#endif
