/*
 * Brings a module up from one task and then supervises the machine for the rest of the program. As
 * net master it loads and sends out the configuration, waits for the other units and their I/O and
 * sends the start commands; as slave it waits on the CAN bus for the configuration and for its
 * start command. CAN registrations made here deliver into one mailbox, so a reader has to sort the
 * mails by function code. Progress goes to the other tasks through the static flags of
 * Configuration, for which BaseInit waits. A start that fails parks the task.
 */
#include "Base/starter/SystemStarterProcess.h"

#include <cstdarg>
#include <cstdio>

#include "Base/config/ConfigurationController.h"
#include "Base/config/ConfigurationFile.h"
#include "Base/config/SerialNoConf.h"
#include "Base/config/SystemConfiguration.h"
#include "Base/eventreport/EventReporting.h"
#include "Base/io/IoFsmControlMail.h"
#include "Hw/LocalTimeRecord.h"
#include "Hw/OsShell.h"
#include "Hw/file_shell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/ZelDateTime.h"
#include "ZelGeneral/can/CanAccess.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StartupSettings.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace {

constexpr const char* kStarterSource = "SystemStarterProcess";
constexpr std::int32_t kStarterRigIdHigh = -146;
constexpr std::int32_t kStarterRigIdLow = -145;
constexpr std::int32_t kStarterActualDate = -147;
constexpr std::int32_t kStarterActualTime = -148;
// Counted in supervision passes that saw no mail, since superviseOnce returns before the counter
// when a mail came.
constexpr std::int32_t kStarterDateEvery = 10;

} // namespace

// Delegates first, so that the mailbox exists and the shell pointer is filled in, even where the
// caller passed null, before the task that needs both is created.
SystemStarterProcess::SystemStarterProcess(bool isNetMaster, const Services& services)
    : SystemStarterProcess(isNetMaster, services, true)
{
    registerTask(m_services.shell->OSH_createTask("SystemStarterProcess", &Task::taskEntry, kSetup.priority,
                                                  kSetup.stackSize, this));
}

// Does everything but create the task; the unnamed bool only tells the two constructors apart.
// Services left null or empty get the program's own here, which lets a caller replace single ones.
// The controller, system and serial number get no default and have to come from the caller, while
// configurationSent may stay empty because it is tested before its call.
SystemStarterProcess::SystemStarterProcess(bool isNetMaster, const Services& services, bool)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()), m_isNetMaster(isNetMaster), m_services(services)
{
    if (m_services.shell == nullptr) {
        m_services.shell = zel::hw::OsShell::instance();
    }
    if (m_services.moduleInfo == nullptr) {
        m_services.moduleInfo = ModuleInfoProvider::instance()->getModuleInfo();
    }
    if (m_services.can == nullptr) {
        // Static, because m_services keeps a plain pointer to it beyond this constructor.
        static CanAccess programCan;
        m_services.can = &programCan;
    }
    if (m_services.settings == nullptr) {
        m_services.settings = StartupSettings::instance();
    }
    if (m_services.unitStatus == nullptr) {
        m_services.unitStatus = &UnitStatusCollection::instance();
    }
    if (!m_services.report) {
        // A negative boom stands for an event without one: waitForModules passes -1, superviseOnce
        // passes the own module number.
        m_services.report = [](std::int32_t eventId, std::int32_t boom) {
            if (boom < 0) {
                zel::eventreport::reportEventState(eventId, true);
            } else {
                zel::eventreport::reportBoomEventState(eventId, true, boom);
            }
        };
    }
    // Needs the module info filled in above. The two lambdas below capture this ident by value, as
    // the local is gone when they are called.
    const ProcessIdent ioProcess(kIoProcessId, 0, m_services.moduleInfo->getModuleIndex());
    if (!m_services.ioProcessRegistered) {
        m_services.ioProcessRegistered = [ioProcess] { return MailServer::instance()->isRegistered(ioProcess); };
    }
    if (!m_services.sendToIoProcess) {
        m_services.sendToIoProcess = [ioProcess](const IoFsmControlMail& control) {
            ZelMail mail;
            MailServer::instance()->send(ioProcess, control.toMail(mail));
        };
    }
    m_services.shell->OSH_createMailbox(&m_mailbox, MessageSize{CanMailbox::kSlotSize}, kSetup.mailboxSize,
                                        MailboxName{"SystemStarterMbx"});
}

