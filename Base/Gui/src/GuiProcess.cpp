/*
 * Runs the display process: one endless loop takes mails and hands each to dispatch, which
 * rebuilds the typed mail and calls the matching handler. Callbacks from graphics and mouse do no
 * work themselves but post mails to this same process, so menus are painted and changed from the
 * loop. Key, menu tree and command mails restart the logout timer, whose expiry logs the operator
 * out. Popup requests that arrive while a modal menu is open are held and taken up by the loop
 * once that menu is gone.
 */
#include "Gui/GuiProcess.h"

#include <cstdio>

#include "Base/Mail/CmdButtonMail.h"
#include "Base/Mail/GuiPopupMail.h"
#include "Base/Mail/ReportMail.h"
#include "Base/Mail/StatusBarMail.h"
#include "Base/database/SystemConfigurationProvider.h"
#include "Base/dftteventreport/DFTTLogMails.h"
#include "Base/eventmap/EventMap.h"
#include "Base/eventreport/EventLogMails.h"
#include "Base/items/BaseDbTable.h"
#include "Base/login/ACLHandler.h"
#include "Gfx/Gfx.h"
#include "Gfx/MouseActionListenerList.h"
#include "Gui/GuiEventReports.h"
#include "Gui/GuiMails.h"
#include "Gui/GuiToolkit.h"
#include "Gui/Menu.h"
#include "Gui/MenuHandler.h"
#include "Gui/StatusBarView.h"
#include "Gui/TextMap.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/file_shell.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbStatusMail.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/ZelDataBase.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/timer/ZelTimer.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace {

const char* const kProcessFile = "Base/Gui/Source/Gui/GuiProcess";
// Both ids are cast to unsigned for ZelTimer and back to signed in dispatch, so onTimer can
// compare them with these negative values.
constexpr std::int32_t kTickTimerId = -1;
constexpr std::int32_t kLogoutTimerId = -2;
constexpr int kTickPeriodMs = 250;
// Number of mail ids collected before they are written to the log in one go.
constexpr std::size_t kLogStep = 11;
constexpr std::int32_t kMailCountPeriodMs = 1000;

// The native path of a file on a disk.
std::string diskPath(DiskPath disk, const char* name)
{
    ZelFileInfo info(FILE_TYPE_DISK, disk, ZelString(name), FORMAT_STANDARD, false);
    return FSH_getNativePath(info.getFullPath(false).c_str());
}

// The test is opening for reading, so a file that exists but cannot be opened counts as absent.
bool fileExists(const std::string& path)
{
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

}  // namespace

// A divisor of zero or less becomes 1, because onDataBaseChange divides the encoder value by it.
// Nothing is subscribed and the tick timer is not started here; that is left to run.
GuiProcess::GuiProcess(int processId, IGuiTable* table, IGfxKeyMap* keyMap, const char* title, bool systemMenus,
                       int captureReceiver, int encoderItemId, int encoderDivisor)
    : ZelProcess(processId, kSetup, "GuiProcess", nullptr, false),
      m_table(table),
      m_keyMap(keyMap),
      m_systemMenus(systemMenus),
      m_captureReceiver(captureReceiver),
      m_encoderItemId(encoderItemId),
      m_encoderDivisor(encoderDivisor > 0 ? encoderDivisor : 1),
      m_wrapper(keyMap)
{
    // Created but not started: restartLogoutTimer hands this timer to the ACLHandler, which starts
    // the timeout.
    m_logoutTimer = std::make_unique<ZelTimer>(getProcessIdent(), true, static_cast<std::uint32_t>(kLogoutTimerId));
    m_tickTimer = std::make_unique<ZelTimer>(getProcessIdent(), true, static_cast<std::uint32_t>(kTickTimerId));
    const std::string fonts = getFontDirectory();
    MouseActionListenerList::instance().add(this);
    gfxInit(&m_wrapper, &m_wrapper, this, title != nullptr ? title : "HelvikDisplay", getScreenWidth(),
            getScreenHeight(), false, fonts.c_str());
    // The item given here, -100004, is the one onDataBaseChange treats as the unit being shown.
    m_menuHandler = std::make_unique<MenuHandler>(this, m_table, m_systemMenus, DataBaseIdent::own(-100004));
}

GuiProcess::~GuiProcess()
{
    // The listener list was given this object's address, so it must be taken out before the object
    // is gone.
    MouseActionListenerList::instance().remove(this);
}

