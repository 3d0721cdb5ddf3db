#include "Base/console/BaseConsoleCommander.h"

#include "Base/console/ConsolePath.h"

#include <atomic>

#include "Hw/PrintList.h"
#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/ICan.h"

namespace {

struct BaseConsoleCommandName {
    std::uint32_t number;
    const char* name;
};

// In the order of the help listing.
const BaseConsoleCommandName kBaseConsoleCommandNames[] = {
    {0, "ccanlogon"},        {1, "ccanlogoff"},      {2, "lcanlogon"},        {3, "lcanlogoff"},
    {0, "cc+"},              {1, "cc-"},             {2, "lc+"},              {3, "lc-"},
    {4, "cantofileon"},      {5, "cantofileoff"},    {6, "help"},             {6, "?"},
    {7, "meminfo"},          {8, "dbload"},          {9, "dbsave"},           {10, "ccall"},
    {11, "lcall"},           {12, "ccadd"},          {13, "lcadd"},           {14, "nvbankinfo"},
    {15, "setDbValue"},      {16, "getDbValue"},     {17, "reportevent"},     {18, "taskprio"},
    {19, "enablecan"},       {20, "disablecan"},     {21, "setdbhead"},       {22, "getdbhead"},
    {23, "maindisksize"},    {24, "slot1disksize"},  {25, "slot2disksize"},   {62, "datadisksize"},
    {26, "mainfreesize"},    {27, "slot1freesize"},  {28, "slot2freesize"},   {61, "datafreesize"},
    {29, "blockcanid"},      {30, "unblockcanid"},   {31, "saveiotable"},     {32, "savemboxinfo"},
    {33, "stacksize"},       {34, "assert"},         {35, "asserti"},         {36, "asserts"},
    {37, "timetag"},         {38, "timetags"},       {39, "savedbtable"},     {40, "savebindbtable"},
    {41, "savetimers"},      {42, "mkdir"},          {43, "storage"},         {44, "type"},
    {45, "dir"},             {46, "del"},            {47, "copy"},            {48, "ren"},
    {49, "isreadonly"},      {50, "setreadonly"},    {51, "setreadwrite"},    {52, "rmdir"},
    {53, "ppmap"},           {54, "ppmaptofile"},    {55, "pmserver"},        {56, "settaskprio"},
    {57, "settaskpriobyname"}, {58, "showacl"},      {59, "setled"},          {60, "settext"},
    {63, "setbacklight"},    {64, "dbperftest"},     {65, "setlabel"},        {66, "getlabel"},
    {67, "formatdisk"},      {68, "getconfig"},      {69, "saveassert"},      {70, "getcrash"},
    {71, "dumpcrash"},       {72, "clearcrash"},     {73, "ldir"},            {74, "ldirrec"},
    {75, "lcopy"},           {76, "lcopydir"},       {77, "lrmdir"},          {78, "lcleandir"},
    {79, "getfile"},         {80, "putfile"},        {81, "bcfile"},          {82, "devlogitem"},
    {83, "filesizemd"},      {84, "filesizes1"},     {85, "filesizes2"},      {86, "filesizedd"},
    {87, "dumpcanlog"},      {88, "getfiletimec"},   {89, "getfiletimee"},    {90, "setfiletimec"},
    {91, "setfiletimee"},    {92, "exporttrace"},    {93, "dumptrace"},       {94, "settracesize"},
    {95, "gethandleinfo"},   {96, "createtarball"},  {97, "setDbVar"},        {98, "getDbVaR"},
    {99, "setDbVector"},     {100, "startcanload"},  {101, "stopcanload"},    {100, "cl+"},
    {101, "cl-"},            {102, "saveconsole"},   {103, "changemedia"},
};

static_assert(sizeof(kBaseConsoleCommandNames) / sizeof(kBaseConsoleCommandNames[0]) ==
                  static_cast<std::size_t>(BaseConsoleCommander::kNameCount),
              "one row per registered name");

std::atomic<std::int32_t> g_baseConsoleStorageModule{-1};

// The base events of the CAN logs of nets 0 and 1.
constexpr std::int32_t kConsoleEvLogCCan = -99966;
constexpr std::int32_t kConsoleEvLogLCan = -99965;

} // namespace

BaseConsoleCommander::BaseConsoleCommander()
{
    g_baseConsoleStorageModule.store(ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber());
    for (const BaseConsoleCommandName& entry : kBaseConsoleCommandNames) {
        registerCommand(this, entry.number, entry.name);
    }
}

std::int32_t BaseConsoleCommander::getStorageModule() { return g_baseConsoleStorageModule.load(); }

