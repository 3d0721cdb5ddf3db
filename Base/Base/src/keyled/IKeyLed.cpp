/*
 * Spreads key-LED and text calls over up to three drivers held in one table for the whole process.
 * The constructor creates the driver of the type set by setKeyLedType and gives it the panels that
 * are still free. Calls without a panel go to each driver that exists, calls with a panel only to
 * the driver that holds it. Before a driver exists the LED calls reach no panel, but ledOn and
 * ledOff still mail the key-LED process if one is set.
 */
#include "Base/keyled/IKeyLed.h"

#include <atomic>
#include <mutex>

#include "Base/keyled/KeyLedBase.h"
#include "Base/keyled/KeyLedMU.h"
#include "Base/keyled/KeyLedMail.h"
#include "Base/keyled/KeyLedMuSlave.h"
#include "Base/keyled/KeyLedT2.h"
#include "Hw/OsShell.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/can/CanService.h"
#include "ZelGeneral/can/IOpPanel.h"
#include "ZelGeneral/process/MailServer.h"

namespace {

const char kIKeyLedSource[] = "Base\\Base\\Source\\IKeyLed";
constexpr std::int32_t kMuTextRows = 2;

// The facade's tables: made before main, written while the drivers are
// created at start-up, never destroyed.
struct KeyLedTables {
    KeyLedTables() : panelTypes(IKeyLed::kPanels) {}
    // Indexed by type, which is why checkType lets only 0 to 2 through.
    KeyLedBase* drivers[3] = {nullptr, nullptr, nullptr};
    ZelMap<long, std::int32_t> panelTypes;
    std::atomic<std::int32_t> type{IKeyLed::kKeyLedT2};
    std::mutex processLock;
    ProcessIdent keyLedProcess{IKeyLed::kNoKeyLedProcess};
};

KeyLedTables& keyLedTables()
{
    // Allocated and never deleted, so tasks still running at exit don't meet destroyed tables.
    static KeyLedTables* const tables = new KeyLedTables();
    return *tables;
}

const KeyLedTables& g_keyLedTablesBeforeMain = keyLedTables();

void checkType(std::int32_t type)
{
    if (type < 0) {
        // The failure classes name the bound that was missed: -1 is not greater than -1, and 3 is
        // not less than 3.
        throw zel::assert::AssertGreaterFailure<std::int32_t>(kIKeyLedSource, __LINE__, "wrong KeyLedType", type, -1);
    }
    if (type > 2) {
        throw zel::assert::AssertLessFailure<std::int32_t>(kIKeyLedSource, __LINE__, "wrong KeyLedType", type, 3);
    }
}

KeyLedBase* createDriver(std::int32_t type, const ZelList<std::int32_t>& panels)
{
    checkType(type);
    switch (type) {
    case IKeyLed::kKeyLedT2:
        return new KeyLedT2(panels, IOpPanel());
    case IKeyLed::kKeyLedMU: {
        // Static, so the mailbox is created once, with the first MU driver, and the service lives
        // as long as the driver that sends through it.
        static zel::can::CanService* const sender =
            new zel::can::CanService(MailboxSize{0}, MailboxName{"KeyLedMuCanMbx"});
        return new KeyLedMU(*zel::hw::OsShell::instance(), *sender, nullptr, IOpPanel(), kMuTextRows);
    }
    // After checkType only the remaining one of the three types can get here.
    default:
        return new KeyLedMuSlave();
    }
}

// Tells the key-LED process, when one is set, of an LED switched on or off.
void tellKeyLedProcess(std::int32_t code, std::uint8_t command)
{
    // Works on a copy taken under the lock, so the lock is not held while the mail is sent.
    const ProcessIdent process = IKeyLed::getKeyLedProcess();
    if (process.getProcessId() != IKeyLed::kNoKeyLedProcess) {
        KeyLedMail::send(*MailServer::instance(), process, code, command, KeyLedMail::kAllPanels);
    }
}

} // namespace

void IKeyLed::setKeyLedProcess(const ProcessIdent& process)
{
    KeyLedTables& tables = keyLedTables();
    std::lock_guard<std::mutex> lock(tables.processLock);
    tables.keyLedProcess = process;
}