// Cuts any trailing separators, of either kind, from the native path: "fonts/" becomes "fonts".
std::string GuiProcess::getFontDirectory()
{
    std::string path = diskPath(DISK_APPLICATION, "app/fonts");
    while (!path.empty() && (path.back() == '\\' || path.back() == '/')) {
        path.pop_back();
    }
    return path;
}

// Does nothing when the process was built without a capture receiver.
void GuiProcess::captureMenus()
{
    if (m_captureReceiver != ProcessIdent::kNoProcess) {
        send(ProcessIdent(m_captureReceiver), MenuCaptureMail(4, -1));
    }
}

// Posts a mail to this process instead of painting at once; the painting happens when dispatch
// reaches the mail, after those queued before it.
void GuiProcess::requestPaint()
{
    gui::postToProcess(getProcessIdent(), GuiPaintMail());
}

// The command comes back through dispatch, which passes it to gfxRunDisplayCommand.
void GuiProcess::customMail(int command)
{
    gui::postToProcess(getProcessIdent(), GuiCustomMail(command));
}

// The action is queued like a paint request, so the menu handler sees it in order with the other
// mails.
void GuiProcess::onMouseAction(int x, int y, int action)
{
    gui::postToProcess(getProcessIdent(), MouseActionMail(x, y, action));
}

// Never returns: it sets up logging, menus, subscriptions and the tick timer, then loops over
// mails.
void GuiProcess::run()
{
    const std::string request = diskPath(DISK_SLOT1, "GuiPLog.req");
    char name[32];
    // Instances count from zero but the names from one: instance 0 logs to GuiPLog1.txt.
    std::snprintf(name, sizeof name, "GuiPLog%d.txt", getProcessIdent().getInstance() + 1);
    m_logPath = diskPath(DISK_SLOT1, name);
    // Logging is on only if the request file is there at start. Mode "w" empties an older log, and
    // m_logging stays unset if the log cannot be created.
    if (fileExists(request)) {
        if (FILE* log = std::fopen(m_logPath.c_str(), "w")) {
            std::fclose(log);
            m_logging = true;
        }
    }
    m_menuHandler->start();
    if (m_systemMenus) {
        subscribeDisplayItems();
    }
    // Module status changes then arrive as DbStatusMail and end in onModuleStatus.
    GlobalDataBaseFactory::instance()->getDataBase()->addModuleListener(getProcessIdent());
    if (m_encoderItemId != -1) {
        DataBaseAccess().subscribe(DataBaseIdent::own(m_encoderItemId), getProcessIdent(), false, true);
    }
    m_tickTimer->setPeriod(kTickPeriodMs);
    m_tickTimer->start();
    ZelStopWatch mailCount;
    mailCount.startWithTimeout(kMailCountPeriodMs);
    ZelMail mail;
    for (;;) {
        // A held popup goes before new mail, but only with no modal menu open. The order of the
        // two tests matters: takeHeld removes the request from the queue, so it must not run while
        // onPopupRequest would just hold it again. With nothing held, receive waits for the next
        // mail.
        if (currentMenuIsModal() || !m_popups.takeHeld(mail)) {
            receive(mail);
        }
        // The mailbox count is stored at most once per period. This point is reached only after a
        // mail has been taken, and the tick mails keep the loop turning when nothing else arrives.
        if (mailCount.isExpired()) {
            DataBaseAccess().setLong(DataBaseIdent::own(-100110), OSH_getMailCount(getMailbox()));
            mailCount.startWithTimeout(kMailCountPeriodMs, true);
        }
        if (m_logging) {
            logMailId(mail.getMsgId());
        }
        dispatch(mail);
    }
}

// Collects ids and appends them to the log in batches of 11, so up to ten of the latest ids may
// not be in the file yet.
void GuiProcess::logMailId(std::int32_t id)
{
    m_loggedIds.push_back(id);
    if (m_loggedIds.size() < kLogStep) {
        return;
    }
    if (FILE* log = std::fopen(m_logPath.c_str(), "ab")) {
        for (std::int32_t logged : m_loggedIds) {
            std::fprintf(log, "%ld\r\n", static_cast<long>(logged));
        }
        FSH_closeWrittenStream(log, m_logPath.c_str());
    }
    // Cleared even if the log could not be opened, so the list cannot grow without end.
    m_loggedIds.clear();
}

// Paints nothing while the handler is inactive or has no menu, since both are checked before
// currentMenu is asked for.
void GuiProcess::paintCurrentMenu()
{
    Menu* menu = m_menuHandler->isActive() && m_menuHandler->getMenuCount() > 0 ? m_menuHandler->currentMenu()
                                                                                 : nullptr;
    if (menu != nullptr) {
        menu->invalidate();
        menu->paint();
    }
}

