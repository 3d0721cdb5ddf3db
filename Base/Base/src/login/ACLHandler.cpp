#include "Base/login/ACLHandler.h"

#include <cstring>

#include "Base/eventreport/EventReporting.h"
#include "Base/login/AccessLevelChangedEvent.h"
#include "Base/login/IDFile.h"
#include "Hw/OshApplicationFolders.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Md5.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/console/ConsoleCommander.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/timer/ZelTimer.h"

namespace zel::login {

IOperatorIdFile::~IOperatorIdFile() = default;
AccessLevelChangedEvent::~AccessLevelChangedEvent() = default;

namespace {

const char* const kLevelNames[ACLHandler::kLevels] = {"NO", "OP", "OP2", "OP3", "OP4",
                                                      "SE", "SE2", "VO", "VOP", "DEV"};
const std::int32_t kLevelStringIds[ACLHandler::kLevels] = {-1,     -50050, -50055, -50056, -50057,
                                                           -50051, -50058, -50052, -50053, -50054};

// The digest as the four words of a password item: element k holds bytes
// 4k to 4k+3, low byte first.
void digestWords(const ZelString& text, std::int32_t (&words)[4])
{
    const Md5Digest digest = md5(text.c_str(), std::strlen(text.c_str()));
    for (int k = 0; k < 4; ++k) {
        const std::uint32_t word = static_cast<std::uint32_t>(digest[4 * k]) |
                                   static_cast<std::uint32_t>(digest[4 * k + 1]) << 8 |
                                   static_cast<std::uint32_t>(digest[4 * k + 2]) << 16 |
                                   static_cast<std::uint32_t>(digest[4 * k + 3]) << 24;
        words[k] = static_cast<std::int32_t>(word);
    }
}

DataBaseIdent loginKey(std::int32_t id, std::int32_t element = 0)
{
    return DataBaseIdent(id, 0, element);
}

} // namespace

ACLHandler* ACLHandler::instance()
{
    static ACLHandler* const s_handler = [] {
        IDFile::Context context;
        context.machineType = [] { return ACLHandler::instance()->getMachineType(); };
        context.operatorRequired = [] {
            bool ok = false;
            return DataBaseAccess().getBool(loginKey(DBI_LOGIN_OP_REQUIRED), ok);
        };
        Services services;
        services.idFile = new IDFile(context);
        ACLHandler* handler = new ACLHandler(services);
        handler->setAccessLevel(kDefaultLevel);
        return handler;
    }();
    return s_handler;
}

ACLHandler::ACLHandler(const Services& services) : m_services(services), m_lock("ACLHandler") {}

const char* ACLHandler::levelName(std::int32_t level)
{
    return level >= 0 && level < kLevels ? kLevelNames[level] : "";
}

std::int32_t ACLHandler::levelStringId(std::int32_t level)
{
    return level >= 1 && level < kLevels ? kLevelStringIds[level] : -1;
}

void ACLHandler::enableLevelEvents()
{
    MutexLock lock(m_lock);
    m_eventsEnabled = true;
    changeLevel(getAccessLevel());
}

void ACLHandler::changeLevel(std::int32_t level)
{
    if (!m_eventsEnabled) {
        return;
    }
    boost::intrusive_ptr<zel::events::Event> event(new AccessLevelChangedEvent(0, level));
    zel::events::IEventDispatcher* dispatcher = m_services.dispatcher;
    if (dispatcher == nullptr) {
        dispatcher = zel::events::SystemEventRegistry::instance()->getLocalDispatcher();
    }
    dispatcher->dispatch(event);
}

bool ACLHandler::isIdFileValid()
{
    MutexLock lock(m_lock);
    return m_idFileMode && m_services.idFile != nullptr && m_services.idFile->load();
}

ZelString ACLHandler::getOperatorId()
{
    MutexLock lock(m_lock);
    return isIdFileValid() ? m_services.idFile->getId() : ZelString("");
}

ZelString ACLHandler::getOperatorInfo()
{
    MutexLock lock(m_lock);
    return isIdFileValid() ? ZelString("TODO info") : ZelString("");
}

ZelString ACLHandler::getOperatorEmail()
{
    MutexLock lock(m_lock);
    return isIdFileValid() ? m_services.idFile->getEmail() : ZelString("");
}

std::int32_t ACLHandler::getLevelStringId()
{
    MutexLock lock(m_lock);
    if (!isIdFileValid()) {
        return -1;
    }
    return levelStringId(m_services.idFile->accessLevel(nullptr, true));
}

ZelDateTime ACLHandler::getValidThrough()
{
    MutexLock lock(m_lock);
    return isIdFileValid() ? m_services.idFile->validThrough() : ZelDateTime();
}

bool ACLHandler::isValidityExtended()
{
    MutexLock lock(m_lock);
    return isIdFileValid() && m_services.idFile->isExtended();
}

bool ACLHandler::extendExpiredValidity()
{
    MutexLock lock(m_lock);
    if (!m_idFileMode || m_services.idFile == nullptr) {
        return false;
    }
    bool expired = false;
    m_services.idFile->accessLevel(&expired, false);
    if (expired) {
        m_services.idFile->accessLevel(&expired, true);
        expired = true;
    }
    return expired;
}

std::int32_t ACLHandler::fallbackLevel()
{
    bool ok = false;
    const bool required = DataBaseAccess(m_services.database).getBool(loginKey(DBI_LOGIN_OP_REQUIRED), ok);
    return required ? 0 : kDefaultLevel;
}

std::int32_t ACLHandler::levelLimit()
{
    if (!m_idFileMode) {
        return kLevels;
    }
    bool ok = false;
    const std::int32_t value = DataBaseAccess(m_services.database).getLong(loginKey(DBI_LOGIN_LEVEL), ok);
    switch (value) {
    case 2:
        return 5;
    case 3:
        return 7;
    case 4:
        return 8;
    case 5:
        return 9;
    default:
        return value;
    }
}

void ACLHandler::printDriveSerial()
{
    char serial[64] = {0};
    if (OSH_getDriveSerial("", serial)) {
        printHook("DriveSerial: %s\n", serial);
    } else {
        printHook("DriveSerial: unavailable\n");
    }
}

std::int32_t ACLHandler::matchCode(const ZelString& code, bool& idFilePath, bool& matched)
{
    matched = false;
    idFilePath = isIdFileValid();
    if (idFilePath) {
        matched = m_services.idFile->checkPassword(code);
        return matched ? m_services.idFile->accessLevel(nullptr, false) : -1;
    }
    const std::int32_t limit = levelLimit();
    DataBaseAccess db(m_services.database);
    std::int32_t digest[4] = {0, 0, 0, 0};
    bool haveDigest = false;
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(m_codes.size()); ++n) {
        if (n >= 1 && n <= 7 && n < limit) {
            std::int32_t stored[4] = {0, 0, 0, 0};
            bool any = false;
            for (int k = 0; k < 4; ++k) {
                bool ok = false;
                stored[k] = db.getLong(loginKey(DBI_LOGIN_OP_PASSWD - (n - 1), k), ok);
                any = any || stored[k] != 0;
            }
            if (any) {
                if (!haveDigest) {
                    digestWords(code, digest);
                    haveDigest = true;
                }
                if (std::memcmp(stored, digest, sizeof(digest)) == 0) {
                    matched = true;
                    return n;
                }
                continue;
            }
        }
        if (m_codes[static_cast<std::size_t>(n)] == code && n < limit) {
            matched = true;
            return n;
        }
    }
    return -1;
}

