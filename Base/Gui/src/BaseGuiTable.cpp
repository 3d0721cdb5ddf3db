#include "Gui/BaseGuiTable.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "Base/login/ACLHandler.h"
#include "Gui/AlphaNumericScreenKeyboardMenu.h"
#include "Gui/BmpView.h"
#include "Gui/CheckBox.h"
#include "Gui/CodeEdit.h"
#include "Gui/ComboEdit.h"
#include "Gui/CommandButton.h"
#include "Gui/ControlContainer.h"
#include "Gui/EscapeButton.h"
#include "Gui/FrameView.h"
#include "Gui/GuiBitmapIds.h"
#include "Gui/GuiToolkit.h"
#include "Gui/IPedit.h"
#include "Gui/LanguageEdit.h"
#include "Gui/LongEdit.h"
#include "Gui/MenuButton.h"
#include "Gui/MenuHandler.h"
#include "Gui/NumericScreenKeyboardMenu.h"
#include "Gui/NumericUnitView.h"
#include "Gui/NumericView.h"
#include "Gui/ProgressView.h"
#include "Gui/RadioButton.h"
#include "Gui/StatusPageOf.h"
#include "Gui/StrOutEdit.h"
#include "Gui/StrOutView.h"
#include "Gui/StringView.h"
#include "Gui/TextView.h"
#include "Gui/VoAppStatusView.h"
#include "Gui/VoDecT2StatusView.h"
#include "Gui/VoDecT3StatusView.h"
#include "Gui/VoIoT2StatusView.h"
#include "Gui/VoLargeStatusView.h"
#include "Gui/VoMmiIoStatusView.h"
#include "Gui/VoModuleStatusView.h"
#include "Gui/VoMuStatusView.h"
#include "Gui/VoPowIoStatusView.h"
#include "Gui/VoPwmIoStatusView.h"
#include "Gui/VoResStatusView.h"
#include "Hw/file_shell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/can/MuTypeTable.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/process/ZelProcessBase.h"

namespace {

const char* const kGuiTableFile = "Base/Gui/Source/Gui/BaseGuiTable";

DataBaseIdent guiItem(int id, int element = 0) { return DataBaseIdent(id, -3, element); }

const DataBaseIdent kUnbound = DataBaseIdent::own(-1);

// The toolkit asks the program's access-level handler for the level.
class AclLevelSource : public IAccessLevelSource {
public:
    int getAccessLevel() const override { return zel::login::ACLHandler::instance()->getAccessLevel(); }
};

std::string accessCodePath()
{
    ZelFileInfo info(FILE_TYPE_DISK, DISK_APPLICATION, ZelString(BaseGuiTable::kAccessCodeFile), FORMAT_STANDARD,
                     false);
    return FSH_getNativePath(info.getFullPath(false).c_str());
}

bool onlyArrowDigits(const std::string& code)
{
    for (char c : code) {
        if (c < '1' || c > '4') {
            return false;
        }
    }
    return true;
}

}  // namespace

const char* const BaseGuiTable::kAccessCodeFile = "ACCESSCODES.TXT";

BaseGuiTable::BaseGuiTable() = default;
BaseGuiTable::~BaseGuiTable()
{
    // The level source lives as long as the tree that installed it.
    if (m_levelsInstalled) {
        setAccessLevelSource(nullptr);
    }
}

std::vector<ZelString> BaseGuiTable::deliveredAccessCodes()
{
    return {ZelString("242414"),   ZelString("2424141"),  ZelString("2424142"),
            ZelString("2424143"),  ZelString("313142"),   ZelString("3131421"),
            ZelString("44112323"), ZelString("313142"),   ZelString("414142423131")};
}

std::vector<ZelString> BaseGuiTable::readAccessCodes()
{
    FILE* file = std::fopen(accessCodePath().c_str(), "rb");
    if (file == nullptr) {
        return deliveredAccessCodes();
    }
    std::vector<ZelString> codes;
    std::string line;
    int lineNumber = 0;
    auto take = [&] {
        ++lineNumber;
        const std::size_t first = line.find_first_not_of(" \t\r");
        const std::size_t last = line.find_last_not_of(" \t\r");
        if (first != std::string::npos) {
            const std::string code = line.substr(first, last - first + 1);
            if (!onlyArrowDigits(code)) {
                DebugInfo::reportAssertFormatted(kGuiTableFile, 90, "access code of line %d cannot be typed",
                                                 lineNumber);
            }
            codes.emplace_back(code.c_str());
        }
        line.clear();
    };
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        if (c == '\n') {
            take();
        } else {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty()) {
        take();
    }
    std::fclose(file);
    return codes;
}

