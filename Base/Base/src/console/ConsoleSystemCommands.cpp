// The dumps and system commands of the base console commander.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <memory>
#include <vector>

#include "Base/aid/ConsoleMessageStore.h"
#include "Base/console/BaseConsoleCommander.h"
#include "Base/console/ConsolePath.h"
#include "Base/assertlog/AssertLogSaveMail.h"
#include "Base/console/SecretItems.h"
#include "Base/dataproxy/DataBaseProxy.h"
#include "Base/dbprocess/DbProcess.h"
#include "Base/eventreport/EventReporting.h"
#include "Base/iotable/IoTable.h"
#include "Base/keyled/IKeyLed.h"
#include "Hw/NvRam.h"
#include "Hw/OsShell.h"
#include "Hw/PrintList.h"
#include "Hw/file_shell.h"
#include "Hw/os_shell_system.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/CanLogDumpEvent.h"
#include "ZelGeneral/canftp/CanFtpClientAccess.h"
#include "ZelGeneral/canftp/CanFtpClientProxy.h"
#include "ZelGeneral/canftp/CanFtpResult.h"
#include "ZelGeneral/crashdump/CrashDump.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseData.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/TypedDataBaseVariable.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/file/ZelFile.h"
#include "ZelGeneral/file/ZelFileFactory.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/timer/ZelTimer.h"

namespace {

constexpr const char* kSystemCommandsSource = "Base\\Base\\Source\\BaseConsoleCommander";
constexpr std::int32_t kConsoleTestLongItem = -100139;
constexpr std::int32_t kConsolePerfPasses = 10000;
// The width of the NV-RAM information lines.
constexpr std::int32_t kSystemCmdNvInfoWidth = 80;
// The assert-log process in the base process map.
constexpr std::int32_t kAssertLogLogicalProcess = -1012;

ZelFileInfo systemCmdRamFileNamed(const char* name)
{
    return ZelFileInfo(FILE_TYPE_RAM, DISK_APPLICATION, ZelString(name), FORMAT_STANDARD, false);
}

ZelFileInfo systemCmdSlotFileNamed(const char* name)
{
    return ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString(name), FORMAT_STANDARD, FSH_isUpperCaseNames());
}

// A word that is a decimal number as a whole, within 32 bits.
bool systemCmdWholeNumber(const std::string& word, std::int32_t& value)
{
    if (word.empty()) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const long long number = std::strtoll(word.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0' || number < INT32_MIN || number > INT32_MAX) {
        return false;
    }
    value = static_cast<std::int32_t>(number);
    return true;
}

ZelString systemCmdOwnModuleAlias()
{
    const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    return info->getModuleName(info->getModuleNumber());
}

} // namespace

void BaseConsoleCommander::systemCommand(std::int32_t number)
{
    switch (number) {
    case 7: {
        OSH_MemoryStatus status{};
        OSH_getMemoryStatus(status);
        printText("load %ld\n", static_cast<long>(status.memoryLoad));
        printText("Ava ph %ld\n", static_cast<long>(status.availablePhysical));
        printText("Tot ph %ld\n", static_cast<long>(status.totalPhysical));
        break;
    }
    case 17:
        zel::eventreport::reportEventState(getNumber(0), true);
        break;
    case 18:
        taskPriorities();
        break;
    case 21:
    case 22:
        databaseHeader(number == 21);
        break;
    case 32:
    case 54:
        writeSlotFile(number == 32 ? "MBoxInfo.txt" : "ProcessMap.txt", number);
        break;
    case 33: {
        const ZelFileInfo info = systemCmdRamFileNamed("StackSize.StackSize");
        std::shared_ptr<ZelFile> file = ZelFileFactory().create(info);
        if (file->open(ZelText::TextWrite)) {
            OSH_printStackTable(file.get(), false);
            file->close();
        }
        printRamFile(info);
        break;
    }
    case 34: case 35: case 36: case 37: case 38:
        assertion(number);
        break;
    case 53:
        ProcessMap::instance()->print();
        break;
    case 55:
        MailServer::instance()->dump();
        break;
    case 56:
    case 57:
        setTaskPriority(number == 57);
        break;
    case 68: {
        ZelList<ZelString> lines;
        Configuration::listConfigurations(lines);
        for (const ZelString& line : lines) {
            printText("%s", line.c_str());
        }
        break;
    }
    case 70: case 71: case 72:
        crashDump(number);
        break;
    case 95: {
        std::int32_t handles = 0;
        std::int32_t objects = 0;
        std::int32_t types = 0;
        OSH_getResourceFigures(handles, objects, types);
        printHook("freeHandles:%d, freeObjects:%d, freeTypes:%d", static_cast<int>(handles),
                  static_cast<int>(objects), static_cast<int>(types));
        break;
    }
    case 103:
        changeMedia();
        break;
    case 14: {
        ZelList<ZelString> lines;
        NvRam::instance()->printInfo(lines, kSystemCmdNvInfoWidth);
        for (auto* line = lines.getHead(); line != nullptr; line = line->next) {
            printText("%s", line->value.c_str());
        }
        break;
    }
    case 31: {
        const char first = getString(0).empty() ? '\0' : getString(0)[0];
        zel::io::GlobalIoTableProvider::instance()->getIoTable()->save(first == 'p' || first == 'P');
        break;
    }
    case 59:
        setKeyLed();
        break;
    case 60:
        setMuText();
        break;
    case 69:
        saveAssertLog();
        break;
    case 82:
        writeDeveloperLogKind0(ZelString(getString(1).c_str()), getNumber(0));
        break;
    case 87:
        dumpCanLog();
        break;
    case 92:
        exportTrace();
        break;
    case 102:
        saveConsole();
        break;
    default:
        break;
    }
}

