// The file and disk commands of the base console commander: the disks of
// any module through the file transfer over CAN, the local disks through
// the disk interface.
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>

#include "Base/console/BaseConsoleCommander.h"
#include "Base/console/ConsolePath.h"
#include "Base/remotefile/RemoteFileLoadFactory.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/PrintList.h"
#include "Hw/file_shell.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/ZelFileData.h"
#include "ZelBasic/ZelSystemTime.h"
#include "ZelGeneral/canftp/CanFtpClientAccess.h"
#include "ZelGeneral/canftp/CanFtpResult.h"
#include "ZelGeneral/database/IDbLinearScaling.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/hw/HwModuleList.h"
#include "ZelGeneral/file/TarArchive.h"
#include "ZelGeneral/file/ZelFile.h"
#include "ZelGeneral/file/ZelFileFactory.h"
#include "ZelGeneral/remotefile/IRemoteFile.h"
#include "ZelGeneral/remotefile/IRemoteFileHandlerProvider.h"

namespace {

const char* const kConsoleDiskLabels[] = {"Ram", "Main", "Slot1", "Slot2", "Data"};

std::int32_t fileCmdOwnModuleNumber() { return ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber(); }

// Reads the two paths of a two-path command; the second starts as a copy
// of the first. False when either cannot be read or the second names the
// first again ("ERROR: Same name").
bool fileCmdReadPathPair(const std::string& firstWord, const std::string& secondWord, ConsolePath& first,
                         ConsolePath& second)
{
    if (first.read(firstWord) != ConsolePath::Read) {
        return false;
    }
    second = first;
    if (second.read(secondWord) != ConsolePath::Read) {
        return false;
    }
    if (first == second) {
        printText("ERROR: Same name");
        return false;
    }
    return true;
}

// A two-path command needs the first file's name ("No file name"); the
// second takes it when it names none.
bool fileCmdNamePathPair(const ConsolePath& first, ConsolePath& second)
{
    if (first.name.empty()) {
        printText("No file name");
        return false;
    }
    if (second.name.empty()) {
        second.name = first.name;
    }
    return true;
}

ZelFileInfo fileCmdDiskFileOf(const ConsolePath& path)
{
    return ZelFileInfo(FILE_TYPE_DISK, path.disk, ZelString(path.name.c_str()), FORMAT_STANDARD, false);
}

void fileCmdPrintTime(const char* title, const ZelSystemTime& time)
{
    printText("%s%04d-%02d-%02d %02d:%02d:%02d", title, time.year, time.month, time.day, time.hour, time.minute,
              time.second);
}

// year-month-dayThour:minute:second; false for any other text.
bool fileCmdParseConsoleTime(const std::string& text, ZelSystemTime& time)
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour, &minute, &second) != 6) {
        return false;
    }
    time = ZelSystemTime(year, month, day, hour, minute, second);
    return year > 0;
}

// The remote files of the program's remote file load factory over CAN or
// over the network; null when the program has none (no factory, or no
// network provider on a node whose network does not run on the machine).
zel::remotefile::IRemoteFile* fileCmdRemoteFiles(bool overCan)
{
    rir::remotefile::RemoteFileLoadFactory* factory = rir::remotefile::RemoteFileLoadFactory::instance();
    if (factory == nullptr) {
        return nullptr;
    }
    try {
        return (overCan ? factory->canProvider() : factory->networkProvider()).getRemoteFile();
    } catch (const zel::exception::IllegalStateException&) {
        return nullptr;
    }
}

// The progress of a console load, which nobody shows.
class DummyDbLinearScaling : public IDbLinearScaling {
public:
    void setIdent(const DataBaseIdent&) override {}
    void write(double) override {}
    void setRange(double, double, double) override {}
};

} // namespace

void BaseConsoleCommander::remoteOnePath(std::int32_t number)
{
    ConsolePath path(getStorageModule());
    if (path.read(getString(0)) != ConsolePath::Read) {
        return;
    }
    if (path.module == -1) {
        printText("Wrong module name");
        return;
    }
    if (number == 44) {
        typeFile(path);
        return;
    }
    if (number == 45) {
        dirFile(path);
        return;
    }
    if (path.name.empty()) {
        printText(number == 42 || number == 52 ? "No directory name" : "No file name");
        return;
    }
    CanFtpClientAccess access;
    switch (number) {
    case 42:
        access.createDirectory(fileCmdDiskFileOf(path), path.module);
        break;
    case 52:
        access.removeDirectory(fileCmdDiskFileOf(path), path.module);
        break;
    case 46:
        access.deleteFile(path.fileInfo(), path.module);
        break;
    case 49: {
        const std::int32_t answer = access.queryReadOnly(path.fileInfo(), path.module);
        printText("%s", answer == CanFtpResult::kReadOnly      ? "isReadOnly"
                        : answer == CanFtpResult::kNotReadOnly ? "isReadWrite"
                                                               : "ERROR");
        break;
    }
    default:
        access.setReadOnly(path.fileInfo(), path.module, number == 50);
        break;
    }
}