template <class T, class... Args>
T* BaseGuiTable::addMenu(long id, bool popup, const DataBaseIdent& escapeItem, bool modal, Args&&... args)
{
    return enterMenu(std::make_unique<T>(id, m_process, popup, false, escapeItem, modal, std::forward<Args>(args)...),
                     *m_handler);
}

void BaseGuiTable::build(ZelProcessBase* process, MenuHandler* handler)
{
    // Never destroyed: the GUI thread may still ask while the program ends.
    static AclLevelSource* const s_levels = new AclLevelSource;
    setAccessLevelSource(s_levels);
    m_levelsInstalled = true;
    m_process = process;
    m_handler = handler;
    buildLogin(readAccessCodes());
    buildDialogs();
    buildProgressScreens();
    buildKeyboardsAndPopups();
    buildServiceMenu();
    buildStatusPages();
    buildSystemPage();
    buildNetworkMenus();
}

void BaseGuiTable::buildLogin(const std::vector<ZelString>& codes)
{
    ZelProcessBase* p = m_process;
    Menu* login = addMenu(-3, true, kUnbound, true);
    add<StringView>(login, 0, p, guiItem(-100003), 200, 150, 250, -1, 0, 0, true);
    add<CodeEdit>(login, 0, p, codes, 270, 180, 100, 30, 0, 0, false);
    add<StringView>(login, 0, p, guiItem(-100029), 200, 220, 250, -1, 0, 0, true);
    add<StringView>(login, 0, p, guiItem(-100030), 205, 240, 250, -1, 0, 0, true);
    add<StringView>(login, 0, p, guiItem(-100032), 365, 240, 50, -1, 0, 0, true);
    add<StringView>(login, 0, p, guiItem(-100031), 205, 260, 250, -1, 0, 0, true);
    add<TextView>(login, 0, p, -99994L, 365, 260, guiItem(-100028), 0, 0, true);

    const int gui = p != nullptr ? p->getProcessIdent().getProcessId() : -4;
    Menu* admin = addMenu(-20, false, kUnbound, true);
    add<StringView>(admin, 5, p, -64, 390, 60, 2, 0, true);
    add<MenuButton>(admin, 5, p, -19, 400, 60, 24, 22, -1, 0, true);
    add<StringView>(admin, 1, p, -63, 320, 16, 1, 5, true);
    add<FrameView>(admin, 1, p, 20, 110, 600, 300, true);
    add<StringView>(admin, 7, p, -61, 240, 420, 2, 0, true);
    add<ComboEdit>(admin, 7, p, DataBaseIdent::own(zel::login::ACLHandler::DBI_LOGIN_LEVEL),
                   std::vector<std::int32_t>{-50050, -50051, -50052, -50053}, std::vector<std::int32_t>{1, 2, 3, 4},
                   250, 420, 145, 22, -1, 0, 0, false, 0, 0);
    struct Row {
        int text;
        int popup;
        int command;
        int level;
    };
    const Row rows[8] = {{-50050, -21, -51, 5}, {-50055, -42, -55, 5}, {-50056, -43, -56, 5},
                         {-50057, -44, -57, 5}, {-50051, -22, -52, 5}, {-50058, -45, -58, 6},
                         {-50052, -23, -53, 7}, {-50053, 0, -54, 8}};
    for (int k = 0; k < 8; ++k) {
        add<StringView>(admin, rows[k].level, p, rows[k].text, 50, 130 + 30 * k, 0, 0, true);
    }
    for (int k = 0; k < 7; ++k) {
        add<MenuButton>(admin, rows[k].level, p, rows[k].popup, 90, 130 + 30 * k, 22, 22, -1, 0, true);
    }
    for (int k = 0; k < 8; ++k) {
        add<CommandButton>(admin, rows[k].level, p, rows[k].command, gui, 200, 130 + 30 * k, 22, 22, 0, true,
                           false);
    }
    add<StringView>(admin, 1, p, -62, 20, 90, 0, 0, true);
    add<StringView>(admin, 1, p, -70, 180, 90, 0, 0, true);
    add<StringView>(admin, 7, p, -66, 620, 90, 2, 0, true);
    add<StringView>(admin, 8, p, -71, 240, 450, 2, 0, true);
    add<LongEdit>(admin, 8, p, DataBaseIdent::own(zel::login::ACLHandler::DBI_LOGIN_TIMEOUT), 250, 450, 4, 0, 0,
                  -1, 0, 0, true);
    add<CheckBox>(admin, 7, p, DataBaseIdent::own(zel::login::ACLHandler::DBI_LOGIN_OP_REQUIRED), 550, 130, 18,
                  -1, false, 0);

    const int popups[8] = {-19, -42, -43, -44, -21, -22, -45, -23};
    const int targets[8] = {0, 2, 3, 4, 1, 5, 6, 7};
    for (int k = 0; k < 8; ++k) {
        Menu* change = addMenu(popups[k], true, kUnbound, true);
        CodeEdit* code = add<CodeEdit>(change, 1, p, codes, 270, 200, 100, 30, 0, 0, false);
        code->setChangeMode(true);
        code->setTargetLevel(targets[k]);
        code->setChangeState(0);
        add<StringView>(change, 1, p, guiItem(-100003), 200, 150, 250, -1, 0, 0, true);
    }
}

