#include "Base/aid/PerfMeasAppProcess.h"

#include "Base/Mail/CmdButtonMail.h"
#include "Base/module/CurrentModule.h"
#include "Hw/os_shell_system.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/GeneralStatusMail.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

std::int32_t perfMeasProcessId()
{
    // No process on a display.
    return valueForModuleType(currentModuleType(), {-28, -2, -65}, -2);
}

void perfWritePerfItem(std::int32_t id, std::int32_t value)
{
    DataBaseAccess().setLong(DataBaseIdent::own(id), value);
}

std::int32_t perfClampedLong(std::uint32_t value)
{
    return value > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<std::int32_t>(value);
}

} // namespace

PerfMeasAppProcess::PerfMeasAppProcess(zel::hw::IOsShell* shell)
    : ZelProcess(perfMeasProcessId(), kSetup, "PerfMeasApp", nullptr, true),
      m_shell(shell != nullptr ? shell : zel::hw::OsShell::instance()),
      m_reader(m_shell)
{
}

void PerfMeasAppProcess::run()
{
    ZelMail mail;
    for (;;) {
        receive(mail);
        handle(mail);
    }
}

void PerfMeasAppProcess::handle(ZelMail& mail)
{
    if (mail.getMsgId() != CmdButtonMail::kMessageId) {
        return;
    }
    CmdButtonMail button;
    button.fromMail(mail);
    switch (button.getButton()) {
    case -28:
    case -4:
        measure(mail.getSender());
        break;
    case -29:
    case -7:
        break;
    default:
        DebugInfo::reportAssertValue(__FILE__, __LINE__, button.getButton());
        break;
    }
}

void PerfMeasAppProcess::measure(const ProcessIdent& requester)
{
    OSH_MemoryStatus memory{};
    m_shell->OSH_getMemoryStatus(memory);
    perfWritePerfItem(kFreeHeapMemoryItem, perfClampedLong(memory.availablePhysical));
    m_reader.fetch();
    while (m_reader.next(m_reply.item())) {
        send(requester, m_reply);
    }
    GeneralStatusMail done;
    done.setStatus(1);
    send(requester, done);
    std::int32_t handles = 0;
    std::int32_t objects = 0;
    std::int32_t types = 0;
    m_shell->OSH_getResourceFigures(handles, objects, types);
    perfWritePerfItem(kFreeHandlesItem, handles);
    perfWritePerfItem(kFreeObjectsItem, objects);
    m_shell->OSH_getMemoryStatus(memory);
    perfWritePerfItem(kFreeTypesItem, static_cast<std::int32_t>(memory.availablePhysical >> 10));
}