bool ACLHandler::checkCode(const ZelString& code, bool doLogin)
{
    if (doLogin) {
        return login(code);
    }
    MutexLock lock(m_lock);
    printDriveSerial();
    bool idFilePath = false;
    bool matched = false;
    const std::int32_t level = matchCode(code, idFilePath, matched);
    return matched && level == getAccessLevel();
}

bool ACLHandler::login(const ZelString& code)
{
    MutexLock lock(m_lock);
    const std::int32_t fallback = fallbackLevel();
    if (m_services.idFile != nullptr) {
        m_services.idFile->setLoggedIn(false);
    }
    printDriveSerial();
    bool idFilePath = false;
    bool matched = false;
    const std::int32_t level = matchCode(code, idFilePath, matched);
    if (idFilePath && matched) {
        m_services.idFile->setLoggedIn(true);
        setAccessLevel(level > fallback ? level : fallback);
        return true;
    }
    if (!matched) {
        setAccessLevel(fallback);
        return false;
    }
    setAccessLevel(level);
    return true;
}

void ACLHandler::setCodes(const std::vector<ZelString>& codes)
{
    MutexLock lock(m_lock);
    if (codes.size() == static_cast<std::size_t>(kLevels)) {
        m_codes = codes;
    } else if (codes.size() == static_cast<std::size_t>(kLevels - 1)) {
        m_codes.resize(kLevels);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            m_codes[i + 1] = codes[i];
        }
    } else {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Wrong number of codes submitted. (%d)",
                                         static_cast<int>(codes.size()));
    }
}