void BaseGuiTable::buildDialogs()
{
    ZelProcessBase* p = m_process;
    const int gui = p != nullptr ? p->getProcessIdent().getProcessId() : -4;
    Menu* message = addMenu(-4, true, kUnbound, true);
    add<StringView>(message, 0, p, guiItem(-100002), 320, 120, -1, 1, 3, true);
    add<StringView>(message, 0, p, guiItem(-100001), 320, 170, 250, -1, 1, 0, true);
    add<StrOutView>(message, 0, p, guiItem(-100060), 320, 220, -1, 1, 0, true);

    const int w = getScreenWidth();
    const int popupWidth = Menu::getPopupWidth();
    for (long id : {-5L, -40L, -41L}) {
        Menu* question = addMenu(id, true, guiItem(-100016), true);
        add<StringView>(question, 0, p, guiItem(-100002), 320, 121, -1, 1, 3, true);
        add<StringView>(question, 0, p, guiItem(-100001), 320, 156, 250, -1, 1, 0, true);
        GuiControl* yes = add<CommandButton>(question, 0, p, -2, gui, w / 2 - 40 - popupWidth / 5, 200, 80, 30, -12,
                                             0, true, false);
        GuiControl* no = add<CommandButton>(question, 0, p, -3, gui, w / 2 - 40 + popupWidth / 5, 200, 80, 30, -13,
                                            0, true, false);
        if (id == -40) {
            question->setInitialControl(no);
        } else if (id == -41) {
            question->setInitialControl(yes);
        }
    }
}

void BaseGuiTable::buildProgressScreens()
{
    ZelProcessBase* p = m_process;
    struct Screen {
        long id;
        DataBaseIdent binding;
        int title;
        DataBaseIdent progress;
        int level;
    };
    const DataBaseIdent startupFinished = DataBaseIdent::own(-142);
    const DataBaseIdent startupStatus = DataBaseIdent::own(-143);
    const Screen screens[6] = {{-6, guiItem(-100014), -34, guiItem(-100015), 1},
                               {-7, guiItem(-100006), -35, guiItem(-100005), 1},
                               {-16, guiItem(-100021), -101, guiItem(-100022), 1},
                               {-17, guiItem(-100023), -105, guiItem(-100024), 1},
                               {-18, guiItem(-100025), -100, guiItem(-100026), 1},
                               {-14, startupFinished, -48, startupStatus, 0}};
    auto fill = [&](Menu* menu, const Screen& s) {
        add<StringView>(menu, s.level, p, s.title, 320, 120, 1, 5, true);
        add<StringView>(menu, s.level, p, s.progress, 320, 170, 250, -1, 1, 0, true);
        add<ProgressView>(menu, s.level, p, s.progress, 320, 200, 0);
    };
    for (const Screen& s : screens) {
        Menu* menu = addMenu(s.id, true, s.binding, s.id == -14);
        if (s.id == -14) {
            menu->setLargePopup();
        }
        fill(menu, s);
    }
    Menu* notice = addMenu(-26, true, kUnbound, true);
    add<StringView>(notice, 0, p, -106, 320, 170, 1, 0, true);
    const Screen later[2] = {{-27, guiItem(-100040), -107, guiItem(-100041), 0},
                             {-28, guiItem(-100042), -109, guiItem(-100043), 0}};
    for (const Screen& s : later) {
        fill(addMenu(s.id, true, s.binding, false), s);
    }
    Menu* format = addMenu(-15, true, guiItem(-100006), false);
    add<StrOutView>(format, 9, p, ZelString("Format Disk"), 320, 120, 1, 5, true);
    add<StringView>(format, 1, p, guiItem(-100005), 320, 170, -1, 1, 0, true);
    add<DoubleView>(format, 9, p, guiItem(-100019), 320, 200, 3, 0, 0, -1, 1, 0, true);
}