void BaseConsoleCommander::typeFile(const ConsolePath& path)
{
    if (path.name.empty()) {
        printText("No file name");
        return;
    }
    CanFtpClientAccess access;
    if (getString(1) == ">" && !getString(2).empty()) {
        ConsolePath local(-1);
        if (local.read(getString(2)) == ConsolePath::Read) {
            access.upload(path.fileInfo(), path.module,
                          ZelFileInfo(FILE_TYPE_DISK, local.disk, ZelString(local.name.c_str()), FORMAT_STANDARD,
                                      FSH_isUpperCaseNames()));
        }
        return;
    }
    const ZelFileInfo ram(FILE_TYPE_RAM, DISK_APPLICATION, ZelString(path.name.c_str()), FORMAT_STANDARD, false);
    access.upload(path.fileInfo(), path.module, ram);
    printRamFile(ram);
}

void BaseConsoleCommander::dirFile(const ConsolePath& path)
{
    ConsolePath listed = path;
    if (listed.name.empty()) {
        listed.name = "*.*";
    }
    CanFtpClientAccess access;
    if (getString(1) == ">" && !getString(2).empty()) {
        ConsolePath local(-1);
        if (local.read(getString(2)) != ConsolePath::Read) {
            return;
        }
        std::shared_ptr<ZelFile> file = ZelFileFactory().create(fileCmdDiskFileOf(local));
        if (file->open(ZelText::TextWrite)) {
            access.listDirectory(fileCmdDiskFileOf(listed), listed.module, *file, 1, 1);
            file->close();
        }
        return;
    }
    ZelList<ZelString> lines;
    access.listDirectory(fileCmdDiskFileOf(listed), listed.module, lines, 1, 1);
    for (ZelString& line : lines) {
        line.replace('\t', ' ');
        printText("%s", line.c_str());
    }
}

void BaseConsoleCommander::remoteTwoPaths(std::int32_t number)
{
    ConsolePath first(getStorageModule());
    ConsolePath second = first;
    if (!fileCmdReadPathPair(getString(0), getString(1), first, second)) {
        return;
    }
    if (first.module == -1 && (number == 48 || second.module == -1)) {
        printText("Wrong module name");
        return;
    }
    if (!fileCmdNamePathPair(first, second)) {
        return;
    }
    CanFtpClientAccess access;
    if (number == 47) {
        // Through a RAM copy on this module when neither end is this module.
        const std::int32_t own = fileCmdOwnModuleNumber();
        if (first.module == own) {
            access.download(first.fileInfo(), second.fileInfo(), second.module);
        } else if (second.module == own) {
            access.upload(first.fileInfo(), first.module, second.fileInfo());
        } else {
            const ZelFileInfo ram(FILE_TYPE_RAM, DISK_APPLICATION, ZelString("CONSOLE_COPY"), FORMAT_STANDARD,
                                  false);
            if (access.upload(first.fileInfo(), first.module, ram) == CanFtpResult::kDone) {
                access.download(ram, second.fileInfo(), second.module);
            }
            ZelFileFactory().create(ram)->remove();
        }
        return;
    }
    access.rename(fileCmdDiskFileOf(first), first.module, fileCmdDiskFileOf(second));
}

void BaseConsoleCommander::canFtpLoad(std::int32_t number, const ConsolePath& first, const ConsolePath& second,
                                      const ZelList<long int>& modules)
{
    CanFtpClientAccess access;
    switch (number) {
    case 79:
        access.upload(first.fileInfo(), first.module, second.fileInfo());
        break;
    case 80:
        access.download(first.fileInfo(), second.fileInfo(), second.module);
        break;
    default: {
        HwModuleList targets;
        for (auto* at = modules.getHead(); at != nullptr; at = at->next) {
            targets.addTail(static_cast<std::int32_t>(at->value));
        }
        access.broadcast(first.fileInfo(), second.fileInfo(), targets);
        break;
    }
    }
}