ProcessIdent IKeyLed::getKeyLedProcess()
{
    KeyLedTables& tables = keyLedTables();
    std::lock_guard<std::mutex> lock(tables.processLock);
    return tables.keyLedProcess;
}

// Has an effect only on an IKeyLed constructed later. The first construction takes all free
// panels, so the type must be set before it.
void IKeyLed::setKeyLedType(std::int32_t type)
{
    checkType(type);
    keyLedTables().type.store(type);
}

std::int32_t IKeyLed::getKeyLedType() { return keyLedTables().type.load(); }

IKeyLed::IKeyLed()
{
    (void)g_keyLedTablesBeforeMain;
    KeyLedTables& tables = keyLedTables();
    const std::int32_t type = tables.type.load();
    // A further object of the same type reuses the driver, so IKeyLed can be constructed as often
    // as needed.
    if (tables.drivers[type] != nullptr) {
        return;
    }
    ZelList<std::int32_t> panels;
    for (std::int32_t panel = 0; panel < kPanels; ++panel) {
        if (!tables.panelTypes.contains(panel)) {
            panels.addTail(panel);
        }
    }
    // With all panels taken no driver is created. If type 0 already holds them, constructing with
    // type 1 leaves drivers[1] null.
    if (panels.isEmpty()) {
        return;
    }
    // The driver is entered before its panels, so that a panel found in panelTypes has a driver
    // behind it. If creation throws, the panels stay free.
    tables.drivers[type] = createDriver(type, panels);
    for (std::int32_t panel : panels) {
        tables.panelTypes.insert(panel, type);
    }
}

// Gives null for a panel that no driver has taken; the panel calls then do nothing and setText
// returns false.
KeyLedBase* IKeyLed::driverOfPanel(std::int32_t panel)
{
    std::int32_t type = -1;
    if (!keyLedTables().panelTypes.find(panel, type)) {
        return nullptr;
    }
    return keyLedTables().drivers[type];
}

void IKeyLed::setKeyMap(IKeyMapBase* keyMap)
{
    for (KeyLedBase* driver : keyLedTables().drivers) {
        if (driver != nullptr) {
            driver->setKeyMap(keyMap);
        }
    }
}

void IKeyLed::bindLedItem(std::int32_t table, std::int32_t itemId, std::int32_t moduleNumber)
{
    for (KeyLedBase* driver : keyLedTables().drivers) {
        if (driver != nullptr) {
            driver->bindLedItem(table, itemId, moduleNumber);
        }
    }
}

void IKeyLed::ledOn(std::int32_t code)
{
    for (KeyLedBase* driver : keyLedTables().drivers) {
        if (driver != nullptr) {
            driver->ledOn(code);
        }
    }
    tellKeyLedProcess(code, KeyLedMail::kOn);
}

void IKeyLed::ledOff(std::int32_t code)
{
    for (KeyLedBase* driver : keyLedTables().drivers) {
        if (driver != nullptr) {
            driver->ledOff(code);
        }
    }
    tellKeyLedProcess(code, KeyLedMail::kOff);
}

// Flashing goes to the drivers only; unlike ledOn and ledOff, it sends no mail to the key-LED
// process.
void IKeyLed::setLed(std::int32_t code, std::int32_t speed)
{
    for (KeyLedBase* driver : keyLedTables().drivers) {
        if (driver != nullptr) {
            driver->setLed(code, speed);
        }
    }
}

void IKeyLed::panelLedOn(std::int32_t code, std::int32_t panel)
{
    if (KeyLedBase* driver = driverOfPanel(panel)) {
        driver->panelLedOn(code, panel);
    }
}

void IKeyLed::panelLedOff(std::int32_t code, std::int32_t panel)
{
    if (KeyLedBase* driver = driverOfPanel(panel)) {
        driver->panelLedOff(code, panel);
    }
}

void IKeyLed::panelLedFlash(std::int32_t code, std::int32_t speed, std::int32_t panel)
{
    if (KeyLedBase* driver = driverOfPanel(panel)) {
        driver->panelLedFlash(code, speed, panel);
    }
}

bool IKeyLed::setText(const ZelStringUC& text, std::int32_t row, std::int32_t column, std::int32_t attribute,
                      std::int32_t panel)
{
    KeyLedBase* driver = driverOfPanel(panel);
    return driver != nullptr && driver->setText(text, row, column, attribute, panel);
}