SystemStarterProcess::~SystemStarterProcess() = default;

const zel::IModuleInfo& SystemStarterProcess::moduleInfo() const { return *m_services.moduleInfo; }

// Text beyond 299 characters is cut off. The finished line goes to the hook as an argument of
// "%s\n", so a percent sign in it is not interpreted a second time.
void SystemStarterProcess::print(const char* format, ...) const
{
    char line[300];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    printHook("%s\n", line);
}

// Does not return: the task ends up either in stopForGood or in the endless supervision loop.
// Supervision is set up only after a successful start, because it takes the active booms as they
// stand then.
void SystemStarterProcess::run()
{
    bool started = false;
    if (m_isNetMaster) {
        print("I'm the net master");
        started = startAsMaster();
    } else {
        print("I'm a net slave");
        started = startAsSlave();
    }
    if (!started) {
        stopForGood();
    }
    setUpSupervision();
    for (;;) {
        superviseOnce();
    }
}

// Keeps the task alive but idle after a failed start, waking every 10 s just to sleep again.
void SystemStarterProcess::stopForGood()
{
    for (;;) {
        m_services.shell->OSH_sleep(10000);
    }
}

// Returns false when the time runs out, and mail then keeps its old content. The last argument
// false makes serialize read the slot into the mail; synchronizeClocks passes true for the other
// direction.
bool SystemStarterProcess::receive(CanMail& mail, std::uint32_t milliseconds)
{
    unsigned char slot[CanMailbox::kSlotSize];
    if (!m_services.shell->OSH_receiveMailTimeout(m_mailbox, slot, milliseconds)) {
        return false;
    }
    mail.serialize(slot, CanMailbox::kSlotSize, false);
    return true;
}

// Registers on net 0 with the one mailbox of this task. Callers that want a broadcast pass
// kNoModule, the others name the sending module.
void SystemStarterProcess::registerFor(std::uint16_t functionCode, bool broadcast, std::int32_t module)
{
    m_services.can->canRegisterReceiver(m_mailbox, CanMailHeader(0, functionCode, broadcast, module));
}

// Takes the same values as the registerFor call it undoes, since both build the header from them.
void SystemStarterProcess::unregisterFor(std::uint16_t functionCode, bool broadcast, std::int32_t module)
{
    m_services.can->canUnregisterReceiver(CanMailHeader(0, functionCode, broadcast, module));
}

// A missing file or an inactive boom 0 is recorded in the controller at once, but the method goes
// on to send the configuration and returns false only afterwards. The order of the flags matters
// as well: BaseInit::configure waits for the checked flag, and BaseInit::run sets the prestarted
// flag that waitForIoInit needs and then waits for the started flag.
bool SystemStarterProcess::startAsMaster()
{
    ConfigurationController& controller = *m_services.controller;
    Configuration::loadConfigurations();
    const bool fileMissing = Configuration::isDefaultConfigurationUsed();
    if (fileMissing) {
        controller.setLoadFailed();
        print("Configuration error: No configuration file");
    } else {
        backupConfiguration();
    }
    // Comes before the check of boom 0 and before the sending, because it may switch off units
    // that did not answer, and both have to see the reduced configuration.
    if (m_services.settings->synchronizeStartup()) {
        waitForModules();
    }
    const bool boomOneActive = m_services.system->isBoomActive(0);
    if (!boomOneActive) {
        controller.setModuleFailed();
        print("Configuration error: App1 is dead");
    }
    if (m_services.settings->sendConfiguration()) {
        sendConfiguration();
    }
    // Called even when the settings suppress the sending, and also when the start is about to
    // fail.
    if (m_services.configurationSent) {
        m_services.configurationSent();
    }
    if (fileMissing || !boomOneActive) {
        return false;
    }
    // Has to precede waitForIoInit: the main thread leaves BaseInit::configure on this flag and
    // would otherwise never get as far as reporting its own I/O as prestarted.
    Configuration::setConfigurationChecked();
    waitForIoInit();
    startCentralModules();
    startLocalModules();
    // Releases the second wait in BaseInit::run, which then resumes the processes held back until
    // the system start.
    Configuration::setSystemStarted();
    print("System started");
    if (m_services.settings->synchronizeClocks()) {
        synchronizeClocks();
    }
    return true;
}