template <class View>
void BaseGuiTable::addEntryPopup(long id, int valueItem, int decimals)
{
    ZelProcessBase* p = m_process;
    Menu* entry = addMenu(id, true, kUnbound, true);
    View* value = add<View>(entry, 1, p, guiItem(valueItem), 320, 220, 8, decimals, 0, 0, -1, 1, 3, true, false);
    value->addBinding(guiItem(-100136), -1);
    add<BmpView>(entry, 1, p, guiItem(-100135), 180, 110, 0, 0, -1, true);
    add<StringView>(entry, 1, p, guiItem(-100134), 320, 170, 250, -1, 1, 0, true);
}

void BaseGuiTable::buildKeyboardsAndPopups()
{
    ZelProcessBase* p = m_process;
    addMenu<NumericScreenKeyboardMenu>(-29, true, kUnbound, false);
    addMenu<AlphaNumericScreenKeyboardMenu>(-30, true, kUnbound, false);

    Menu* info = addMenu(-31, true, kUnbound, false);
    add<BmpView>(info, 1, p, guiItem(-100138), 320, 110, 0, 0, -1, true);
    add<StringView>(info, 1, p, guiItem(-100137), 320, 170, 250, -1, 1, 0, true);

    addEntryPopup<LongUnitView>(-35, -500, 0);
    addEntryPopup<DoubleUnitView>(-36, -501, 2);
}

void BaseGuiTable::buildServiceMenu()
{
    ZelProcessBase* p = m_process;
    const int loadSave = -1016;
    Menu* service = addMenu(-8, false, kUnbound, true);
    add<StrOutView>(service, 7, p, -8L, 10, 10, 0, 0, true);
    add<StringView>(service, 7, p, -90, 320, 16, 1, 5, true);
    add<StringView>(service, 7, p, -91, 480, 130, 0, 0, true);
    add<ComboEdit>(service, 7, p, guiItem(-100010),
                   std::vector<std::int32_t>{-200, -201, -202, -203, -205, -206, -207, -208},
                   std::vector<std::int32_t>{0, 1, 2, 3, 7, 10, 11, 12}, 480, 160, 145, 22, -1, 0, 0, false, 0, 0);
    add<BmpView>(service, 8, p, BMP_ADMIN_SAVE, 140, 70, true);
    add<BmpView>(service, 7, p, BMP_ADMIN_LOAD, 245, 75, true);
    auto row = [&](int level, int y, int width, int text, int first, int second, int firstLevel, int secondLevel,
                   int secondX) {
        add<FrameView>(service, level, p, 10, y, width, 50, true);
        add<StringView>(service, level, p, text, 20, y + 17, 0, 0, true);
        add<CommandButton>(service, firstLevel, p, first, loadSave, 150, y + 15, 20, 20, 0, true, false);
        add<CommandButton>(service, secondLevel, p, second, loadSave, secondX, y + 15, 20, 20, 0, true, false);
    };
    row(7, 125, 300, -80, -8, -12, 8, 7, 255);
    row(7, 183, 300, -81, -9, -13, 8, 7, 255);
    row(9, 241, 620, -82, -10, -14, 9, 9, 256);
    add<LongEdit>(service, 9, p, guiItem(-100008), 450, 258, 2, 0, 0, -1, 0, 0, true);
    row(9, 299, 620, -83, -11, -15, 9, 9, 255);
    add<StringView>(service, 9, p, -84, 467, 308, 1, 0, true);
    add<RadioButton>(service, 9, p, guiItem(-100009), 1, 460, 325, 15, -1);
    add<StringView>(service, 9, p, -85, 567, 308, 1, 0, true);
    add<RadioButton>(service, 9, p, guiItem(-100009), 0, 560, 325, 15, -1);
    add<FrameView>(service, 9, p, 10, 357, 300, 50, true);
    add<StrOutView>(service, 9, p, ZelString("Mailbox Info"), 20, 374, 0, 0, true);
    add<CommandButton>(service, 9, p, -27, loadSave, 255, 372, 20, 20, 0, true, false);
    add<FrameView>(service, 9, p, 10, 415, 300, 50, true);
    add<StrOutView>(service, 9, p, ZelString("Exception call stack trace log"), 20, 432, 0, 0, true);
    add<CommandButton>(service, 9, p, -43, loadSave, 255, 430, 20, 20, 0, true, false);
}

void BaseGuiTable::buildSystemPage()
{
    ZelProcessBase* p = m_process;
    Menu* page = addMenu(-10001, false, kUnbound, true);
    add<StringView>(page, 1, p, -20, 340, 13, 1, 5, true);
    add<StringView>(page, 1, p, -1007, 340, 40, 1, 5, true);
    add<FrameView>(page, 1, p, 20, 150, 600, 180, true);
    add<StringView>(page, 1, p, -1008, 24, 155, 0, 0, true);
    add<MenuButton>(page, 1, p, -10004, 240, 260, 150, 50, -1009, 3, true);
    add<MenuButton>(page, 1, p, -2, 50, 190, 150, 50, -1004, 3, true);
    add<MenuButton>(page, 1, p, -10002, 240, 190, 150, 50, -1005, 3, true);
    add<MenuButton>(page, 1, p, -10003, 430, 190, 150, 50, -1006, 3, true);
    add<SystemDateView>(page, 1, p, 20, 20, 0, 0, true);
    add<SystemTimeView>(page, 1, p, 20, 38, 0, 0, true);
    add<LanguageEdit>(page, 1, p, 20, 70, 100, 25, 0, 3, 0);
}