// The header texts 1 to 5 of the database's data block, kept the same on
// every control unit by the database proxy; a program without the proxy
// keeps none.
void BaseConsoleCommander::databaseHeader(bool set)
{
    const std::int32_t number = getNumber(0);
    if (number < 1 || number > DataBaseData::kTextCount) {
        printText("No header text %d, the texts are 1 to %d", static_cast<int>(number),
                  static_cast<int>(DataBaseData::kTextCount));
        return;
    }
    DataBaseProxy* proxy = DataBaseProxy::existing();
    if (set) {
        if (proxy != nullptr) {
            proxy->setText(number, ZelString(getString(1).c_str()));
        }
        return;
    }
    ZelString text;
    if (proxy != nullptr) {
        proxy->getText(number, text);
    }
    printText("%s", text.c_str());
}

// The OS shell's trace export: the file <name>.txt on the path's disk
// (Slot1, Slot2 or the data disk) holding the name.
void BaseConsoleCommander::exportTrace()
{
    ConsolePath path(-1);
    if (path.read(getString(0)) != ConsolePath::Read) {
        return;
    }
    zel::hw::OsShell::instance()->OSH_writeDiskMarkerFile(path.disk, path.name.c_str());
}

// settaskprio task priority, settaskpriobyname name priority: a priority
// (and a task number) that is no decimal number, or a task number that no
// task has, is refused and changes nothing.
void BaseConsoleCommander::setTaskPriority(bool byName)
{
    std::int32_t priority = 0;
    if (getString(0).empty() || getString(1).empty()) {
        printText(byName ? "Usage: settaskpriobyname TaskName Priority" : "Usage: settaskprio TaskNumber Priority");
        return;
    }
    if (!systemCmdWholeNumber(getString(1), priority)) {
        printText("Error: Bad value (%s)", getString(1).c_str());
        return;
    }
    if (byName) {
        OSH_setTaskPriorityByName(getString(0).c_str(), TaskPriority{priority});
        return;
    }
    std::int32_t task = 0;
    if (!systemCmdWholeNumber(getString(0), task)) {
        printText("Error: Bad value (%s)", getString(0).c_str());
        return;
    }
    if (task < 1 || task > OSH_getTaskCount()) {
        printText("Error: No task %d", static_cast<int>(task));
        return;
    }
    OSH_setTaskPriority(task, TaskPriority{priority});
}

void BaseConsoleCommander::writeSlotFile(const char* fileName, std::int32_t number)
{
    std::shared_ptr<ZelFile> file = ZelFileFactory().create(systemCmdSlotFileNamed(fileName));
    if (!file->open(ZelText::TextWrite)) {
        return;
    }
    if (number == 32) {
        OSH_printMailboxInfo(file.get());
    } else {
        ProcessMap::instance()->dump(*file);
    }
    file->close();
}

void BaseConsoleCommander::taskPriorities()
{
    std::shared_ptr<ZelFile> file = ZelFileFactory().create(systemCmdSlotFileNamed("TASKPRIO.TXT"));
    if (file->open(ZelText::TextWrite)) {
        OSH_printTasks(file.get(), true);
        file->close();
    }
    const ZelFileInfo ram = systemCmdRamFileNamed("TaskPrio.Pri");
    std::shared_ptr<ZelFile> lines = ZelFileFactory().create(ram);
    if (lines->open(ZelText::TextWrite)) {
        OSH_printTasks(lines.get(), false);
        lines->close();
    }
    printRamFile(ram);
}

void BaseConsoleCommander::printRamFile(const ZelFileInfo& ramFile)
{
    std::shared_ptr<ZelFile> file = ZelFileFactory().create(ramFile);
    if (file->open(ZelText::TextRead)) {
        ZelString line;
        while (file->readLine(line, false)) {
            printText("%s", line.c_str());
        }
        file->close();
    }
    file->remove();
}