// Registers for both kinds of mail before anything else, so that a start command arriving between
// the last part of the configuration and waitForStartCommand lies ready in the mailbox. A false
// return at any of the checks leaves the system unstarted.
bool SystemStarterProcess::startAsSlave()
{
    registerFor(canopen::kHeartbeatFunction, true, CanMailHeader::kNoModule);
    registerFor(canopen::kNmtFunction, true, CanMailHeader::kNoModule);
    if (!waitForConfiguration()) {
        return false;
    }
    if (!isOwnModuleConfigured()) {
        print("I'm not configured. I don't startup.");
        return false;
    }
    if (!m_services.system->isBoomActive(0)) {
        m_services.controller->setModuleFailed();
        print("Configuration error: App1 is dead");
        return false;
    }
    Configuration::setConfigurationChecked();
    // Checked after the configuration was marked as checked: the rest of the program gets past its
    // wait in BaseInit::configure, but stays in BaseInit::run at the wait for the system start.
    if (m_services.unitStatus->hasEmergencyError(makeUnitId(moduleInfo().getModuleNumber()))) {
        print("Emergency error. I don't startup.");
        return false;
    }
    waitForStartCommand();
    startLocalModules();
    Configuration::setSystemStarted();
    print("System started");
    writeRigSerial();
    return true;
}

void SystemStarterProcess::backupConfiguration()
{
    const bool sealed = configfile::isConfigurationFileSealed();
    configfile::settleConfigurationFile(sealed);
}

// Fills the list with the active displays, the CCI and the booms, leaves out the own module and
// registers for the heartbeat of what remains. Displays are numbered from an offset: with a first
// display module of 10, display 2 becomes module 12. Booms go in under their own number.
void SystemStarterProcess::collectExpectedModules(ZelList<std::int32_t>& modules)
{
    const std::int32_t own = moduleInfo().getModuleNumber();
    ZelList<std::int32_t> units;
    m_services.system->getActiveDisplays(units);
    for (std::int32_t display : units) {
        modules.addTail(controlunit::kFirstDisplayModule + display);
    }
    if (m_services.system->isCciActive()) {
        modules.addTail(controlunit::kCciModule);
    }
    ZelList<HwUnitNo> booms;
    m_services.system->getActiveBoomUnits(booms);
    for (HwUnitNo boom : booms) {
        modules.addTail(static_cast<std::int32_t>(boom));
    }
    ZelList<std::int32_t>::Position position;
    // Done before the registrations below, so that the list and the registered receivers match one
    // to one; waitForModules takes back one registration per entry.
    if (modules.find(own, position)) {
        modules.removeAt(position);
    }
    for (std::int32_t module : modules) {
        registerFor(canopen::kHeartbeatFunction, false, module);
    }
}