// Changes of these items reach onDataBaseChange, which has a branch for each of them. An item
// added here needs its own branch there, unless the menu handler alone is to see it.
void GuiProcess::subscribeDisplayItems()
{
    DataBaseAccess db;
    ZelList<HwUnitNo> booms;
    SystemConfigurationProvider::instance()->getConfiguration().getActiveBoomUnits(booms);
    for (HwUnitNo boom : booms) {
        db.subscribe(DataBaseIdent(BaseDbTable::DBI_ALLOC_BY_OP_NO, boom, 0), getProcessIdent(), false, true);
    }
    for (std::int32_t item : {-100004, -100100, -100101}) {
        db.subscribe(DataBaseIdent::own(item), getProcessIdent(), false, true);
    }
}

// Called for keys, tree selections and command buttons; mouse actions by themselves do not call
// it.
void GuiProcess::restartLogoutTimer()
{
    zel::login::ACLHandler::instance()->startLoginTimeout(*m_logoutTimer);
}

// Acts only on a module that has become connected, and only if there is a menu to rebind. Without
// module info, index and type are both passed as -1.
void GuiProcess::onModuleStatus(ZelMail& mail)
{
    DbStatusMail status;
    status.fromMail(mail);
    if (!status.isConnected() || !m_menuHandler->hasCurrentMenu()) {
        return;
    }
    const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    const std::int32_t module = status.getModuleNumber();
    const int index = info != nullptr ? info->getModuleIndexOf(module) : -1;
    const int type = info != nullptr ? info->getModuleTypeOf(module) : -1;
    m_menuHandler->currentMenu()->rebindDataBase(index, type);
}

// The logout timer ends the session and repaints, and its id never reaches the menu. Other ids,
// the tick's included, go on to the current menu as an update request.
void GuiProcess::onTimer(std::int32_t timerId)
{
    if (timerId == kLogoutTimerId) {
        zel::login::ACLHandler::instance()->logout(0);
        paintCurrentMenu();
        return;
    }
    if (timerId == kTickTimerId) {
        m_toggle = !m_toggle;
        // Only every second tick sets the clock: with a period of 250 ms that is about every 500
        // ms.
        if (m_toggle) {
            OSH_LocalTime now{};
            OSH_getLocalTime(now);
            setGuiClock(GuiClock{now.year, now.month, now.dayOfWeek, now.day, now.hour, now.minute, now.second,
                                 now.milliseconds});
        }
    }
    if (m_menuHandler->getMenuCount() > 0) {
        if (Menu* menu = m_menuHandler->currentMenu()) {
            menu->onUpdateRequest(timerId);
        }
    }
}

// Sorts a changed item by its id, then lets the menu handler see the change as well. Menu and
// status bar may both be missing, so each is tested before use.
void GuiProcess::onDataBaseChange(ZelMail& mail)
{
    DbParamOrder order;
    order.fromMail(mail);
    const DataBaseIdent changed = order.getDataBaseIdent();
    Menu* menu = m_menuHandler->getMenuCount() > 0 ? m_menuHandler->currentMenu() : nullptr;
    StatusBarView* bar = Menu::getStatusBar();
    if (changed.id == BaseDbTable::DBI_ALLOC_BY_OP_NO) {
        const std::int32_t owner = order.getLong();
        if (bar != nullptr) {
            // An owner of -2 means that no one holds the unit.
            bar->setUnitAllocated(changed.unit, owner != -2);
        }
        // A unit this display holds becomes the unit it shows.
        const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
        if (info != nullptr && owner == info->getModuleNumber()) {
            // Only the item is written here. Its change comes back as a mail for -100004, and that
            // branch moves the menu and the status bar filter to the unit.
            DataBaseAccess().setLong(DataBaseIdent::own(-100004), changed.unit);
        }
    } else if (changed.id == -100004) {
        if (menu != nullptr) {
            menu->changeIndex(order.getLong(), 0);
        }
        if (bar != nullptr) {
            bar->setUnitFilter(order.getLong());
        }
    } else if (changed.id == -100100) {
        gfxSetBrightness(order.getFloat());
    } else if (changed.id == -100101) {
        setShowAccessLevels(order.getBool());
        paintCurrentMenu();
    } else if (m_encoderItemId != -1 && changed.id == m_encoderItemId) {
        // The item holds a running count, so the menu is moved by the difference of the divided
        // values. With divisor 4, a change from 8 to 20 takes the quotient from 2 to 5 and gives
        // jog(3); from 8 to 11 it stays 2 and nothing moves.
        const int quotient = order.getLong() / m_encoderDivisor;
        if (quotient != m_encoderQuotient) {
            m_menuHandler->jog(quotient - m_encoderQuotient);
            m_encoderQuotient = quotient;
        }
    }
    // Reached for every change, including those handled above.
    m_menuHandler->onDataBaseChange(changed);
}

