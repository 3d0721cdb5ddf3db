#include "Base/console/ConsolePath.h"

#include <cctype>

#include "Hw/PrintList.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace {

// A separator at the start that is not the module form "\\", a drive
// letter, or a ".." part anywhere.
bool leavesDiskFolders(const std::string& text)
{
    if (!text.empty() && text[0] == '\\' && (text.size() < 2 || text[1] != '\\')) {
        return true;
    }
    if (text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) != 0 && text[1] == ':') {
        return true;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\\', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (text.compare(start, end - start, "..") == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

ConsolePath::ConsolePath(std::int32_t startModule) : name("*.*"), disk(DISK_APPLICATION), module(startModule), ram(false)
{
}

DiskPath ConsolePath::diskOf(const std::string& diskName, bool& ram)
{
    ram = diskName == "RAM";
    if (diskName == "SLOT1") {
        return DISK_SLOT1;
    }
    if (diskName == "SLOT2") {
        return DISK_SLOT2;
    }
    if (diskName == "MAIN") {
        return DISK_APPLICATION;
    }
    if (diskName == "DATA") {
        return DISK_DATA;
    }
    if (!ram) {
        printText("No slot name or illegal slot name");
    }
    return DISK_NONE;
}

ConsolePath::Result ConsolePath::read(const std::string& word)
{
    std::string text = word;
    for (char& c : text) {
        if (c == '/') {
            c = '\\';
        }
    }
    if (text.find("-HELP") != std::string::npos) {
        printText("Syntax: command Module\\\\DiskPath\\FileName");
        printText("Example: dir BO_1\\\\MAIN\\Disp.rtb");
        return Help;
    }
    if (leavesDiskFolders(text)) {
        printText("ERROR: Path leaves the disk folders");
        return Refused;
    }
    std::size_t start = 0;
    const std::size_t twin = text.find("\\\\");
    if (twin != std::string::npos) {
        const std::string code = text.substr(0, twin);
        if (!code.empty()) {
            module = ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumberByName(ZelString(code.c_str()));
        }
        start = twin + 2;
    }
    const std::size_t separator = text.find('\\', start);
    if (separator != std::string::npos) {
        bool isRam = false;
        disk = diskOf(text.substr(start, separator - start), isRam);
        ram = isRam;
        start = separator + 1;
    }
    name = text.substr(start);
    if (!ZelFileInfo::isSafeName(ZelString(name.c_str()))) {
        printText("ERROR: Path leaves the disk folders");
        return Refused;
    }
    return Read;
}

ZelFileInfo ConsolePath::fileInfo(bool upperCase) const
{
    return ZelFileInfo(ram ? FILE_TYPE_RAM : FILE_TYPE_DISK, disk, ZelString(name.c_str()), FORMAT_STANDARD,
                       upperCase);
}