void BaseConsoleCommander::storage()
{
    const std::string& code = getString(0);
    if (code.empty()) {
        return;
    }
    const std::int32_t module =
        ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumberByName(ZelString(code.c_str()));
    if (module == -1) {
        printText("Wrong module name");
        return;
    }
    g_baseConsoleStorageModule.store(module);
}

void BaseConsoleCommander::canCommand(std::int32_t number)
{
    const std::uint16_t net = static_cast<std::uint16_t>(getNumber(0));
    switch (number) {
    case 0:
    case 2:
        canStartLog(number == 0 ? 0 : 1);
        zel::eventreport::reportEventState(number == 0 ? kConsoleEvLogCCan : kConsoleEvLogLCan, true);
        break;
    case 1:
    case 3:
        canStopLog(number == 1 ? 0 : 1);
        zel::eventreport::reportEventState(number == 1 ? kConsoleEvLogCCan : kConsoleEvLogLCan, false);
        break;
    case 4:
        canSetLogToFile(true);
        break;
    case 5:
        canSetLogToFile(false);
        break;
    case 10:
    case 11:
        canLogAll(number == 10 ? 0 : 1);
        break;
    case 12:
    case 13:
        canAddLogIdentifier(number == 12 ? 0 : 1, static_cast<std::uint32_t>(getNumber(0)));
        break;
    case 19:
        canSetBusSendOff(false);
        break;
    case 20:
        canSetBusSendOff(true);
        break;
    case 29: {
        const std::uint32_t mask = static_cast<std::uint32_t>(getNumber(2));
        canSetSendFilter(net, static_cast<std::uint32_t>(getNumber(1)) & mask, mask);
        break;
    }
    case 30:
        canClearSendFilter(net);
        break;
    case 100:
        canStartBusLoad(net);
        printText("Bus load started on net %d", static_cast<int>(getNumber(0)));
        break;
    case 101: {
        std::int32_t percent = 0;
        if (canReadBusLoad(net, percent)) {
            printText("Mean bus load on net %d: %d", static_cast<int>(net), static_cast<int>(percent));
        } else {
            printText("No load measured on net %d", static_cast<int>(net));
        }
        canStopBusLoad(net);
        break;
    }
    default:
        break;
    }
}

bool BaseConsoleCommander::execute()
{
    const std::int32_t number = getCommandNumber();
    switch (number) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 10: case 11: case 12: case 13:
    case 19: case 20: case 29: case 30: case 100: case 101:
        canCommand(number);
        break;
    case 6:
        listCommands();
        break;
    case 8:
    case 9:
        databaseTransfer(number == 8);
        break;
    case 15:
        setDbValue();
        break;
    case 16:
        getDbValue();
        break;
    case 23: case 24: case 25:
        diskSize(static_cast<DiskPath>(number - 22), false);
        break;
    case 62:
        diskSize(DISK_DATA, false);
        break;
    case 26: case 27: case 28:
        diskSize(static_cast<DiskPath>(number - 25), true);
        break;
    case 61:
        diskSize(DISK_DATA, true);
        break;
    case 39:
        dumpToStorage("DbTable.txt", false, number);
        break;
    case 40:
        dumpToStorage("DbTable.bin", true, number);
        break;
    case 41:
        dumpToStorage("Zeltimers.txt", false, number);
        break;
    case 42: case 46: case 49: case 50: case 51: case 52: case 44: case 45:
        remoteOnePath(number);
        break;
    case 43:
        storage();
        break;
    case 47: case 48:
        remoteTwoPaths(number);
        break;
    case 79: case 80: case 81:
        loaderCommand(number);
        break;
    case 58: case 63: case 94:
        break;
    case 93: {
        // Nothing to dump; the path word is still read for its help.
        ConsolePath path(-1);
        path.read(getString(0));
        break;
    }
    case 64:
        databasePerformance();
        break;
    case 65: case 66: case 67:
        diskLabel(number);
        break;
    case 73: case 74:
        localList(number == 74);
        break;
    case 75: case 76:
        localCopy(number == 76);
        break;
    case 77: case 78:
        localRemove(number == 78);
        break;
    case 83: case 84: case 85: case 86:
        fileSizeOnDisk(static_cast<DiskPath>(number - 82));
        break;
    case 88: case 89: case 90: case 91:
        fileTime(number);
        break;
    case 96:
        createTarball();
        break;
    case 97:
        setDbVar();
        break;
    case 98:
        getDbVar();
        break;
    case 99:
        setDbVector();
        break;
    default:
        if (number < 0 || number >= kCommandCount) {
            return false;
        }
        systemCommand(number);
        break;
    }
    return true;
}