namespace {

std::vector<ZelString> names(std::initializer_list<const char*> list)
{
    std::vector<ZelString> out;
    for (const char* n : list) {
        out.emplace_back(n);
    }
    return out;
}

const std::vector<std::int32_t> kWlanStatusTexts{-157, -158, -159, -160, -161, -162, -163, -164};
const std::vector<std::int32_t> kEthernetStatusTexts{-1041, -1042, -1043};

}  // namespace

void BaseGuiTable::buildNetworkMenus()
{
    ZelProcessBase* p = m_process;
    const int target = ownModuleType() == controlunit::kDisplayType ? -73 : -83;

    Menu* wlan = addMenu(-33, false, kUnbound, true);
    add<StrOutView>(wlan, 5, p, -33L, 10, 10, 0, 1, true);
    add<StringView>(wlan, 5, p, -124, 320, 16, 1, 5, true);
    add<FrameView>(wlan, 5, p, 10, 100, 620, 225, true);
    add<StringView>(wlan, 5, p, -121, 20, 115, 0, 0, true);
    StrOutEdit* ssid = add<StrOutEdit>(wlan, 5, p, guiItem(-221), 160, 115, 32, -1, 0, 0, true);
    ssid->setWidth(300);
    add<StringView>(wlan, 5, p, -140, 20, 145, 0, 0, true);
    add<ComboEdit>(wlan, 5, p, guiItem(-223), std::vector<std::int32_t>{-141, -142}, 160, 145, 100, 22, 0, -1, 0, 0,
                   false, 0, 0);
    add<StringView>(wlan, 5, p, -143, 20, 175, 0, 0, true);
    add<ComboEdit>(wlan, 5, p, guiItem(-224), std::vector<std::int32_t>{-144, -145, -146, -147, -148, -149}, 160,
                   175, 100, 22, 0, -1, 0, 0, false, 0, 0);
    add<StringView>(wlan, 5, p, -150, 20, 205, 0, 0, true);
    add<ComboEdit>(wlan, 5, p, guiItem(-225), std::vector<std::int32_t>{-151, -152, -153, -154}, 160, 205, 100, 22,
                   0, -1, 0, 0, false, 0, 0);
    GuiControl* keyLabel = add<StringView>(wlan, 5, p, -155, 20, 235, 0, 0, true);
    keyLabel->setShowCondition(guiItem(-225), 0, false);
    PassPhraseEdit* key = add<PassPhraseEdit>(wlan, 5, p, guiItem(-222), 160, 235, 32, -1, 0, 0, true);
    key->setWidth(300);
    key->setShowCondition(guiItem(-225), 0, false);
    add<StringView>(wlan, 5, p, -156, 20, 295, 0, 0, true);
    add<StringView>(wlan, 5, p, guiItem(-220), kWlanStatusTexts, 160, 295, -1, -1, 0, 0, true);
    add<CommandButton>(wlan, 5, p, -64, target, 520, 295, 100, 25, -114, 2, true, false);

    Menu* network = addMenu(-10005, false, kUnbound, true);
    add<StrOutView>(network, 5, p, -10005L, 10, 10, 0, 1, true);
    add<StringView>(network, 5, p, -1013, 320, 16, 1, 5, true);
    add<FrameView>(network, 5, p, 10, 70, 620, 135, true);
    add<StringView>(network, 5, p, -1021, 20, 82, 0, 0, true);
    add<StrOutView>(network, 5, p, guiItem(-205, 7),
                    names({"No ethernet card", "3C905C_TX", "I82559ER", "R8139C", "I82562", "I8254X", "I82575",
                           "R8168", "Auto", "Loopback"}),
                    145, 82, 0, 0, 0, true);
    add<StringView>(network, 5, p, -1040, 345, 82, 0, 0, true);
    add<StringView>(network, 5, p, guiItem(-206, 7), kEthernetStatusTexts, 495, 82, -1, -1, 0, 0, true);
    const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    // The enable condition reads the node's own element by module index.
    const DataBaseIdent ethernetType(-205, info != nullptr ? info->getModuleIndex() : 0, 7);
    const int ethernetItems[3] = {-202, -203, -204};
    const int addressTexts[3] = {-1033, -1034, -1035};
    for (int k = 0; k < 3; ++k) {
        add<StringView>(network, 5, p, addressTexts[k], 20, 112 + 30 * k, 0, 0, true);
        IPedit* edit = add<IPedit>(network, 5, p, guiItem(ethernetItems[k], 7), 145, 112 + 30 * k, -1, 0, 0, true);
        edit->setEnableCondition(ethernetType, 0, false);
    }
    add<FrameView>(network, 5, p, 10, 217, 620, 135, true);
    add<StrOutView>(network, 5, p, ZelString("WLAN"), 20, 229, 0, 0, true);
    add<StrOutView>(network, 5, p, guiItem(-219), names({"No WLAN card", "Ralink_2501_USB", "Ralink_2870_USB", ""}),
                    145, 229, 0, 0, 0, true);
    add<StringView>(network, 5, p, -156, 345, 229, 0, 0, true);
    add<StringView>(network, 5, p, guiItem(-220), kWlanStatusTexts, 495, 229, -1, -1, 0, 0, true);
    const int wlanItems[3] = {-216, -217, -218};
    for (int k = 0; k < 3; ++k) {
        add<StringView>(network, 5, p, addressTexts[k], 20, 259 + 30 * k, 0, 0, true);
        IPedit* edit = add<IPedit>(network, 5, p, guiItem(wlanItems[k]), 145, 259 + 30 * k, -1, 0, 0, true);
        edit->setEnableCondition(guiItem(-219), 0, false);
    }
    MenuButton* toWlan = add<MenuButton>(network, 5, p, -33, 345, 319, 200, 22, -127, 2, true);
    toWlan->setEnableCondition(guiItem(-219), 0, false);
    add<FrameView>(network, 5, p, 10, 364, 620, 100, true);
    add<StringView>(network, 5, p, -1025, 15, 356, 0, 0, true);
    add<StringView>(network, 5, p, -1022, 20, 376, 0, 0, true);
    add<CheckBox>(network, 5, p, guiItem(-232), 245, 376, 20, -1, false, 0);
    GuiControl* serverLabel = add<StringView>(network, 5, p, -1023, 20, 406, 0, 0, true);
    serverLabel->setEnableCondition(guiItem(-232), false);
    IPedit* server = add<IPedit>(network, 5, p, guiItem(-231), 245, 406, -1, 0, 0, true);
    server->setEnableCondition(guiItem(-232), false);
    add<StringView>(network, 5, p, -1024, 20, 436, 0, 0, true);
    add<LongEdit>(network, 5, p, guiItem(-233), 245, 436, 5, 0, 0, -1, 0, 0, true);

    buildWlanModeMenu(target);

    Menu* grid = addMenu(-10006, false, kUnbound, true);
    add<StrOutView>(grid, 5, p, -10006L, 10, 10, 0, 1, true);
    add<StringView>(grid, 5, p, -1015, 320, 16, 1, 5, true);
    add<FrameView>(grid, 5, p, 10, 75, 620, 150, true);
    add<StringView>(grid, 5, p, -1016, 15, 67, 0, 0, true);
    add<StringView>(grid, 5, p, -1026, 260, 100, 1, 0, true);
    add<StringView>(grid, 5, p, -1027, 420, 100, 1, 0, true);
    add<StringView>(grid, 8, p, -1028, 560, 100, 1, 0, true);
    const int rowTexts[3] = {-1019, -1020, -1018};
    const int columns[3] = {250, 410, 550};
    for (int r = 0; r < 3; ++r) {
        const int y = 130 + 30 * r;
        add<StringView>(grid, 5, p, rowTexts[r], 20, y, 0, 0, true);
        for (int c = 0; c < 3; ++c) {
            add<CommandButton>(grid, c == 2 ? 8 : 5, p, -32 - 3 * r - c, target, columns[c], y, 20, 20, 0, true,
                               false);
        }
    }
}