// Waits until each expected module has sent a pre-operational heartbeat or the time is up, then
// switches off in the configuration whatever is still missing. Ends at once when no other module
// is expected.
void SystemStarterProcess::waitForModules()
{
    ZelList<std::int32_t> expected;
    collectExpectedModules(expected);
    // The limit runs from the start and from each pre-operational
    // heartbeat: the heartbeats of a module that already runs come every
    // second and must not hold the wait open for ever.
    std::uint32_t since = m_services.shell->OSH_getTickCount();
    std::uint32_t limit = kFirstAliveWaitMs;
    while (!expected.isEmpty()) {
        // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10
        // it gives 0x20, that is 32 ms.
        const std::uint32_t waited = m_services.shell->OSH_getTickCount() - since;
        CanMail mail;
        // The comparison has to stand first: with waited above limit, the difference would wrap to
        // a huge timeout.
        if (waited >= limit || !receive(mail, limit - waited)) {
            print("TIMEOUT: Not all modules sends Alive message");
            break;
        }
        // Mails that are no pre-operational heartbeat leave the running limit untouched.
        if (mail.functionCode != canopen::kHeartbeatFunction || mail.length < 1 ||
            mail.data[0] != canopen::kPreOperationalState) {
            continue;
        }
        since = m_services.shell->OSH_getTickCount();
        limit = kNextAliveWaitMs;
        print("Got PreOperational Mail from %s", moduleInfo().getModuleName(mail.module).c_str());
        ZelList<std::int32_t>::Position position;
        // A repeated heartbeat of a module already taken off the list finds nothing here, though
        // it has restarted the limit above.
        if (expected.find(mail.module, position)) {
            expected.removeAt(position);
            unregisterFor(canopen::kHeartbeatFunction, false, mail.module);
        }
    }
    bool changed = false;
    // Only modules that never reported are left. Their receivers go first, then the number decides
    // which kind of unit is switched off: 0 to 3 are booms, and module 12 with a first display
    // module of 10 is display 2. A number that fits no kind is reported and changes nothing.
    for (std::int32_t module : expected) {
        unregisterFor(canopen::kHeartbeatFunction, false, module);
        const ZelString name = moduleInfo().getModuleName(module);
        if (module >= 0 && module <= 3) {
            print("Disable %s in SystemConfiguration", name.c_str());
            m_services.system->disableBoom(module);
            changed = true;
        } else if (module == controlunit::kCciModule) {
            print("Removes %s from SystemConfiguration", name.c_str());
            m_services.system->disableCci();
            changed = true;
        } else if (module >= controlunit::kFirstDisplayModule &&
                   module < controlunit::kFirstDisplayModule + SystemConfiguration::kDisplays) {
            print("Removes %s from SystemConfiguration", name.c_str());
            m_services.system->disableDisplay(module - controlunit::kFirstDisplayModule);
            changed = true;
        } else {
            DebugInfo::reportAssertValue(kStarterSource, __LINE__, module);
        }
    }
    // One event covers all units that were switched off; -1 makes it an event without a boom.
    if (changed) {
        m_services.report(kModuleErrorEvent, -1);
    }
}

// The configuration travels under the heartbeat function code as a broadcast, which is what
// startAsSlave registers for and waitForConfiguration picks out. Heartbeats of single modules are
// registered without the broadcast mark.
void SystemStarterProcess::sendConfiguration()
{
    CanMail mail(CanMailHeader(0, canopen::kHeartbeatFunction, true, CanMailHeader::kNoModule));
    Configuration::sendConfigurations(mail);
}

// Collects the parts of the configuration until all are loaded. The time limit applies to the gap
// between two mails and not to the whole, so any mail that comes in starts it anew, a start
// command included.
bool SystemStarterProcess::waitForConfiguration()
{
    for (;;) {
        CanMail mail;
        if (!receive(mail, kConfigurationWaitMs)) {
            m_services.controller->setLoadFailed();
            print("TIMEOUT: No configuration loaded");
            return false;
        }
        if (mail.functionCode != canopen::kHeartbeatFunction) {
            continue;
        }
        // The outcome of a part does not come back from this call; a failed load shows in the
        // controller, which is therefore asked after every part.
        Configuration::receiveConfiguration(mail.data);
        print("Configuration loaded with CfgId = %d ", mail.data[0]);
        if (m_services.controller->isLoadFailed()) {
            print("Configuration error: No configuration loaded");
            return false;
        }
        if (Configuration::areConfigurationsLoaded()) {
            return true;
        }
    }
}