// The loads of the program's remote file load factory, over the transport
// it chooses for the module or the list of modules; a program that
// installed none loads through the file transfer over CAN.
void BaseConsoleCommander::loaderCommand(std::int32_t number)
{
    ConsolePath first(getStorageModule());
    ConsolePath second = first;
    if (!fileCmdReadPathPair(getString(0), getString(number == 81 ? 2 : 1), first, second)) {
        return;
    }
    ZelList<long int> modules;
    if (number == 81) {
        std::string codes = getString(1);
        for (char& c : codes) {
            c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        std::size_t start = 0;
        while (!codes.empty() && start <= codes.size()) {
            std::size_t end = codes.find('\\', start);
            if (end == std::string::npos) {
                end = codes.size();
            }
            const std::string code = codes.substr(start, end - start);
            modules.addTail(code.empty() ? getStorageModule()
                                         : ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumberByName(
                                               ZelString(code.c_str())));
            start = end + 1;
        }
    }
    if (first.module == -1 && second.module == -1) {
        printText("Wrong module name");
        return;
    }
    if (number == 81 && modules.isEmpty()) {
        printText("No target modules");
        return;
    }
    if (!fileCmdNamePathPair(first, second)) {
        return;
    }
    rir::remotefile::RemoteFileLoadFactory* factory = rir::remotefile::RemoteFileLoadFactory::instance();
    if (factory == nullptr) {
        canFtpLoad(number, first, second, modules);
        return;
    }
    DummyDbLinearScaling progress;
    bool network = false;
    switch (number) {
    case 79:
        factory->createLoadForNode(first.module, network, 1)
            ->copyFromRemote(second.fileInfo(), first.module, first.fileInfo(), &progress);
        break;
    case 80:
        factory->createLoadForNode(second.module, network, 1)
            ->copyToRemote(first.fileInfo(), second.module, second.fileInfo(), &progress);
        break;
    default:
        factory->createLoadForNodes(modules, network, 1)
            ->copyToRemotes(first.fileInfo(), modules, second.fileInfo(), &progress);
        break;
    }
}

void BaseConsoleCommander::fileTime(std::int32_t number)
{
    ConsolePath path(getStorageModule());
    if (path.read(getString(0)) != ConsolePath::Read) {
        return;
    }
    if (path.name.empty()) {
        printText("No file name");
        return;
    }
    const bool get = number == 88 || number == 89;
    ZelSystemTime times[3];
    bool given[3] = {false, false, false};
    bool valid = true;
    if (!get) {
        for (int i = 0; i < 3; ++i) {
            const std::string& word = getString(i + 1);
            if (word.size() >= 2) {
                given[i] = fileCmdParseConsoleTime(word, times[i]);
                valid = valid && given[i];
            }
        }
    }
    ZelSystemTime* const wanted[3] = {given[0] ? &times[0] : nullptr, given[1] ? &times[1] : nullptr,
                                      given[2] ? &times[2] : nullptr};
    bool done = false;
    if (path.module == fileCmdOwnModuleNumber()) {
        std::shared_ptr<ZelFile> file = ZelFileFactory().create(path.fileInfo());
        done = get ? file->getFileTime(&times[0], &times[1], &times[2])
                   : valid && file->setFileTime(wanted[0], wanted[1], wanted[2]);
    } else if (zel::remotefile::IRemoteFile* remote = fileCmdRemoteFiles(number == 88 || number == 90)) {
        // The remote file handler over CAN (c) or over the network (e).
        done = get ? remote->getFileTime(path.fileInfo(), path.module, &times[0], &times[1], &times[2])
                   : valid && remote->setFileTime(path.fileInfo(), path.module, wanted[0], wanted[1], wanted[2]);
    }
    if (done && get) {
        fileCmdPrintTime("Created:  ", times[0]);
        fileCmdPrintTime("Accessed: ", times[1]);
        fileCmdPrintTime("Modified: ", times[2]);
    }
    if (!done) {
        printText(get ? "Can't get file time" : "Can't set file time");
    }
}

void BaseConsoleCommander::localList(bool recursive)
{
    ConsolePath path(-1);
    if (path.read(getString(0)) != ConsolePath::Read) {
        return;
    }
    if (path.name.empty()) {
        path.name = "*.*";
    }
    IDisk disk;
    ZelList<ZelFileData> entries;
    const ZelFileInfo info = path.fileInfo();
    if (!(recursive ? disk.listFileDataRecursive(info, entries) : disk.listFileData(info, entries))) {
        return;
    }
    for (ZelFileData& entry : entries) {
        ZelString name = entry.getName();
        name.replace('\t', ' ');
        printText("%01d, %s, %09ld, %s ", entry.isWritable() ? 1 : 0, entry.getAttributeText(),
                  static_cast<long>(entry.getSize()), name.c_str());
    }
}

void BaseConsoleCommander::localCopy(bool directory)
{
    ConsolePath source(-1);
    ConsolePath target = source;
    if (!fileCmdReadPathPair(getString(0), getString(1), source, target) || !fileCmdNamePathPair(source, target)) {
        return;
    }
    if (directory) {
        if (!IDisk().copyDirectory(source.fileInfo(), target.fileInfo())) {
            printText("ERROR: Can't copy directory");
        }
        return;
    }
    ZelFileFactory factory;
    std::shared_ptr<ZelFile> from = factory.create(source.fileInfo());
    std::shared_ptr<ZelFile> to = factory.create(target.fileInfo());
    if (!to->copyFrom(*from, true)) {
        printText("ERROR: Copy failed");
    }
}

void BaseConsoleCommander::localRemove(bool keep)
{
    ConsolePath path(-1);
    if (path.read(getString(0)) != ConsolePath::Read) {
        return;
    }
    if (path.name.empty() || path.name == "*.*") {
        printText("No file name");
        return;
    }
    if (!IDisk().removeDirectory(path.fileInfo(), true, true, keep)) {
        printText(keep ? "ERROR: Can't clean directory" : "ERROR: Can't remove directory");
    }
}

void BaseConsoleCommander::createTarball()
{
    ConsolePath source(-1);
    ConsolePath archive(-1);
    if (source.read(getString(0)) != ConsolePath::Read || archive.read(getString(1)) != ConsolePath::Read) {
        return;
    }
    const bool upper = FSH_isUpperCaseNames();
    const ZelFileInfo root = source.fileInfo(upper);
    ZelFileInfo pattern = root;
    pattern.setName(ZelString((source.name + "\\*.*").c_str()), upper);
    ZelList<ZelString> names;
    ZelList<ZelFileInfo> items;
    if (IDisk().listFileNames(pattern, names, false, false, true)) {
        for (const ZelString& name : names) {
            if (name != "." && name != "..") {
                ZelFileInfo item = root;
                item.setName(name, upper);
                items.addTail(item);
            }
        }
    }
    ZelFileInfo tarFile = archive.fileInfo(upper);
    tarFile.setName(ZelString((archive.name + ".tar").c_str()), upper);
    printHook(TarArchive().create(root, tarFile, items) ? "OK\n" : "ERROR\n");
}

void BaseConsoleCommander::diskSize(DiskPath disk, bool free)
{
    m_fileInfo = ZelFileInfo(FILE_TYPE_DISK, disk, ZelString(""), FORMAT_STANDARD, false);
    double megabytes = 0.0;
    IDisk interface;
    if (!(free ? interface.getFreeSpace(m_fileInfo, megabytes) : interface.getTotalSpace(m_fileInfo, megabytes))) {
        printText("Disk Not Available");
        return;
    }
    printText(free ? "%s Free Disk Size = %lf (MB)" : "%s Disk Size = %lf (MB)", kConsoleDiskLabels[disk], megabytes);
}

void BaseConsoleCommander::fileSizeOnDisk(DiskPath disk)
{
    m_fileInfo = ZelFileInfo(FILE_TYPE_DISK, disk, ZelString(""), FORMAT_STANDARD, false);
    std::int32_t allocated = 0;
    if (!IDisk().getAllocatedSize(m_fileInfo, getNumber(0), allocated)) {
        printText("Disk Not Available");
        return;
    }
    printText("File Size On %s= %ld ", kConsoleDiskLabels[disk], static_cast<long>(allocated));
}

void BaseConsoleCommander::diskLabel(std::int32_t number)
{
    std::string name = getString(0);
    for (char& c : name) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    bool ram = false;
    const DiskPath disk = ConsolePath::diskOf(name, ram);
    if (number == 67) {
        printText("Format result = %d", IDisk().formatDisk(disk, nullptr));
        return;
    }
    if (number == 65) {
        if (!OSH_setDiskLabel(disk, getString(1).c_str())) {
            printText("SetLabel ERROR");
        }
        return;
    }
    ZelString label;
    if (OSH_getDiskLabel(disk, label)) {
        printText("Label = %s", label.c_str());
    } else {
        printText("GetLabel ERROR");
    }
}
