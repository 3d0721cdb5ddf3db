// CanLogFactory: builds the CAN log once at start-up: for nets 0 and 1 a
// CanLogger with a RAM queue (50 blocks on a Ram of its own) and an NV-RAM
// queue (10 blocks on the reserved NV-RAM), blocks of 2800 bytes and a ring
// of 100 frames, each handed to its net (canSetLogger); the dump folders CANLOG0 and CANLOG1 on the data disk (the
// application disk on module 7, the Cci); the CAN log process over both
// loggers; and the actor that turns each CanLogDumpEvent on the given event
// service into a dump order to that process.
//
//     CanLogFactory::instance()->create(aidContext.getEventService(), *MailServer::instance());
//
// On a module other than 7 whose OS shell is not initialised a failed check
// "Can't create CAN log Process" is reported and nothing is made. Whatever
// is made lives to the end of the program.
#ifndef BASE_CANLOG_CANLOGFACTORY_H
#define BASE_CANLOG_CANLOGFACTORY_H

#include <cstdint>

class IMailServer;

namespace zel {
namespace events {
class IEventService;
}

namespace can {

class CANLogProcess;
class CanLogActor;

class CanLogFactory {
public:
    static CanLogFactory* instance();

    // Neither is owned; both live as long as the program. False when
    // nothing was made.
    bool create(zel::events::IEventService& actorEvents, IMailServer& mailServer);

    CANLogProcess* getProcess() const { return m_process; }

private:
    CanLogFactory() = default;

    std::int32_t m_nvRamBlocks = 10;
    std::int32_t m_ramBlocks = 50;
    std::int32_t m_ringBufferFrames = 100;
    std::int32_t m_blockSize = 2800;
    CANLogProcess* m_process = nullptr;
    CanLogActor* m_actor = nullptr;
};

} // namespace can
} // namespace zel

#endif