// Type 0 is looked up among the booms and type 1 among the displays, both by the index within
// their type; type 6 is the CCI, which needs no index. Any other type counts as not configured, so
// such a slave does not start.
bool SystemStarterProcess::isOwnModuleConfigured() const
{
    const zel::IModuleInfo& info = moduleInfo();
    switch (info.getModuleType()) {
    case 0:
        return m_services.system->isBoomConfigured(info.getModuleIndex());
    case 1:
        return m_services.system->isDisplayConfigured(info.getModuleIndex());
    case 6:
        return m_services.system->isCciConfigured();
    default:
        return false;
    }
}

// Blocks without a limit until a start command for this node arrives. Node 0 addresses all nodes:
// a frame with kNmtStart and 0 starts any slave, one with kNmtStart and 5 only the module whose
// node number on net 0 is 5.
void SystemStarterProcess::waitForStartCommand()
{
    const std::int32_t node = moduleInfo().getNodeNumber(0, moduleInfo().getModuleNumber());
    for (;;) {
        CanMail mail;
        if (!receive(mail, 0xFFFFFFFFu)) {
            continue;
        }
        // The length is tested before the two data bytes, so a shorter frame cannot match through
        // bytes it did not bring.
        if (mail.functionCode == canopen::kNmtFunction && mail.length >= 2 && mail.data[0] == canopen::kNmtStart &&
            (mail.data[1] == 0 || mail.data[1] == node)) {
            print("System start command received");
            return;
        }
    }
}

// Holds the master back until its own I/O and that of the other active booms is initialised. There
// is no time limit; a unit that never gets there keeps the system from starting, with a report
// line at intervals.
void SystemStarterProcess::waitForIoInit()
{
    ZelList<HwUnitNo> booms;
    m_services.system->getActiveBoomUnits(booms);
    const zel::IModuleInfo& info = moduleInfo();
    if (info.getModuleType() == controlunit::kBoomType) {
        // The own boom leaves the list because its I/O is judged by the prestarted flag and not by
        // a heartbeat. An own boom that is not among the active ones is reported, and the wait
        // goes on with the rest.
        ZelList<HwUnitNo>::Position position = nullptr;
        if (booms.find(info.getModuleIndex(), position)) {
            booms.removeAt(position);
        } else {
            DebugInfo::reportAssertValue(kStarterSource, __LINE__, info.getModuleIndex());
        }
    }
    // The own I/O first (the system prestarted), then every other boom's
    // heartbeat state "G". A wait that lasts says every 10 s what it waits
    // for.
    std::uint32_t reported = m_services.shell->OSH_getTickCount();
    while (!Configuration::isSystemPrestarted() || !booms.isEmpty()) {
        if (m_services.shell->OSH_getTickCount() - reported >= kIoInitReportMs) {
            reported = m_services.shell->OSH_getTickCount();
            reportIoInitWait(booms);
        }
        // While the own I/O is not ready, the heartbeats of the other booms are not looked at.
        if (!Configuration::isSystemPrestarted()) {
            m_services.shell->OSH_sleep(100);
            continue;
        }
        m_services.shell->OSH_sleep(50);
        ZelList<HwUnitNo>::Position position = nullptr;
        for (HwUnitNo boom : booms) {
            const std::int32_t module = info.getModuleNumberOf(controlunit::kBoomType, static_cast<std::int32_t>(boom));
            std::uint8_t state = 0;
            // Both parts count: the state must be current, which is the return value, and it must
            // be the initialised one. A lapsed heartbeat that last said so does not pass.
            if (m_services.unitStatus->getNmtState(makeUnitId(module), state) && state == kIoInitialisedState) {
                booms.find(boom, position);
                booms.removeAt(position);
                print("Io init done in %s", moduleInfo().getModuleName(module).c_str());
                // Leaves the loop because the list it runs over has just been changed. One pass
                // therefore removes one boom at most, and three ready booms take three passes of
                // 50 ms.
                break;
            }
        }
    }
}

