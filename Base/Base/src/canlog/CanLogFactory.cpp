#include "Base/canlog/CanLogFactory.h"

#include "Base/BaseLogWriter.h"
#include "Base/canlog/CANLogProcess.h"
#include "Hw/ReservedNvRam.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/can/Can.h"
#include "ZelGeneral/can/CanLogActor.h"
#include "ZelGeneral/can/CanLogQueue.h"
#include "ZelGeneral/can/CanLogger.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/ICanLogHeaderWriter.h"
#include "ZelGeneral/database/Ram.h"
#include "ZelGeneral/file/IDisk.h"

namespace zel::can {

namespace {

// The header block of the text logs in front of each dump.
class CanLogFactoryHeader : public ICanLogHeaderWriter {
public:
    bool writeHeader(ZelText& stream, const ZelString& logName, const ZelString& creationDate,
                     const ZelString& creationTime) override
    {
        return m_writer.writeHeader(stream, logName, creationDate, creationTime);
    }

private:
    zel::logging::BaseLogWriter m_writer;
};

bool canLogFactoryExtended(std::uint16_t net)
{
    const Can* can = CanNetTable::installedOrProgram().find(net);
    return can != nullptr && can->is29Bit();
}

} // namespace

CanLogFactory* CanLogFactory::instance()
{
    static CanLogFactory* const factory = new CanLogFactory();
    return factory;
}

bool CanLogFactory::create(zel::events::IEventService& actorEvents, IMailServer& mailServer)
{
    const std::int32_t module = getModuleInfo()->getModuleNumber();
    if (module != controlunit::kCciModule && !OSH_isInitialised()) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s", "Can't create CAN log Process");
        return false;
    }
    const DiskPath disk = module == controlunit::kCciModule ? DISK_APPLICATION : DISK_DATA;
    CanLogger* loggers[2] = {};
    for (std::uint16_t net = 0; net < 2; ++net) {
        auto* ram = new zel::memory::Ram();
        auto* nvRam = new zel::memory::ReservedNvRam();
        auto* ramQueue = new CanLogQueue(*ram, m_blockSize, m_ramBlocks);
        auto* nvRamQueue = new CanLogQueue(*nvRam, m_blockSize, m_nvRamBlocks);
        ZelString folder;
        folder.format("canlog%d", static_cast<int>(net));
        loggers[net] = new CanLogger(net, canLogFactoryExtended(net), m_ringBufferFrames, *ramQueue, *nvRamQueue,
                                     *new CanLogFactoryHeader(), *new IDisk(),
                                     ZelFileInfo(FILE_TYPE_DISK, disk, folder, FORMAT_STANDARD, true));
    }
    m_process = new CANLogProcess(*loggers[0], *loggers[1]);
    canSetLogger(0, loggers[0]);
    canSetLogger(1, loggers[1]);
    m_actor = new CanLogActor(actorEvents, m_process->getProcessIdent(), mailServer);
    return true;
}

} // namespace zel::can