void ACLHandler::setPassword(const ZelString& text, std::int32_t level)
{
    MutexLock lock(m_lock);
    if (level < 1 || level > 7) {
        return;
    }
    std::int32_t words[4];
    digestWords(text, words);
    DataBaseAccess db(m_services.database);
    for (int k = 0; k < 4; ++k) {
        db.setLong(loginKey(DBI_LOGIN_OP_PASSWD - (level - 1), k), words[k]);
    }
}

void ACLHandler::changePassword(const ZelString& text)
{
    MutexLock lock(m_lock);
    if (m_services.idFile != nullptr && m_services.idFile->isLoggedIn()) {
        m_services.idFile->setPassword(text);
        m_services.idFile->save();
    } else {
        setPassword(text, getAccessLevel());
    }
}

void ACLHandler::setAccessLevel(std::int32_t level)
{
    MutexLock lock(m_lock);
    if (m_idFileMode) {
        if (m_services.idFile != nullptr && m_services.idFile->isLoggedIn()) {
            m_user = getOperatorEmail();
            m_operatorId = getOperatorId();
        } else {
            m_user = "";
            m_operatorId = "";
        }
    }
    applyLevel(level);
}

void ACLHandler::setAccessLevelForUser(std::int32_t level, const ZelString& user)
{
    MutexLock lock(m_lock);
    m_user = user;
    m_operatorId = "";
    applyLevel(level);
}

void ACLHandler::applyLevel(std::int32_t level)
{
    if (level == getAccessLevel()) {
        return;
    }
    ConsoleCommander::setEnabled(m_services.consoleAlwaysAllowed || level >= kConsoleLevel);
    m_level.exchange(level);
    changeLevel(level);
    const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    if (info != nullptr && info->getModuleType() == controlunit::kSimulatorType) {
        return;
    }
    DataBaseAccess(m_services.database).setLong(DataBaseIdent(DBI_ACL_STRING_ID, -1, 0), levelStringId(level));
    ReportMail report;
    report.setEvent(EV_ACL_CHANGED, true);
    zel::eventreport::EventReporting* reporting = m_services.reporting;
    if (reporting == nullptr) {
        reporting = zel::eventreport::EventReporting::instance();
    }
    reporting->sendReport(report, m_reportSource);
}

ZelString ACLHandler::getUserName()
{
    MutexLock lock(m_lock);
    return m_user;
}

void ACLHandler::enableIdFileMode()
{
    MutexLock lock(m_lock);
    m_idFileMode = true;
    setAccessLevel(fallbackLevel());
}

void ACLHandler::setMachineType(const ZelString& type)
{
    MutexLock lock(m_lock);
    m_machineType = type;
}

void ACLHandler::startLoginTimeout(ZelTimer& timer)
{
    MutexLock lock(m_lock);
    if (!m_idFileMode) {
        return;
    }
    bool ok = false;
    const std::int32_t seconds = DataBaseAccess(m_services.database).getLong(loginKey(DBI_LOGIN_TIMEOUT), ok);
    timer.stop();
    if (kDefaultLevel < getAccessLevel() && seconds > 0) {
        timer.setPeriod(seconds * 1000);
        timer.start();
    }
}

void ACLHandler::logout(int)
{
    MutexLock lock(m_lock);
    if (!m_idFileMode) {
        return;
    }
    if (m_services.idFile != nullptr) {
        m_services.idFile->setLoggedIn(false);
    }
    setAccessLevel(kDefaultLevel);
}

} // namespace zel::login