void BaseConsoleCommander::dumpToStorage(const char* fileName, bool binary, std::int32_t number)
{
    const ZelFileInfo ram = systemCmdRamFileNamed(fileName);
    std::shared_ptr<ZelFile> file = ZelFileFactory().create(ram);
    if (file->open(binary ? ZelText::BinaryWrite : ZelText::TextWrite)) {
        if (number == 40) {
            DataBaseTable::instance()->serialize(*file, true);
        } else if (number == 41) {
            ZelTimer::dumpAll(*file);
        } else {
            SecretMaskingText masked(*file);
            DataBaseTable::instance()->dump(masked);
        }
        file->close();
    }
    copyToStorage(ram);
    file->remove();
}

// To alias\name on disk 2 of the storage module; the transfer reports its
// own failures.
void BaseConsoleCommander::copyToStorage(const ZelFileInfo& ramFile)
{
    const ZelString alias = systemCmdOwnModuleAlias();
    const std::int32_t module = getStorageModule();
    CanFtpClientAccess access;
    if (alias.isEmpty()) {
        printText("No directory name");
    } else {
        access.createDirectory(ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, alias, FORMAT_STANDARD, false), module);
    }
    ZelString name;
    name.format("%s\\%s", alias.c_str(), ramFile.getName().c_str());
    access.download(ramFile, ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, name, FORMAT_STANDARD, false), module);
}

// The console's test reports name the commander's source, with the
// command's number as their line: a line that no edit of this file moves.
void BaseConsoleCommander::assertion(std::int32_t number)
{
    switch (number) {
    case 34:
        DebugInfo::reportAssert(kSystemCommandsSource, number);
        break;
    case 35:
        DebugInfo::reportAssertValue(kSystemCommandsSource, number, getNumber(0));
        break;
    case 36:
        DebugInfo::reportAssertFormatted(kSystemCommandsSource, number, "%s", getString(0).c_str());
        break;
    case 37:
        DebugInfo::timeTag(kSystemCommandsSource, number);
        break;
    default:
        DebugInfo::timeTagFormatted(kSystemCommandsSource, number, "%s", getString(0).c_str());
        break;
    }
}

void BaseConsoleCommander::crashDump(std::int32_t number)
{
    zel::memory::ICrashDump* store = GlobalCrashDumpProvider::instance()->get();
    if (number == 72) {
        store->clear();
        return;
    }
    if (number == 71) {
        OSH_LocalTime now{};
        OSH_getLocalTime(now);
        ZelString text;
        text.format("This is a test dump\nTime: %04d-%02d-%02d %02d:%02d:%02d\n", now.year, now.month, now.day,
                    now.hour, now.minute, now.second);
        for (int row = 1; row <= 4; ++row) {
            ZelString line;
            line.format("Row %d: xxxxxxxxxxxxxxxx\n", row);
            text += line;
        }
        text += "End of test dump\n";
        store->write(text.c_str(), static_cast<std::int32_t>(text.getLength()) + 1);
        return;
    }
    std::vector<char> buffer(GlobalCrashDumpProvider::kRecordSize + 1, '\0');
    store->read(buffer.data(), GlobalCrashDumpProvider::kRecordSize);
    const ZelFileInfo ram = systemCmdRamFileNamed("printBuffer.Pri");
    std::shared_ptr<ZelFile> file = ZelFileFactory().create(ram);
    if (file->open(ZelText::BinaryWrite)) {
        file->write(buffer.data(), 1, static_cast<std::int32_t>(std::strlen(buffer.data())) + 1);
        file->close();
    }
    printRamFile(ram);
}

// Through the file transfer over CAN on this module, with the dump
// process as the owner that loads or saves (the transfer's put-with-save
// asks it to load, its get-with-load to save).
void BaseConsoleCommander::databaseTransfer(bool load)
{
    const std::int32_t module = ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber();
    const ProcessIdent owner = DbProcess::getIdent();
    CanFtpClientProxy* transfer = CanFtpClientProxy::instance();
    const std::int32_t result = load ? transfer->putWithSave(module, owner, 0, ZelFileInfo())
                                     : transfer->getWithLoad(module, owner, 0, ZelFileInfo());
    const char* text = result == CanFtpResult::kDone        ? "OK"
                       : result == CanFtpResult::kFileError ? "CAN'T OPEN FILE"
                                                            : "ERROR";
    printText(load ? "DB Load : %s" : "DB Save : %s", text);
}