// A table, because the command numbers do not follow the levels: -52 is level 5 but -53 is level
// 7. -1 tells onCommandButton that the command is no level switch.
std::int32_t GuiProcess::levelOfCommand(std::int32_t command)
{
    switch (command) {
    case -50: return 0;
    case -51: return 1;
    case -55: return 2;
    case -56: return 3;
    case -57: return 4;
    case -52: return 5;
    case -58: return 6;
    case -53: return 7;
    case -54: return 8;
    default: return -1;
    }
}

// Level commands end here whether obeyed or refused, and neither answer a popup nor close a menu.
// Other commands answer the pending popup, if there is one, and go back one menu.
void GuiProcess::onCommandButton(std::int32_t command, const ProcessIdent& sender)
{
    const std::int32_t level = levelOfCommand(command);
    if (level >= 0) {
        // A level is raised only through a code: a command switches to a
        // level no higher than the current one, and only from the display's
        // own buttons; level 0 (logging out) is always obeyed.
        zel::login::ACLHandler* acl = zel::login::ACLHandler::instance();
        const bool own = sender.getProcessId() == getProcessIdent().getProcessId();
        // With current level 5, command -53 (level 7) is refused; with current level 8 it switches
        // down to 7.
        if (level == 0 || (own && level <= acl->getAccessLevel())) {
            acl->setAccessLevel(level);
            paintCurrentMenu();
        }
        return;
    }
    // -63 closes the menu without sending the requester an answer.
    if (command != -63) {
        m_popups.answer(*this, command);
    }
    m_menuHandler->back();
}

bool GuiProcess::currentMenuIsModal()
{
    return m_menuHandler->hasCurrentMenu() && m_menuHandler->currentMenu()->isModal();
}

// Serves both new requests and those the loop takes from the held queue. Under a modal menu the
// raw mail is held as it is and decoded only when its turn comes.
void GuiProcess::onPopupRequest(ZelMail& mail)
{
    if (currentMenuIsModal()) {
        m_popups.hold(mail);
        return;
    }
    if (mail.getMsgId() == GuiPopupMail::kMessageId) {
        GuiPopupMail popup;
        popup.fromMail(mail);
        // show writes the popup's items and returns the menu id, so the texts are stored before
        // the menu opens.
        m_menuHandler->showMenu(m_popups.show(popup));
    } else {
        EventInfoMail info;
        info.fromMail(mail);
        m_menuHandler->showMenu(GuiPopups::showEventInfo(info));
    }
}

// An event can update the status bar, raise a popup, do both or do neither; the two tests do not
// depend on each other.
void GuiProcess::onEventReport(ZelMail& mail)
{
    ReportMail report;
    report.fromMail(mail);
    zel::eventreport::EventMapItem item;
    zel::eventreport::EventMap::instance()->lookup(report.getEventId(), item);
    std::int32_t boom = 0;
    report.getReportType(boom);
    StatusBarView* bar = Menu::getStatusBar();
    if (bar != nullptr && gui::showsInStatusBar(item)) {
        bar->updateEvent(gui::statusEventOf(item), report.getState(), boom);
    }
    GuiPopupMail popup;
    if (gui::reportPopup(report, item, popup)) {
        // Posted as a mail rather than shown here, so that it passes through onPopupRequest and is
        // held if a modal menu is open.
        gui::postToProcess(getProcessIdent(), popup);
    }
}

// request.kind is also the id of the menu to show. The items are written first, so the menu finds
// the new values; for kind -29, item and limit keep what an earlier request left.
void GuiProcess::onScreenKeyboard(const ScreenKeyboardMail& request)
{
    DataBaseAccess db;
    if (request.kind == -29) {
        db.setLong(DataBaseIdent::own(-100123), request.prompt);
    } else {
        db.setLong(DataBaseIdent::own(-100120), request.item);
        db.setLong(DataBaseIdent::own(-100122), request.limit);
        db.setLong(DataBaseIdent::own(-100123), request.prompt);
    }
    db.setLong(DataBaseIdent::own(-100124), request.bitmap);
    m_menuHandler->showMenu(request.kind);
}

