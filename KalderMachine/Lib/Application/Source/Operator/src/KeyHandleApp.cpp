/*
 * Filters operator panel keys and passes the accepted ones on as mails. handleKey() reads the
 * allocated panel, the forced outputs and the emergency stop from the database on each call, then
 * drops the key, reports an event, or sends a mail through sendKey() or sendAllocation(). A panel
 * has to hold the allocation before its other keys count. Key mails go to m_destination, while
 * allocation changes also go to the operator control process.
 */
#include "Operator/KeyHandleApp.h"

#include "Base/Mail/AllocMail.h"
#include "Base/alloc/OpControlProcess.h"
#include "Base/eventreport/EventReporting.h"
#include "Base/items/BaseDbTable.h"
#include "Base/keyled/IKeyLed.h"
#include "KMInterface/KMItemIds.h"
#include "Operator/KeyMail.h"
#include "QuorSystem/EventReportAdapter.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace {

constexpr std::int32_t kKeyHandleSender = -2;
constexpr std::int32_t kAllocKeyCode = 32;
constexpr std::int32_t kFirstKeyCode = 32;
constexpr std::int32_t kLastKeyCode = 106;

// Lists the keys that are sent with whatever state they arrive in. Keys 32, 33 and 34 are absent
// because handleKey() treats them in branches of their own; a code in range but not listed, such
// as 39, is dropped.
bool isSentKey(std::int32_t code)
{
    switch (code) {
    case 35: case 36: case 37: case 38: case 41: case 42: case 46: case 47: case 50: case 51: case 52:
    case 53: case 56: case 57: case 60: case 61: case 63: case 64: case 71: case 72: case 73: case 75:
    case 76: case 77: case 78: case 79: case 81: case 82: case 83: case 84: case 86: case 89: case 92:
    case 95: case 97: case 98: case 99: case 101: case 102: case 105: case 106:
        return true;
    default:
        return false;
    }
}

} // namespace

KeyHandleApp::KeyHandleApp(std::int32_t destination, rb::IEventReport* eventReport)
    : m_destination(destination), m_pEventReport(rb::eventReportOrProgram(eventReport))
{
}

bool KeyHandleApp::readBool(std::int32_t id, std::int32_t index)
{
    bool ok = false;
    return m_db.getBool(DataBaseIdent(id, DataBaseIdent::kOwnUnit, index), ok);
}

std::int32_t KeyHandleApp::handleKey(std::int32_t code, std::int32_t state, std::int32_t panel)
{
    // The first facade creates the key-LED drivers.
    static_cast<void>(IKeyLed());
    bool ok = false;
    const std::int32_t allocated =
        m_db.getLong(DataBaseIdent(BaseDbTable::DBI_ALLOC_BY_OP_NO, DataBaseIdent::kOwnUnit, 0), ok);
    bool forced = false;
    // One active forced output is enough to block the keys, so the search stops at the first hit.
    for (std::int32_t id : {DBI_DRI_FORCED_OUTPUT, DBI_PIPELOADER_FORCED_OUTPUT, DBI_KM_COMMON_FORCED_OUTPUT,
                            DBI_STINGERS_FORCED_OUTPUT, DBI_WRENCH_FORCED_OUTPUT}) {
        if (readBool(id)) {
            forced = true;
            break;
        }
    }
    const bool emergency = readBool(DBI_EMERGENCY_STOP_ACTIVATED);
    // A panel that does not hold the allocation can only ask for it, and only on module 0. With
    // panel 2 allocated, a press of key 32 on panel 1 sends an allocation for panel 1. This must
    // come before the next check, which drops every key from a panel other than the allocated one.
    if (currentModuleNumber() == 0 && !emergency && !forced && state == KeyMail::kPressed && code == kAllocKeyCode &&
        panel != allocated) {
        sendAllocation(true, panel);
        return 0;
    }
    // Both ends of the range are accepted: 32 and 106 pass, 31 and 107 are dropped.
    if (panel != allocated || emergency || forced || code < kFirstKeyCode || code > kLastKeyCode) {
        return 0;
    }
    if (code == kAllocKeyCode) {
        // Here the panel already holds the allocation, so the same key gives it back. The release
        // of the key does nothing, and an active remote control keeps the allocation in place.
        if (state == KeyMail::kPressed && !readBool(DBI_REMOTE_ACTIVATED)) {
            sendAllocation(false, panel);
        }
    } else if (code == 33 || code == 34) {
        // Only presses of 33 and 34 are acted on; their releases are never sent.
        if (state != KeyMail::kPressed) {
            return 0;
        }
        // The calibration flag is read at the index of the pressing panel, so each panel needs its
        // own calibration. Without it the press becomes an event report instead of a mail.
        if (readBool(DBI_PANEL_IS_CALIBRATED, panel)) {
            sendKey(code, KeyMail::kPressed);
        } else {
            m_pEventReport->reportState(EV_PANEL_NOT_CALIBRATED, true,
                                        zel::eventreport::EventReporting::reportingIdent());
        }
    } else if (isSentKey(code)) {
        sendKey(code, state);
    }
    return 0;
}

void KeyHandleApp::sendKey(std::int32_t code, std::int32_t state) const
{
    KeyMail key;
    key.setKeyCode(code);
    key.setKeyState(state);
    ZelMail mail;
    mail.reset(kKeyHandleSender, -1, currentModuleIndex());
    key.toMail(mail);
    MailServer::instance()->send(ProcessIdent(m_destination), mail);
}

void KeyHandleApp::sendAllocation(bool allocate, std::int32_t panel) const
{
    AllocMail alloc;
    alloc.setAllocate(allocate);
    // A deallocation carries unit 0 rather than this module's index.
    alloc.setUnit(allocate ? currentModuleIndex() : 0);
    alloc.setOperator(panel);
    alloc.setKind(0);
    ZelMail mail;
    mail.reset(kKeyHandleSender, -1, currentModuleIndex());
    alloc.toMail(mail);
    MailServer::instance()->send(ProcessIdent(OpControlProcess::kProcessId), mail);
    // The allocation is written into the mail again for the second receiver, so m_destination is
    // told of the same change after the operator control process.
    alloc.toMail(mail);
    MailServer::instance()->send(ProcessIdent(m_destination), mail);
}
