#include "Base/loadsave/LoadSaveGuiProcess.h"

#include "Base/Mail/CmdButtonMail.h"
#include "Base/Mail/FileBoxMail.h"
#include "Base/Mail/GuiPopupMail.h"
#include "Base/config/SystemConfiguration.h"
#include "Base/loadsave/ILoadSaveTransfer.h"
#include "Base/module/CurrentModule.h"
#include "Base/process/LoadSaveMails.h"
#include "Base/process/LoadSaveProcessMap.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

const char kLoadSaveGuiSource[] = "Base\\Base\\Source\\LoadSaveGuiProcess";
constexpr std::int32_t kStarted = -36;

// The button codes whose saves may be passed on to the CCI, with their
// pass-on items.
struct PassOnItem {
    std::int32_t button;
    std::int32_t item;
};
const PassOnItem kPassOnItems[] = {
    {-43, -193}, // DBI_LS_EXCEPTION_STACK_TRACE_D
    {-27, -192}, // DBI_LS_MBOX_INFO_D
    {-25, -184}, // DBI_LS_QUALITY_D
    {-23, -156}, // DBI_LS_STAT_D
    {-22, -160}, // DBI_LS_EVENT_D
    {-16, -164}, // DBI_LS_PARAM_D
    {-15, -180}, // DBI_LS_CAN_D
    {-14, -176}, // DBI_LS_DEVELOP_D
    {-13, -172}, // DBI_LS_AUTO_D
    {-12, -168}, // DBI_LS_ASSERT_D
};

std::int32_t ownProcessId(std::int32_t processId)
{
    return processId != -1 ? processId
                           : ProcessMap::instance()->getProcessId(LoadSaveGuiProcess::kLogicalNumber,
                                                                  currentModuleType());
}

ILoadSaveTransfer& programTransfer()
{
    static CanFtpLoadSaveTransfer* const transfer = new CanFtpLoadSaveTransfer();
    return *transfer;
}

} // namespace

LoadSaveGuiProcess::LoadSaveGuiProcess(const SystemConfiguration& configuration, LoadSaveProcessMap* map,
                                       ILoadSaveTransfer* transfer, ZelDataBase* database, std::int32_t processId)
    : ZelProcess(ownProcessId(processId), kSetup, "LoadSaveGuiProcess", nullptr, true),
      m_configuration(configuration),
      m_map(map != nullptr ? *map : *LoadSaveProcessMap::instance()),
      m_transfer(transfer != nullptr ? *transfer : programTransfer()),
      m_database(database),
      m_batch(false),
      m_batchResult(0),
      m_lastResult(1),
      m_popups(currentModuleType() != controlunit::kCciType)
{
}

std::int32_t LoadSaveGuiProcess::statusOf(std::int32_t result)
{
    switch (result) {
    case 0:
        return -32;
    case 1:
    case 7:
        return -33;
    case 2:
        return -40;
    case 3:
        return -37;
    default:
        return 0;
    }
}

std::int32_t LoadSaveGuiProcess::resultOfReply(std::int32_t answer)
{
    return answer == 0 ? 0 : answer == 5 ? 2 : answer == 6 ? 3 : 1;
}

void LoadSaveGuiProcess::run()
{
    setLong(kSaveStatus, -32);
    m_lastResult = 1;
    ZelMail mail;
    for (;;) {
        if (!m_deferred.pop(mail)) {
            receive(mail);
        }
        handle(mail);
    }
}

void LoadSaveGuiProcess::handle(ZelMail& mail)
{
    switch (mail.getMsgId()) {
    case FileBoxMail::kMessageId: {
        FileBoxMail fileBox;
        fileBox.fromMail(mail);
        handleFileBox(fileBox);
        break;
    }
    case CmdButtonMail::kMessageId: {
        CmdButtonMail button;
        button.fromMail(mail);
        handleButton(button);
        break;
    }
    case LoadSaveControlMail::kMessageId: {
        LoadSaveControlMail control;
        control.fromMail(mail);
        handleControl(control.getControl());
        break;
    }
    default:
        DebugInfo::reportAssertValue(kLoadSaveGuiSource, __LINE__, mail.getMsgId());
        break;
    }
}

void LoadSaveGuiProcess::setLong(std::int32_t item, std::int32_t value)
{
    DataBaseAccess(m_database).setLong(DataBaseIdent(item, -1, 0), value);
}

void LoadSaveGuiProcess::setBool(std::int32_t item, bool value)
{
    DataBaseAccess(m_database).setBool(DataBaseIdent(item, -1, 0), value);
}

void LoadSaveGuiProcess::popup(std::int32_t kind)
{
    if (!m_popups) {
        return;
    }
    GuiPopupMail mail;
    mail.setWord(1, kind);
    ZelMail raw;
    MailServer::instance()->send(ProcessIdent(GuiPopupMail::kDisplayProcess, 0, currentModuleIndex()),
                                 mail.toMail(raw));
}

void LoadSaveGuiProcess::markStart(bool load)
{
    setLong(load ? kLoadStatus : kSaveStatus, kStarted);
    setBool(load ? kLoadFinished : kSaveFinished, false);
    popup(load ? kLoadingPopup : kSavingPopup);
}

void LoadSaveGuiProcess::writeStatus(std::int32_t result, bool load)
{
    const std::int32_t status = statusOf(result);
    if (status != 0) {
        setLong(load ? kLoadStatus : kSaveStatus, status);
    }
    setBool(load ? kLoadFinished : kSaveFinished, true);
}