void BaseConsoleCommander::databasePerformance()
{
    zel::hw::IOsShell* shell = zel::hw::OsShell::instance();
    DataBaseAccess db;
    const DataBaseIdent key = DataBaseIdent::own(kConsoleTestLongItem);
    std::unique_ptr<zel::database::DataBaseVariable<std::int32_t>> variable =
        zel::database::createVariable<std::int32_t>(db, kConsoleTestLongItem, key.unit);
    const char* const texts[] = {"Time=%07ld[us], Set/Get single db var, old command",
                                 "Time=%07ld[us], Set/Get single db var, DataBaseVariable",
                                 "Time=%07ld[us], Set/Get vector db var, old command",
                                 "Time=%07ld[us], Set/Get vector db var, DataBaseVariable"};
    const std::int32_t elements = db.getNumberOfItems(key) > 0 ? db.getNumberOfItems(key) : 1;
    for (int run = 0; run < 4; ++run) {
        const double start = shell->OSH_getPerformanceCounter();
        for (std::int32_t pass = 0; pass < kConsolePerfPasses; ++pass) {
            bool ok = false;
            std::int32_t value = 0;
            ZelVector<std::int32_t> values(elements, pass);
            switch (run) {
            case 0:
                db.setLong(key, pass);
                db.getLong(key, ok);
                break;
            case 1:
                if (variable) {
                    variable->set(pass, 0, true, false);
                    variable->get(value, 0);
                }
                break;
            case 2:
                db.setLongVector(key, values, false, true);
                db.getLongVector(key, values);
                break;
            default:
                if (variable) {
                    variable->setVector(values, 0, true);
                    variable->getVector(values);
                }
                break;
            }
        }
        printText(texts[run], static_cast<long>(shell->OSH_getElapsedMicroseconds(start)));
    }
}

// The stored console lines, oldest first, into CONSOLE_<alias>.TXT on disk
// 2; no file without a stored line.
void BaseConsoleCommander::saveConsole()
{
    ConsoleMessageData& store = ConsoleMessageStore::data();
    if (store.countLines(0) == 0) {
        return;
    }
    ZelString name;
    name.format("CONSOLE_%s.TXT", systemCmdOwnModuleAlias().c_str());
    std::shared_ptr<ZelFile> file = ZelFileFactory().create(systemCmdSlotFileNamed(name.c_str()));
    const bool open = file->open(ZelText::TextWrite);
    ZelString line;
    while (store.takeLine(0, line)) {
        if (open) {
            file->writeLine(line, true);
        }
    }
    if (open) {
        file->close();
    }
}

// saveassert: the assert log of the own module saves itself into the RAM
// file Assert.log; nothing is awaited.
void BaseConsoleCommander::saveAssertLog()
{
    zel::assertlog::AssertLogSaveMail order;
    order.setFileInfo(ZelFileInfo(FILE_TYPE_RAM, DISK_NONE, ZelString("Assert.log"), FORMAT_STANDARD, true));
    ZelMail mail;
    MailServer::instance()->send(
        ProcessMap::instance()->getProcessIdent(kAssertLogLogicalProcess, currentModuleNumber()), order.toMail(mail));
}

// setled action keyCode panel: 0 off, 1 to 3 flashing slow to fast, 4 on.
void BaseConsoleCommander::setKeyLed()
{
    const std::int32_t action = getNumber(0);
    const std::int32_t code = getNumber(1);
    const std::int32_t panel = getNumber(2);
    IKeyLed leds;
    if (action == 0) {
        leds.panelLedOff(code, panel);
    } else if (action >= 1 && action <= 3) {
        leds.panelLedFlash(code, action - 1, panel);
    } else if (action == 4) {
        leds.panelLedOn(code, panel);
    } else {
        printText("setled setType keyId allocHwUnit");
        printText("setType: 0=off, 1=flash low, 2=flash medium, 3=flash high, 4=on");
    }
}

// settext row column attribute panel text: the text on the MU text display.
void BaseConsoleCommander::setMuText()
{
    const ZelStringUC text{ZelString(getString(4).c_str())};
    const bool written = IKeyLed().setText(text, getNumber(0), getNumber(1), getNumber(2), getNumber(3));
    printText(written ? "SetText OK" : "SetText ERROR");
}

void BaseConsoleCommander::changeMedia()
{
    const std::int32_t medium = getNumber(0);
    if (medium != 0 && medium != 1) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, medium);
        return;
    }
    zel::hw::OsShell::instance()->OSH_setSlotMediumPresent(medium, getNumber(1) != 0);
}

// The handler the start-up subscribed to the dump event dumps the CAN log;
// dispatched to the local dispatcher of the system event registry.
void BaseConsoleCommander::dumpCanLog()
{
    try {
        zel::events::SystemEventRegistry::instance()->getLocalDispatcher()->dispatch(
            boost::intrusive_ptr<zel::events::Event>(new zel::can::CanLogDumpEvent()));
    } catch (const std::exception& error) {
        printText("CAN log dump failed: %s", error.what());
    }
}