void BaseGuiTable::buildWlanModeMenu(int target)
{
    ZelProcessBase* p = m_process;
    const DataBaseIdent wlanMode = guiItem(-337);
    const DataBaseIdent snmp = guiItem(-349);
    Menu* mode = addMenu(-10007, false, kUnbound, true);
    add<StrOutView>(mode, 7, p, -10007L, 10, 10, 0, 1, true);
    add<StringView>(mode, 5, p, -127, 320, 16, 1, 5, true);
    add<FrameView>(mode, 5, p, 50, 50, 540, 150, true);
    add<StringView>(mode, 5, p, -124, 80, 60, 0, 3, true);
    add<CheckBox>(mode, 9, p, wlanMode, 480, 60, 20, -1, false, 0);
    const int addressItems[3] = {-334, -335, -336};
    const int addressTexts[3] = {-1033, -1034, -1035};
    for (int k = 0; k < 3; ++k) {
        const int y = 100 + 30 * k;
        add<StringView>(mode, 5, p, addressTexts[k], 80, y, 0, 0, true)->setEnableCondition(wlanMode, false);
        for (int element = 3; element >= 0; --element) {
            add<LongEdit>(mode, 5, p, guiItem(addressItems[k], element), 250 + 50 * element, y, 3, 0, 0, -1, 2, 0,
                          true)
                ->setEnableCondition(wlanMode, false);
        }
        if (k == 0) {
            add<StringView>(mode, 8, p, -134, 480, y, 0, 0, true);
        } else if (k == 1) {
            add<CheckBox>(mode, 8, p, snmp, 480, y, 20, -1, false, 0);
        } else {
            add<CommandButton>(mode, 5, p, -60, target, 480, y, 80, 30, -115, 3, true, false)
                ->setEnableCondition(wlanMode, false);
        }
    }
    auto shownInWlanMode = [&](GuiControl* control) {
        control->setShowCondition(wlanMode, true);
        return control;
    };
    shownInWlanMode(add<StringView>(mode, 5, p, -121, 50, 210, 0, 0, true))->setEnableCondition(snmp, false);
    shownInWlanMode(add<StrOutEdit>(mode, 5, p, guiItem(-339), 200, 210, 32, -1, 0, 0, true))
        ->setEnableCondition(snmp, false);
    shownInWlanMode(add<StringView>(mode, 5, p, -122, 50, 240, 0, 0, true));
    shownInWlanMode(add<StrOutEdit>(mode, 5, p, guiItem(-340), 200, 240, 32, -1, 0, 0, true));
    shownInWlanMode(add<StringView>(mode, 5, p, -116, 50, 270, 0, 0, true));
    shownInWlanMode(add<RadioButtonGroup>(mode, 5, p, guiItem(-342), std::vector<std::int32_t>{-110, -111, -112, -113},
                                          200, 270, 15, -1, 0));
    ControlContainer* box = add<ControlContainer>(mode, 5, p, 50, 300, 620, 30, false);
    box->setShowCondition(wlanMode, true);
    auto child = [&](std::unique_ptr<GuiControl> control, bool snmpOn) {
        control->setShowCondition(snmp, snmpOn);
        box->addChild(keep(std::move(control)));
    };
    child(std::make_unique<StringView>(5, p, -123, 0, 0, 0, 0, true), false);
    child(std::make_unique<CheckBox>(5, p, guiItem(-341), 150, 0, 20, -1, false, 0), false);
    child(std::make_unique<StringView>(5, p, -133, 0, 0, 0, 0, true), true);
    child(std::make_unique<RadioButtonGroup>(5, p, guiItem(-350), std::vector<std::int32_t>{-129, -130, -131, -132},
                                             150, 0, 15, -1, 0),
          true);
    shownInWlanMode(add<RadioButtonGroup>(mode, 5, p, guiItem(-347), std::vector<std::int32_t>{-125, -126}, 200, 330,
                                          15, -1, 0));
    const int keyTexts[4] = {-117, -118, -119, -120};
    for (int k = 0; k < 4; ++k) {
        const int y = 360 + 30 * k;
        shownInWlanMode(add<StringView>(mode, 5, p, keyTexts[k], 50, y, 0, 0, true));
        shownInWlanMode(add<PassPhraseEdit>(mode, 5, p, guiItem(-100044 - k), 200, y, 28, -1, 0, 0, true));
        if (k == 2) {
            shownInWlanMode(add<CommandButton>(mode, 5, p, -62, target, 535, 400, 80, 30, -128, 3, true, false));
        } else if (k == 3) {
            shownInWlanMode(add<CommandButton>(mode, 5, p, -61, target, 535, 440, 80, 30, -114, 3, true, false));
        }
    }
}