void LoadSaveGuiProcess::beginSave()
{
    if (m_batch) {
        setBool(kBatchSaveFinished, false);
    } else {
        markStart(false);
    }
}

void LoadSaveGuiProcess::endSave(bool everyResult)
{
    if (!m_batch) {
        writeStatus(m_lastResult, false);
        return;
    }
    setBool(kBatchSaveFinished, true);
    if (everyResult || m_lastResult != 0) {
        m_batchResult = m_lastResult;
    }
}

ProcessIdentRecord LoadSaveGuiProcess::buildTarget(const LoadSaveDbData& data, bool button)
{
    DataBaseAccess database(m_database);
    bool ok = false;
    std::int32_t unit = -1;
    if (data.firstItemId != -1) {
        unit = database.getLong(DataBaseIdent(data.firstItemId, -1, 0), ok);
    }
    if (button && !m_configuration.isCentralUnitAlive(unit)) {
        unit = -1;
    }
    std::int32_t parameter = 0;
    if (data.secondItemId != -1) {
        parameter = database.getLong(DataBaseIdent(data.secondItemId, -1, 0), ok);
    }
    ProcessIdentRecord target(data.process);
    target.setWords(unit, parameter);
    return target;
}

std::int32_t LoadSaveGuiProcess::askWorker(std::int32_t command, std::int32_t number,
                                           const ProcessIdentRecord& target, const ZelFileInfo& file)
{
    LoadSaveMail request;
    request.setRequest(command, number, target, file);
    ZelMail mail;
    send(target.getIdent(), request);
    for (;;) {
        receive(mail);
        if (mail.getMsgId() == LoadSaveReplyMail::kMessageId) {
            LoadSaveReplyMail reply;
            reply.fromMail(mail);
            return resultOfReply(reply.getResult());
        }
        m_deferred.push(mail);
    }
}

bool LoadSaveGuiProcess::passOnItem(std::int32_t button)
{
    for (const PassOnItem& entry : kPassOnItems) {
        if (entry.button == button) {
            bool ok = false;
            return DataBaseAccess(m_database).getBool(DataBaseIdent(entry.item, -1, 0), ok);
        }
    }
    return false;
}

void LoadSaveGuiProcess::passOnToCci(const CmdButtonMail& mail, bool askAlive)
{
    if (getProcessIdent().getProcessId() == kCciProcess || !m_configuration.isCciConfigured() ||
        (askAlive && !m_configuration.isCentralUnitAlive(controlunit::kCciModule)) || !passOnItem(mail.getButton())) {
        return;
    }
    send(ProcessIdent(kCciProcess, 0, 0), mail);
}

void LoadSaveGuiProcess::handleButton(const CmdButtonMail& mail)
{
    LoadSaveDbData data;
    std::int32_t module = -1;
    std::int32_t kind = -1;
    const std::int32_t button = mail.getButton();
    if (!m_map.getButtonWorker(button, data, module, kind)) {
        return;
    }
    const ProcessIdentRecord target = buildTarget(data, true);
    const ZelFileInfo noFile;
    switch (kind) {
    case 0:
        markStart(true);
        m_lastResult = m_transfer.load(module, target, button, noFile);
        writeStatus(m_lastResult, true);
        break;
    case 1:
        beginSave();
        m_lastResult = 1;
        if (m_configuration.isCentralUnitAlive(module)) {
            m_lastResult = m_transfer.save(module, target, button, noFile);
        }
        endSave(false);
        if (module != controlunit::kCciModule) {
            passOnToCci(mail, true);
        }
        break;
    case 2:
        m_lastResult = m_transfer.clear(module, target, button);
        break;
    case 4:
        beginSave();
        m_lastResult = askWorker(1, button, target, noFile);
        endSave(true);
        if (module != controlunit::kCciModule) {
            passOnToCci(mail, false);
        }
        break;
    case 5:
        m_lastResult = askWorker(4, button, target, noFile);
        popup(kClearingPopup);
        break;
    default:
        DebugInfo::reportAssertValue(kLoadSaveGuiSource, __LINE__, kind);
        break;
    }
}

void LoadSaveGuiProcess::handleFileBox(const FileBoxMail& mail)
{
    const ZelFileInfo file = mail.getFile();
    LoadSaveDbData data;
    std::int32_t module = -1;
    std::int32_t kind = -1;
    const std::int32_t number = mail.getFileBoxNumber();
    if (!m_map.getFileBoxWorker(number, data, module, kind)) {
        return;
    }
    const ProcessIdentRecord target = buildTarget(data, false);
    switch (kind) {
    case 0:
        markStart(true);
        writeStatus(m_lastResult, true);
        break;
    case 1:
        markStart(false);
        m_lastResult = m_transfer.save(module, target, number, file);
        writeStatus(m_lastResult, false);
        break;
    case 2:
        m_lastResult = m_transfer.clear(module, target, number);
        break;
    case 3:
        markStart(true);
        m_lastResult = askWorker(0, number, target, file);
        writeStatus(m_lastResult, true);
        break;
    default:
        DebugInfo::reportAssertValue(kLoadSaveGuiSource, __LINE__, kind);
        break;
    }
}

void LoadSaveGuiProcess::handleControl(std::int32_t control)
{
    if (control == 1) {
        m_batchResult = 0;
        m_batch = true;
        markStart(false);
    } else if (control == 2) {
        m_batch = false;
        writeStatus(m_batchResult, false);
    }
}