// Prints one line about the own I/O when no boom is left to wait for, otherwise one line per
// missing boom with the own state added to it.
void SystemStarterProcess::reportIoInitWait(const ZelList<HwUnitNo>& booms)
{
    const bool prestarted = Configuration::isSystemPrestarted();
    const std::int32_t own = Configuration::getStartState();
    if (booms.isEmpty()) {
        print("Waiting for Io init here: start state %d (%s)", static_cast<int>(own),
              prestarted ? "prestarted" : "not prestarted");
        return;
    }
    const zel::IModuleInfo& info = moduleInfo();
    for (HwUnitNo boom : booms) {
        const std::int32_t module = info.getModuleNumberOf(controlunit::kBoomType, static_cast<std::int32_t>(boom));
        // Preset to the unknown value, so a unit never heard can be told from one whose heartbeat
        // lapsed: the look-up may return false and still deliver the last state.
        std::uint8_t state = UnitStatusCollection::kUnknownNmtState;
        const bool alive = m_services.unitStatus->getNmtState(makeUnitId(module), state);
        char heard[48];
        if (state == UnitStatusCollection::kUnknownNmtState) {
            // Capital letters are printed as such and other values as numbers: state 71 appears as
            // 'G', state 5 as 5.
            std::snprintf(heard, sizeof heard, "no heartbeat heard");
        } else if (state >= 'A' && state <= 'Z') {
            std::snprintf(heard, sizeof heard, "last heartbeat state '%c' (%s)", static_cast<char>(state),
                          alive ? "current" : "lapsed");
        } else {
            std::snprintf(heard, sizeof heard, "last heartbeat state %d (%s)", static_cast<int>(state),
                          alive ? "current" : "lapsed");
        }
        print("Waiting for Io init in %s: %s; own start state %d (%s)", info.getModuleName(module).c_str(), heard,
              static_cast<int>(own), prestarted ? "prestarted" : "not prestarted");
    }
}

// Sends a start command on net 0 to each central module, addressed by its node number, which has
// to fit the one data byte. The slaves wait for this frame in waitForStartCommand.
void SystemStarterProcess::startCentralModules()
{
    ZelList<std::int32_t> modules;
    m_services.system->getCentralModuleNumbers(modules);
    for (std::int32_t module : modules) {
        CanMail mail(CanMailHeader(0, canopen::kNmtFunction, true, CanMailHeader::kNoModule));
        mail.length = 2;
        mail.data[0] = canopen::kNmtStart;
        mail.data[1] = static_cast<std::uint8_t>(moduleInfo().getNodeNumber(0, module));
        m_services.can->canSend(mail);
        // Spaces the frames out on the bus instead of sending them in one burst.
        m_services.shell->OSH_sleep(2);
    }
}

// The counterpart on net 1 for the modules behind the own boom. Master and slave both call it, and
// on a unit that is no boom it does nothing.
void SystemStarterProcess::startLocalModules()
{
    const zel::IModuleInfo& info = moduleInfo();
    if (info.getModuleType() != controlunit::kBoomType) {
        return;
    }
    ZelList<std::int32_t> modules;
    m_services.system->getBoomModuleNumbers(info.getModuleIndex(), modules);
    for (std::int32_t module : modules) {
        CanMail mail(CanMailHeader(1, canopen::kNmtFunction, true, CanMailHeader::kNoModule));
        mail.length = 2;
        mail.data[0] = canopen::kNmtStart;
        mail.data[1] = static_cast<std::uint8_t>(info.getNodeNumber(1, module));
        m_services.can->canSend(mail);
        m_services.shell->OSH_sleep(2);
    }
}

void SystemStarterProcess::printDateTime()
{
    OSH_LocalTime now{};
    m_services.shell->OSH_getLocalTime(now);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    printHook("%s\n", text);
}

// Sends the master's local time to the other units. Slaves register for the time frame only in
// setUpSupervision, after their own start, so the frame follows after a pause of 2 s and not right
// behind the start commands.
void SystemStarterProcess::synchronizeClocks()
{
    m_services.shell->OSH_sleep(2000);
    OSH_LocalTime now{};
    ZelDateTime dateTime = OSH_toDateTime(m_services.shell->OSH_getLocalTime(now));
    CanMail frame(CanMailHeader(0, canopen::kTimeFunction, true, CanMailHeader::kNoModule));
    // serialize writes at most the size of the data field and returns the bytes used, which become
    // the frame length.
    frame.length = static_cast<std::uint16_t>(dateTime.serialize(frame.data, sizeof frame.data, true));
    m_services.can->canSend(frame);
    printDateTime();
}