// Takes one mail by its message id. The mail is still raw, so each handler or case calls fromMail
// on the matching type before reading any field.
void GuiProcess::dispatch(ZelMail& mail)
{
    switch (mail.getMsgId()) {
    case gui::kTimerMailId: {
        ZelTimerMail timer;
        timer.fromMail(mail);
        onTimer(static_cast<std::int32_t>(timer.getTimerId()));
        break;
    }
    case DbParamOrder::kMessageId:
        onDataBaseChange(mail);
        break;
    case DbStatusMail::kMessageId:
        onModuleStatus(mail);
        break;
    case gui::kKeyMailId: {
        KeyMail key;
        key.fromMail(mail);
        restartLogoutTimer();
        m_menuHandler->handleKey(key.key, key.up);
        break;
    }
    case gui::kMenuMailId: {
        MenuMail menu;
        menu.fromMail(mail);
        m_menuHandler->showMenu(menu.menuId);
        break;
    }
    case gui::kMenuTreeMailId: {
        MenuTreeMail tree;
        tree.fromMail(mail);
        restartLogoutTimer();
        m_menuHandler->selectTree(tree.treeId, tree.mode);
        break;
    }
    case gui::kGuiPaintMailId:
        paintCurrentMenu();
        break;
    case gui::kMenuCaptureMailId: {
        MenuCaptureMail capture;
        capture.fromMail(mail);
        // Mode 2 replaces the current menu: it goes back one and then shows the new one, whereas
        // mode 1 shows it without going back. Unknown modes are ignored.
        switch (capture.mode) {
        case 0: m_menuHandler->captureMenus(); break;
        case 1: m_menuHandler->showMenu(capture.menuId); break;
        case 2:
            m_menuHandler->back();
            m_menuHandler->showMenu(capture.menuId);
            break;
        case 3: m_menuHandler->back(); break;
        default: break;
        }
        break;
    }
    case gui::kMouseActionMailId: {
        MouseActionMail action;
        action.fromMail(mail);
        m_menuHandler->handleMouse(action.x, action.y, action.action);
        // With an encoder configured, mouse actions 4 to 7 also stand in for it, after the handler
        // has seen them as mouse input: 4 and 5 jog by one step down or up, 6 and 7 press and
        // release key -23.
        if (m_encoderItemId != -1) {
            switch (action.action) {
            case 4: m_menuHandler->jog(-1); break;
            case 5: m_menuHandler->jog(1); break;
            case 6: m_menuHandler->handleKey(-23, false); break;
            case 7: m_menuHandler->handleKey(-23, true); break;
            default: break;
            }
        }
        break;
    }
    case CmdButtonMail::kMessageId: {
        CmdButtonMail command;
        command.fromMail(mail);
        onCommandButton(command.getButton(), mail.getSender());
        // Restarted after the command, so the timeout begins once a level switch is done.
        restartLogoutTimer();
        break;
    }
    case gui::kScreenKeyboardMailId: {
        ScreenKeyboardMail request;
        request.fromMail(mail);
        onScreenKeyboard(request);
        break;
    }
    case ReportMail::kMessageId:
        onEventReport(mail);
        break;
    case GuiPopupMail::kMessageId:
    case gui::kEventInfoMailId:
        onPopupRequest(mail);
        break;
    case StatusBarMail::kMessageId: {
        StatusBarMail symbol;
        symbol.fromMail(mail);
        // Without a status bar the symbol is dropped.
        if (StatusBarView* bar = Menu::getStatusBar()) {
            bar->setSymbol(symbol.getSymbol(), symbol.getValue(), symbol.getSymbolState());
        }
        break;
    }
    case gui::kTextMailId: {
        TextMail text;
        text.fromMail(mail);
        TextMap::instance().onTextMail(text);
        break;
    }
    // Event-log entries and their ends, of the event log and the DFTT log:
    // no log view is attached to this display.
    case zel::eventreport::LogEntryMail::kMessageId:
    case zel::eventreport::EndOfLogMail::kMessageId:
    case zel::dftteventreport::DFTTLogEntryMail::kMessageId:
    case zel::dftteventreport::DFTTEndOfLogMail::kMessageId:
        break;
    case gui::kRefreshMailId:
        m_menuHandler->refresh();
        break;
    case gui::kGuiCustomMailId: {
        GuiCustomMail command;
        command.fromMail(mail);
        gfxRunDisplayCommand(command.command);
        break;
    }
    default:
        // An unknown message id is reported and its mail dropped; the loop goes on.
        DebugInfo::reportAssert(kProcessFile, 821);
        break;
    }
}
