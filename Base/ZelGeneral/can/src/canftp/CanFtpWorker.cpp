#include "ZelGeneral/canftp/CanFtpWorker.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"

CanFtpWorker::CanFtpWorker(std::int32_t logicalNumber, const char* name, std::int32_t requestId)
    : ZelProcess(ProcessMap::instance()->getLocalProcessId(logicalNumber), kSetup, name, nullptr, true),
      m_requestId(requestId),
      m_putAside()
{
}

void CanFtpWorker::nextMail(ZelMail& mail)
{
    if (!m_putAside.empty()) {
        mail = m_putAside.front();
        m_putAside.pop_front();
        return;
    }
    receive(mail);
}

std::int32_t CanFtpWorker::ownModule()
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber();
}

ProcessIdent CanFtpWorker::processOf(std::int32_t logicalNumber, std::int32_t module)
{
    return ProcessMap::instance()->getProcessIdent(logicalNumber, module);
}

bool CanFtpWorker::exists(const ProcessIdent& process)
{
    const ProcessMap* map = ProcessMap::instance();
    if (map->isLocalProcess(process.getProcessId(), process.getModuleIndex())) {
        return MailServer::instance()->isRegistered(process);
    }
    return map->isKnownProcess(process.getProcessId(), process.getModuleIndex());
}

bool CanFtpWorker::askOwner(const ProcessIdent& owner, std::int32_t mode, std::int32_t parameter,
                            const ZelFileInfo& file, LoadSaveReplyMail& reply, const char* source,
                            std::int32_t reportLine)
{
    if (!exists(owner)) {
        printHook("Process(%d) doesn't exist:\n", static_cast<int>(owner.getProcessId()));
        return false;
    }
    LoadSaveMail order;
    order.setRequest(mode, parameter, ProcessIdentRecord(getProcessIdent()), file);
    send(owner, order);
    for (;;) {
        ZelMail mail;
        receive(mail);
        if (mail.getMsgId() == LoadSaveReplyMail::kMessageId) {
            reply.fromMail(mail);
            return true;
        }
        if (mail.getMsgId() == m_requestId) {
            putAside(mail);
        } else {
            DebugInfo::reportAssertValue(source, reportLine, mail.getMsgId());
        }
    }
}

void CanFtpWorker::tellOwner(const ProcessIdent& owner, std::int32_t mode, std::int32_t parameter,
                             const ZelFileInfo& file, const char* source, std::int32_t reportLine)
{
    LoadSaveReplyMail ignored;
    askOwner(owner, mode, parameter, file, ignored, source, reportLine);
}
