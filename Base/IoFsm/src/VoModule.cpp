#include "IoFsm/VoModule.h"

#include "Base/io/IIoModuleOwner.h"
#include "ZelBasic/DebugInfo.h"

VoModule::VoModule(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, const ZelString& text,
                   std::int32_t tag, zel::io::IIoTable& table, const RefusedFrames& refused)
    : IOBase(process, net, moduleNumber, text, ZelString(), tag, table), m_refused(refused)
{
}

void VoModule::onSdo(CanMail&)
{
    DebugInfo::reportAssertValue(m_refused.source, m_refused.sdoLine, getCanAddress().module);
}

void VoModule::onEmergency(CanMail&)
{
    DebugInfo::reportAssertValue(m_refused.source, m_refused.emergencyLine, getCanAddress().module);
}

ProcessIdent VoModule::ownerIdent(IIoModuleOwner* process)
{
    return process != nullptr ? process->getProcessIdent() : ProcessIdent();
}
