#include "Base/MBoxInfoLogProcess.h"

#include <string>

#include "Base/logfileservice/LoadSaveAnswer.h"
#include "Base/module/CurrentModule.h"
#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneral/mail/ZelMail.h"

std::int32_t MBoxInfoLogProcess::processIdForModule()
{
    return valueForModuleType(currentModuleType(), {-62, -64, -63}, -2);
}

MBoxInfoLogProcess::MBoxInfoLogProcess()
    : ZelProcess(processIdForModule(),
                 ProcessSetup{TaskPriority::kMBoxInfoLogProcess, StackSize{5120}, MailboxSize{200}},
                 "MBoxInfoLogProcess", nullptr, false)
{
}

void MBoxInfoLogProcess::run()
{
    ZelMail mail;
    for (;;) {
        receive(mail);
        handleMail(mail);
    }
}

std::int32_t MBoxInfoLogProcess::writeLog(const ZelFileInfo& file)
{
    if (file.getFileType() != FILE_TYPE_RAM) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return LoadSaveReplyMail::kNoResult;
    }
    ZelRamFile log(file.getName());
    if (!log.open(ZelText::TextWrite)) {
        return LoadSaveReplyMail::kNoResult;
    }
    const std::string rule = ";" + std::string(85, '-');
    log.writeLine(rule.c_str(), true);
    log.writeLine((std::string(";       File : ") + file.getName().c_str()).c_str(), true);
    log.writeLine(rule.c_str(), true);
    OSH_printMailboxInfo(&log);
    log.close();
    return 1;
}

void MBoxInfoLogProcess::handleMail(ZelMail& mail)
{
    if (mail.getMsgId() != LoadSaveMail::kMessageId) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.getMsgId());
        return;
    }
    LoadSaveMail order;
    order.fromMail(mail);
    const ZelFileInfo& file = order.getTargetFileInfo();
    std::int32_t result = LoadSaveReplyMail::kNoResult;
    switch (order.getCommand()) {
    case 1:
        result = writeLog(file);
        break;
    case 3:
        if (file.getFileType() != FILE_TYPE_RAM) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
        } else {
            ZelRamFile log(file.getName());
            result = log.remove() ? 0 : LoadSaveReplyMail::kNoResult;
        }
        break;
    default:
        DebugInfo::reportAssert(__FILE__, __LINE__);
        break;
    }
    zel::logfileservice::answerLoadSave(*this, mail.getSender(), result);
}