template <class View, bool... HeaderFlag>
void BaseGuiTable::buildStatusPage(long id, const std::vector<std::pair<int, int>>& rows, bool muPage)
{
    struct Layout {
        int headerX, headerY, firstY, step, labelX, viewX;
    };
    const int width = getScreenWidth();
    const Layout layout = width <= 400   ? Layout{160, 2, 31, 19, 250, 260}
                          : width == 800 ? Layout{400, 36, 130, 30, 395, 405}
                                         : Layout{320, 16, 110, 30, 310, 320};
    const int labelX = muPage && width <= 400 ? 300 : layout.labelX;
    const int viewX = muPage && width <= 400 ? 310 : layout.viewX;
    ZelProcessBase* p = m_process;
    m_statusPages.push_back(std::make_unique<StatusPage>());
    StatusPage& flag = *m_statusPages.back();
    Menu* page = addMenu(id, false, kUnbound, true);
    add<View>(page, 1, p, flag, 0, layout.headerX, layout.headerY, 1, 5, true, HeaderFlag...);
    int y = layout.firstY;
    for (const auto& row : rows) {
        if (row.second != kNoLabel) {
            add<StringView>(page, 1, p, row.second, labelX, y, 2, 0, true);
        }
        add<View>(page, 1, p, flag, row.first, viewX, y, 0, 0, true, (HeaderFlag && false)...);
        y += layout.step;
    }
    if (width >= 640) {
        add<EscapeButton>(page, 1, p, width - 50, getScreenHeight() - 60, 40, 40, -27, 2);
    }
}

