#include "Base/dbprocess/DbProcess.h"

#include <initializer_list>
#include <memory>

#include "Base/config/SerialNoConf.h"
#include "Base/config/StringConfiguration.h"
#include "Base/dataproxy/DataBaseProxy.h"
#include "Base/database/ISystemConfiguration.h"
#include "Base/database/SystemConfigurationProvider.h"
#include "Base/eventreport/EventReporting.h"
#include "Base/items/BaseDbTable.h"
#include "Base/module/CurrentModule.h"
#include "Hw/file_shell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

constexpr const char* kDbProcessSource = "Base\\Base\\Source\\DbProcess";

constexpr std::int32_t kDbProcessEvSaveDone = -99941;
constexpr std::int32_t kDbProcessEvLoadDone = -99942;
constexpr std::int32_t kDbProcessEvBoomInUse = -99971;
constexpr std::int32_t kDbProcessEvUnableToOpen = -99954;

constexpr std::int32_t kDbProcessBaseMotorStarted = -302;

constexpr std::int32_t kDbProcessResultDone = 0;
constexpr std::int32_t kDbProcessResultRefused = 4;
constexpr std::int32_t kDbProcessResultNoFile = 5;
constexpr std::int32_t kDbProcessResultNoDisk = 6;

ProcessIdent* g_dbProcessIdent = nullptr;

std::int32_t dbProcessId()
{
    return valueForModuleType(currentModuleType(),
                              {DbProcess::kBoomProcessId, DbProcess::kDisplayProcessId, DbProcess::kCciProcessId}, -2);
}

ZelList<HwUnitNo> dbProcessConfiguredUnits()
{
    ZelList<HwUnitNo> units;
    SystemConfigurationProvider::instance()->getConfiguration().getConfiguredBoomUnits(units);
    return units;
}

void dbProcessSetLoading(bool on)
{
    DataBaseAccess().setBool(DataBaseIdent::own(BaseDbTable::DBI_DB_LOADING_PARAMETERS), on);
}

bool dbProcessDiskReady(const ZelFileInfo& file)
{
    IDisk disk;
    return disk.isDiskAvailable(file.getDisk()) && disk.isDiskPresent(file);
}

} // namespace

DbProcess::DbProcess(const SerialNoConf* serialNumber, const StringConfiguration* version,
                     zel::time::ILocalClock* clock)
    : ZelProcess(dbProcessId(), kSetup, "DbProcess", nullptr, true),
      m_serialNumber(serialNumber),
      m_version(version),
      m_clock(clock),
      m_pDataBase(GlobalDataBaseFactory::instance()->getDataBase()),
      m_image(std::make_unique<ZelDataBaseImage>(DataBaseTable::instance(), dbProcessConfiguredUnits())),
      m_proxy(DataBaseProxy::instance())
{
    if (g_dbProcessIdent != nullptr) {
        DebugInfo::reportAssert(kDbProcessSource, __LINE__);
    } else {
        g_dbProcessIdent = new ProcessIdent(getProcessIdent());
    }
}

DbProcess::~DbProcess()
{
    delete g_dbProcessIdent;
    g_dbProcessIdent = nullptr;
}

ProcessIdent DbProcess::getIdent()
{
    if (g_dbProcessIdent == nullptr) {
        DebugInfo::reportAssert(kDbProcessSource, __LINE__);
        return ProcessIdent(-2);
    }
    return *g_dbProcessIdent;
}

ZelFileInfo DbProcess::dumpFile()
{
    return ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString("DataBase.txt"), FORMAT_STANDARD, true);
}

void DbProcess::run()
{
    ZelMail mail;
    for (;;) {
        receive(mail);
        handle(mail);
    }
}

void DbProcess::handle(ZelMail& mail)
{
    if (mail.getMsgId() != LoadSaveMail().getMessageId()) {
        DebugInfo::reportAssertValue(kDbProcessSource, __LINE__, mail.getMsgId());
        return;
    }
    std::int32_t result = kDbProcessResultRefused;
    if (isBoomInUse()) {
        zel::eventreport::reportEvent(kDbProcessEvBoomInUse);
    } else {
        LoadSaveMail order;
        order.fromMail(mail);
        if (order.getCommand() == 1) {
            result = save();
        } else if (order.getCommand() == 0) {
            result = load();
        } else {
            DebugInfo::reportAssertValue(kDbProcessSource, __LINE__, order.getCommand());
            return;
        }
    }
    m_reply.setResult(result);
    send(mail.getSender(), m_reply);
}

bool DbProcess::isBoomInUse() const
{
    ZelList<HwUnitNo> units;
    SystemConfigurationProvider::instance()->getConfiguration().getActiveBoomUnits(units);
    DataBaseAccess db;
    for (const HwUnitNo unit : units) {
        bool ok = false;
        if (db.getBool(DataBaseIdent(kDbProcessBaseMotorStarted, unit, 0), ok) && ok) {
            return true;
        }
        for (const std::int32_t item : {BaseDbTable::DBI_ALLOC_BY_OP_NO, BaseDbTable::DBI_OPT_1_ALLOC_BY_OP_NO,
                                        BaseDbTable::DBI_OPT_2_ALLOC_BY_OP_NO}) {
            const std::int32_t operatorNo = db.getLong(DataBaseIdent(item, unit, 0), ok);
            if (ok && operatorNo >= 0 && operatorNo <= 3) {
                return true;
            }
        }
    }
    return false;
}

