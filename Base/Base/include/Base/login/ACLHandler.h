// zel::login::ACLHandler: the access level of the operator working with the
// program, 0 (nobody) to 9 (developer):
//
//     0 NO   1 OP   2 OP2   3 OP3   4 OP4   5 SE   6 SE2   7 VO   8 VOP   9 DEV
//
// A login reaches level n of the code list by its code, or, when the
// database holds a password digest for level n (1..7, the MD5 digest in
// the four elements of DBI_LOGIN_..._PASSWD), only by that password; the
// lowest matching level wins. In operator-file mode a valid ID.XML decides
// the level, and without one only the levels below the mapped
// DBI_LOGIN_LEVEL are reached. A failed login falls back to level 0 when
// DBI_LOGIN_OP_REQUIRED is set, else to 1. Every change switches the
// console (on at level 9, or always where the platform allows it), is
// published as an AccessLevelChangedEvent once events are enabled, writes
// the level's string id into DBI_ACL_STRING_ID and is reported as
// EV_ACL_CHANGED (not on a module of type 7).
//
// Every operation holds the recursive lock "ACLHandler" for its whole run;
// getAccessLevel reads the level atomically.
#ifndef BASE_LOGIN_ACLHANDLER_H
#define BASE_LOGIN_ACLHANDLER_H

#include <atomic>
#include <cstdint>
#include <vector>

#include "Base/login/IOperatorIdFile.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class ZelDataBase;
class ZelTimer;

namespace zel {
namespace events {
class IEventDispatcher;
}
namespace eventreport {
class EventReporting;
}
namespace login {

class ACLHandler {
public:
    static constexpr std::int32_t kConsoleLevel = 9;
    static constexpr std::int32_t kDefaultLevel = 1;
    static constexpr std::int32_t kLevels = 10;
    static constexpr std::int32_t EV_ACL_CHANGED = -99938;
    static constexpr std::int32_t DBI_LOGIN_LEVEL = -315;
    static constexpr std::int32_t DBI_LOGIN_OP_REQUIRED = -316;
    static constexpr std::int32_t DBI_LOGIN_OP_PASSWD = -317;  // levels 1..7: -317..-323
    static constexpr std::int32_t DBI_LOGIN_TIMEOUT = -324;
    static constexpr std::int32_t DBI_ACL_STRING_ID = -370;

    struct Services {
        IOperatorIdFile* idFile = nullptr;                      // none: the file is never valid
        ZelDataBase* database = nullptr;                        // null: the program's
        zel::events::IEventDispatcher* dispatcher = nullptr;    // null: the system's local one
        zel::eventreport::EventReporting* reporting = nullptr;  // null: the program's
        bool consoleAlwaysAllowed = true;                       // the PC platform allows it
    };

    // The program's handler, created on first use.
    static ACLHandler* instance();

    explicit ACLHandler(const Services& services);
    ACLHandler(const ACLHandler&) = delete;
    ACLHandler& operator=(const ACLHandler&) = delete;

    // The fixed name of a level ("NO" .. "DEV"), -1 and others "".
    static const char* levelName(std::int32_t level);
    // The string id of a level's display text; -1 outside 1..9.
    static std::int32_t levelStringId(std::int32_t level);

    void enableLevelEvents();
    bool isIdFileValid();
    ZelString getOperatorId();
    ZelString getOperatorInfo();
    ZelString getOperatorEmail();
    std::int32_t getLevelStringId();
    ZelDateTime getValidThrough();
    bool isValidityExtended();
    bool extendExpiredValidity();
    bool checkCode(const ZelString& code, bool doLogin);
    bool login(const ZelString& code);
    // 10 codes replace the list; 9 fill entries 1..9; any other number is a
    // failed check.
    void setCodes(const std::vector<ZelString>& codes);
    void setPassword(const ZelString& text, std::int32_t level);
    void changePassword(const ZelString& text);
    void setAccessLevel(std::int32_t level);
    std::int32_t getAccessLevel() const { return m_level.load(); }
    void setAccessLevelForUser(std::int32_t level, const ZelString& user);
    ZelString getUserName();
    void enableIdFileMode();
    void setMachineType(const ZelString& type);
    const ZelString& getMachineType() const { return m_machineType; }
    void startLoginTimeout(ZelTimer& timer);
    void logout(int unused);
    bool isIdFileMode() const { return m_idFileMode; }

private:
    std::int32_t fallbackLevel();
    std::int32_t levelLimit();
    void printDriveSerial();
    // The level the code reaches (matched), by the operator file when it is
    // valid (idFilePath) or by the code list and the password items.
    std::int32_t matchCode(const ZelString& code, bool& idFilePath, bool& matched);
    // The steps of a level change after the user texts: console, level,
    // event, string id and report; nothing when the level is the same.
    void applyLevel(std::int32_t level);
    // Publishes the level when events are enabled.
    void changeLevel(std::int32_t level);

    Services m_services;
    ZelMutex m_lock;
    ZelString m_machineType;
    bool m_idFileMode = false;
    std::vector<ZelString> m_codes;
    std::atomic<std::int32_t> m_level{kDefaultLevel};
    bool m_eventsEnabled = false;
    ProcessIdent m_reportSource{-13, 0, 0};
    ZelString m_user;
    ZelString m_operatorId;
};

} // namespace login
} // namespace zel

#endif