// Stores the two halves of the serial number as items of the own unit. Only a boom does this, and
// only after the system start.
void SystemStarterProcess::writeRigSerial()
{
    if (moduleInfo().getModuleType() != controlunit::kBoomType) {
        return;
    }
    DataBaseAccess database;
    database.setLong(DataBaseIdent(kStarterRigIdHigh, DataBaseIdent::kOwnUnit, 0),
                     m_services.serialNumber->getSerialNoHigh());
    database.setLong(DataBaseIdent(kStarterRigIdLow, DataBaseIdent::kOwnUnit, 0),
                     m_services.serialNumber->getSerialNoLow());
}

// Sets the state against which superviseOnce looks for changes. The booms and the master are taken
// as alive, so the first pass reports those that are gone and stays silent about the rest.
void SystemStarterProcess::setUpSupervision()
{
    registerFor(canopen::kTimeFunction, true, CanMailHeader::kNoModule);
    ZelList<HwUnitNo> booms;
    m_services.system->getActiveBoomUnits(booms);
    for (HwUnitNo boom : booms) {
        // The key is the module number and not the boom index, as the alive check and the name
        // look-up take it.
        m_boomConnected[moduleInfo().getModuleNumberOf(controlunit::kBoomType, static_cast<std::int32_t>(boom))] = true;
    }
    // Asked once only: an I/O process that registers later gets no alive mails from here.
    m_ioProcessRegistered = m_services.ioProcessRegistered();
    m_masterAlive = true;
    m_cycles = 0;
    m_memoryAlarm = m_handlesAlarm = m_objectsAlarm = m_typesAlarm = false;
}