namespace {

// The place of the node's own pages (its MU and its application) among the
// status pages; the place of each type's page (StatusPageOf of the header
// of its status view), -1 for none.
constexpr int kNodeStatusPagesPlace = 2;

#define KALDER_STATUS_PAGE_PLACE(Name, constant, code, centralPlace) StatusPageOf<constant>::kPlace,
constexpr int kStatusPagePlaces[] = {KALDER_IO_MODULE_TYPES(KALDER_STATUS_PAGE_PLACE)};
#undef KALDER_STATUS_PAGE_PLACE
constexpr int kStatusPagePlaceCount = static_cast<int>(kIoModuleTypeCount) + 1;

// Whether the types' pages and the node's own have places of their own,
// below kStatusPagePlaceCount.
constexpr bool statusPagePlacesDistinct()
{
    for (int i = 0; i < static_cast<int>(kIoModuleTypeCount); ++i) {
        const int place = kStatusPagePlaces[i];
        if (place >= kStatusPagePlaceCount || place == kNodeStatusPagesPlace) {
            return false;
        }
        for (int j = 0; j < i; ++j) {
            if (place >= 0 && kStatusPagePlaces[j] == place) {
                return false;
            }
        }
    }
    return true;
}
static_assert(statusPagePlacesDistinct(), "each status page has a place of its own among the status pages");

} // namespace

template <class Page>
void BaseGuiTable::buildModuleStatusPage(int place)
{
    if constexpr (!std::is_void_v<typename Page::View>) {
        using View = typename Page::View;
        if (Page::kPlace != place) {
            return;
        }
        std::vector<std::pair<int, int>> rows;
        for (const StatusPageRow& row : View::kPageRows) {
            rows.emplace_back(row.row, row.label);
        }
        if constexpr (std::is_base_of_v<VoLargeStatusView, View>) {
            buildStatusPage<View, true>(View::kPageId, rows);
        } else {
            buildStatusPage<View>(View::kPageId, rows);
        }
    }
}

void BaseGuiTable::buildStatusPages()
{
    for (int place = 0; place < kStatusPagePlaceCount; ++place) {
        if (place == kNodeStatusPagesPlace) {
            buildNodeStatusPages();
        }
#define KALDER_STATUS_PAGE(Name, constant, code, centralPlace) buildModuleStatusPage<StatusPageOf<constant>>(place);
        KALDER_IO_MODULE_TYPES(KALDER_STATUS_PAGE)
#undef KALDER_STATUS_PAGE
    }
}

void BaseGuiTable::buildNodeStatusPages()
{
    const int node = ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndex();
    if (MuTypeTable::instance().getMuType(node) == VoSafeMuType) {
        buildStatusPage<VoSafeMuStatusView>(-32,
                                            {{1, -250},
                                             {2, -251},
                                             {3, -254},
                                             {4, -255},
                                             {5, -294},
                                             {6, -295},
                                             {7, -275},
                                             {8, -277},
                                             {9, -278},
                                             {10, -292},
                                             {12, -293}},
                                            true);
    } else {
        buildStatusPage<VoMuStatusView>(
            -32, {{1, -250}, {2, -251}, {3, -254}, {4, -255}, {5, -256}, {6, -275}, {7, -276}, {8, -277}, {9, -278}},
            true);
    }
    // The number row only for a node whose number text is a positive
    // integer.
    std::vector<std::pair<int, int>> appRows{{1, -250}, {2, -251}, {6, -274}, {7, -273}};
    const std::string number = VoAppStatusView::numberText(
                                   ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber())
                                   .c_str();
    char* end = nullptr;
    const long value = std::strtol(number.c_str(), &end, 10);
    if (!number.empty() && *end == 0 && value > 0) {
        appRows.emplace_back(5, -269);
    }
    appRows.emplace_back(4, kNoLabel);
    buildStatusPage<VoAppStatusView>(-12, appRows);
}