std::int32_t DbProcess::save()
{
    const ZelFileInfo info = dumpFile();
    if (!dbProcessDiskReady(info)) {
        return kDbProcessResultNoDisk;
    }
    IDisk disk;
    if (disk.exists(info)) {
        ZelDiskFile previous(info, std::make_shared<IDisk>());
        if (previous.open(ZelText::TextRead)) {
            m_image->importFrom(previous);
            previous.close();
        }
        if (!keepBackup(info)) {
            zel::eventreport::reportEvent(kDbProcessEvUnableToOpen);
            return kDbProcessResultNoFile;
        }
    }
    ZelDiskFile file(info, std::make_shared<IDisk>());
    if (!file.open(ZelText::TextWrite)) {
        zel::eventreport::reportEvent(kDbProcessEvUnableToOpen);
        return kDbProcessResultNoFile;
    }
    setHeaderTexts();
    m_pDataBase->saveImage(*m_image);
    m_proxy->exportTexts(file);
    const bool exported = m_image->exportTo(file);
    // The last lines reach the disk when the file closes: a disk that does
    // not take them fails the export too.
    int closed = 0;
    file.close(closed);
    if (!exported || closed != 0) {
        return kDbProcessResultRefused;
    }
    zel::eventreport::reportEvent(kDbProcessEvSaveDone);
    return kDbProcessResultDone;
}

// Renames the file to its dated backup name, never over an existing file.
bool DbProcess::keepBackup(const ZelFileInfo& file)
{
    const ZelSystemTime now = (m_clock != nullptr ? *m_clock : zel::time::localClock()).now();
    ZelString stamp;
    stamp.format("%04d-%02d-%02d_%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute, now.second);
    IDisk disk;
    for (int copy = 0; copy < 1000; ++copy) {
        ZelString name = stamp;
        if (copy > 0) {
            ZelString suffix;
            suffix.format("_%d", copy);
            name += suffix;
        }
        name += "#";
        name += file.getName();
        ZelFileInfo backup = file;
        backup.setName(name, true);
        if (!disk.exists(backup)) {
            return disk.rename(file, backup);
        }
    }
    return false;
}

std::int32_t DbProcess::load()
{
    const ZelFileInfo info = dumpFile();
    if (!dbProcessDiskReady(info)) {
        return kDbProcessResultNoDisk;
    }
    ZelDiskFile file(info, std::make_shared<IDisk>());
    if (!file.open(ZelText::TextRead)) {
        zel::eventreport::reportEvent(kDbProcessEvUnableToOpen);
        return kDbProcessResultNoFile;
    }
    dbProcessSetLoading(true);
    m_proxy->importTexts(file);
    file.close();
    if (!file.open(ZelText::TextRead)) {
        dbProcessSetLoading(false);
        zel::eventreport::reportEvent(kDbProcessEvUnableToOpen);
        return kDbProcessResultNoFile;
    }
    m_pDataBase->saveImage(*m_image);
    m_image->importFrom(file);
    const bool loaded = m_pDataBase->loadImage(*m_image);
    dbProcessSetLoading(false);
    file.close();
    if (!loaded) {
        return kDbProcessResultRefused;
    }
    zel::eventreport::reportEvent(kDbProcessEvLoadDone);
    return kDbProcessResultDone;
}

void DbProcess::setHeaderTexts()
{
    const ZelSystemTime now = (m_clock != nullptr ? *m_clock : zel::time::localClock()).now();
    ZelString value;
    ZelString text;
    value.format("%04d-%02d-%02d", now.year, now.month, now.day);
    text.format("Date     : %s", value.c_str());
    m_proxy->setText(1, text);
    value.format("%02d:%02d:%02d", now.hour, now.minute, now.second);
    text.format("Time     : %s", value.c_str());
    m_proxy->setText(2, text);
    value.clear();
    if (m_serialNumber != nullptr) {
        m_serialNumber->getSerialNumberText(value);
    }
    text.format("Serial No: %s", value.c_str());
    m_proxy->setText(3, text);
    ZelString version;
    if (m_version != nullptr) {
        m_version->getText(version);
    }
    const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    bool ok = false;
    const std::int32_t revision =
        DataBaseAccess().getLong(DataBaseIdent(BaseDbTable::DB_CODE_REVISION, 0, info->getModuleNumber()), ok);
    if (ok && revision > 0) {
        text.format("Version  : %s rev. %d", version.c_str(), static_cast<int>(revision));
    } else {
        text.format("Version  : %s", version.c_str());
    }
    m_proxy->setText(4, text);
}