// One pass either handles a single mail or, when kSuperviseWaitMs went by without one, runs the
// checks. The checks report on changes, so a lasting state does not repeat its message.
void SystemStarterProcess::superviseOnce()
{
    CanMail mail;
    if (receive(mail, kSuperviseWaitMs)) {
        if (mail.isBroadcast() && mail.net == 0 && mail.functionCode == canopen::kTimeFunction) {
            ZelDateTime dateTime;
            unsigned char data[CanMail::kMaxData];
            for (int i = 0; i < CanMail::kMaxData; ++i) {
                data[i] = mail.data[i];
            }
            // The length from the frame is limited to the buffer, and false makes the date read
            // itself from the bytes.
            dateTime.serialize(data, mail.length < CanMail::kMaxData ? mail.length : CanMail::kMaxData, false);
            m_services.shell->OSH_setLocalTime(OSH_toLocalTime(dateTime.toSystemTime()));
            printDateTime();
        }
        return;
    }
    if (m_ioProcessRegistered) {
        const bool allAlive = m_services.system->areAllConfiguredUnitsAlive();
        // The I/O process is told only when the answer differs from the last one sent.
        if (allAlive != m_lastAllAlive) {
            m_lastAllAlive = allAlive;
            IoFsmControlMail control;
            control.setAlive(allAlive);
            m_services.sendToIoProcess(control);
        }
    }
    for (auto& entry : m_boomConnected) {
        const bool alive = m_services.system->isCentralUnitAlive(entry.first);
        if (alive != entry.second) {
            entry.second = alive;
            const std::int32_t boom = moduleInfo().getModuleIndexOf(entry.first);
            // The database is told as well, under a unit built from the module number and the boom
            // index.
            GlobalDataBaseFactory::instance()->getDataBase()->setModuleConnected(makeUnitId(entry.first, boom),
                                                                                 alive);
            print("SystemStarterProcess: %s %s", alive ? "Connect" : "Disconnect", moduleInfo().getModuleName(entry.first).c_str());
        }
    }
    // The I/O stops the machine once a unit it needs is gone; a slave says
    // why when it is the net master (display 1) whose heartbeat stopped.
    if (!m_isNetMaster) {
        const bool alive = m_services.system->isCentralUnitAlive(controlunit::kFirstDisplayModule);
        if (alive != m_masterAlive) {
            m_masterAlive = alive;
            print(alive ? "Net master %s is back" : "Net master %s lost: its heartbeat stopped",
                  moduleInfo().getModuleName(controlunit::kFirstDisplayModule).c_str());
        }
    }
    if (++m_cycles >= kStarterDateEvery) {
        m_cycles = 0;
        if (moduleInfo().getModuleType() == controlunit::kBoomType) {
            OSH_LocalTime now{};
            m_services.shell->OSH_getLocalTime(now);
            DataBaseAccess database;
            // Packs date and time into decimal digits: 7 March 2024 becomes 20240307 and 14:05
            // becomes 1405. Leading zeros are lost, so 00:07 is stored as 7.
            database.setLong(DataBaseIdent(kStarterActualDate, DataBaseIdent::kOwnUnit, 0),
                             now.year * 10000 + now.month * 100 + now.day);
            database.setLong(DataBaseIdent(kStarterActualTime, DataBaseIdent::kOwnUnit, 0),
                             now.hour * 100 + now.minute);
        }
    }
    // A write of the program's files that failed for lack of room: the event
    // once while the error stays pending, and in words which file could not
    // be written and why; once more when the error has cleared, which file
    // was written again.
    const bool dataDiskError = m_services.shell->OSH_getDataDiskError() == 1;
    if (dataDiskError && !m_dataDiskErrorReported) {
        m_services.report(kDataDiskErrorEvent, moduleInfo().getModuleNumber());
        print("Data disk error: %s", FSH_describeWriteError().c_str());
    } else if (!dataDiskError && m_dataDiskErrorReported) {
        print("Data disk: %s", FSH_describeWriteRecovery().c_str());
    }
    // Remembered in each pass that runs the checks, so that both the error and its recovery are
    // reported on the change alone.
    m_dataDiskErrorReported = dataDiskError;
    std::int32_t handles = 0;
    std::int32_t objects = 0;
    std::int32_t types = 0;
    m_services.shell->OSH_getResourceFigures(handles, objects, types);
    // The limits are 9 % and 11 % of the total: 350 gives 31.5 and 38.5, and 32 gives 2.88 and
    // 3.52. The plain numbers behind the texts are the line numbers under which the asserts
    // appear.
    checkResource(handles, 31.5, 38.5, 350, m_handlesAlarm, "Free handles limit exceeded", 320,
                  "Free handles is below limit", 312);
    checkResource(objects, 31.5, 38.5, 350, m_objectsAlarm, "Free objects limit exceeded", 338,
                  "Free objects is below limit", 330);
    checkResource(types, 2.88, 3.52, 32, m_typesAlarm, "Free types limit exceeded", 356,
                  "Free types is below limit", 348);
}

// Raises and clears an alarm with a gap between the limits, so a figure that wavers around one of
// them does not report again and again. With 31.5 and 38.5, 31 free raises it, 35 changes nothing
// and 39 clears it. The flag belongs to the caller and carries the state from pass to pass.
// Raising reports the text, the free figure and the total under three successive lines.
void SystemStarterProcess::checkResource(std::int32_t free, double setBelow, double clearAt, std::int32_t total,
                                         bool& alarm, const char* setText, std::int32_t setLine,
                                         const char* clearText, std::int32_t clearLine)
{
    if (!alarm && free < setBelow) {
        alarm = true;
        DebugInfo::reportAssertFormatted(kStarterSource, setLine, "%s", setText);
        DebugInfo::reportAssertValue(kStarterSource, setLine + 1, free);
        DebugInfo::reportAssertValue(kStarterSource, setLine + 2, total);
    } else if (alarm && free >= clearAt) {
        alarm = false;
        DebugInfo::reportAssertFormatted(kStarterSource, clearLine, "%s", clearText);
    }
}
