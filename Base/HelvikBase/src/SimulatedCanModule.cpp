#include "HelvikBase/SimulatedCanModule.h"

#include <cstdio>

#include "HelvikBase/Nets.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"

SimulatedCanModule::SimulatedCanModule(const char* source, std::int32_t postLine)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      BasePeripherialModule(),
      m_source(source),
      m_postLine(postLine),
      m_net(0),
      m_moduleNumber(-1),
      m_name()
{
    allowStandardStates();
}

void SimulatedCanModule::createTask(const char* pattern, std::uint16_t net, std::int32_t typeCode,
                                    std::int32_t unitIndex, TaskPriority priority)
{
    char taskName[64];
    std::snprintf(taskName, sizeof taskName, pattern, static_cast<long>(net), static_cast<long>(unitIndex + 1));
    m_net = net;
    m_moduleNumber = getModuleInfo()->getModuleNumberOf(typeCode, unitIndex);
    const ZelString moduleName = getModuleInfo()->getFirstMapText(m_moduleNumber, netNameIndex(net));
    std::snprintf(m_name, sizeof m_name, "%s", moduleName.c_str());
    CanMailbox mailbox(MailboxSize{kMailboxSize}, MailboxName{taskName});
    setMailbox(mailbox.getHandle());
    registerFunction(kCommandFunction);
    registerTask(OSH_createTask(taskName, &Task::taskEntry, priority, kStackSize, this));
}

void SimulatedCanModule::post(const CanMail& mail)
{
    if (getMailbox() == nullptr) {
        return;
    }
    if (!CanMailbox::trySend(getMailbox(), mail)) {
        DebugInfo::reportAssertValue(m_source, m_postLine, m_moduleNumber);
    }
}

void SimulatedCanModule::registerFunction(std::uint16_t functionCode)
{
    canRegisterReceiver(getMailbox(), CanMailHeader(m_net, functionCode, false, m_moduleNumber));
}

Outputs* SimulatedCanModule::netOutputs() const
{
    return Nets::instance()->outputsOf(m_net);
}

SComItemTable* SimulatedCanModule::netSComItems() const
{
    return Nets::instance()->serialItemsOf(m_net);
}
