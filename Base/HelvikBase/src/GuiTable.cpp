/*
 * Builds the simulator's menus and enters them in the menu handler. buildMenus drives it: it
 * stores the process and the handler, collects the main-menu entries from the nets and units it
 * finds, and then builds the pages those entries lead to. A button carries just the id of its
 * target menu, so a page may be built after the button that opens it. The page builders share the
 * small helpers for texts, titles and variable editors, and the pages of a module group are handed
 * on to buildIoTableMenu. Menus for operator panels come last, each in a menu tree of its own.
 */
#include "HelvikBase/GuiTable.h"

#include <algorithm>
#include <string>

#include "Base/login/ACLHandler.h"
#include "Gui/BoolView.h"
#include "Gui/DoubleEdit.h"
#include "Gui/FrameView.h"
#include "Gui/GuiControlLayout.h"
#include "Gui/GuiToolkit.h"
#include "Gui/LongEdit.h"
#include "Gui/MenuButton.h"
#include "Gui/MenuHandler.h"
#include "Gui/MenuStack.h"
#include "Gui/StrOutView.h"
#include "Gui/TextView.h"
#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/ControlVariables.h"
#include "HelvikBase/CustomIO.h"
#include "HelvikBase/HelvikPerformanceConsoleMenu.h"
#include "HelvikBase/ModulesMenu.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimulatorUnits.h"
#include "HelvikBase/UserMenuProvider.h"
#include "HelvikBase/oppanel/OpPanelView.h"
#include "HelvikBase/oppanel/OpSim.h"
#include "HelvikBase/oppanel/OuPanelView.h"
#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/MuTypeTable.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

const char kGuiTableSource[] = "Base/HelvikBase/Source/GuiTable";
constexpr int kUnsupportedTypeCheck = 981;

// The display nets are numbered in sequence from Nets::kFirstDisplayNet; buildMenus looks up this
// many and skips those it does not find.
constexpr int kDisplays = 3;
// Main-menu entries of one page: y 60 + 50 e stays above the screen's edge.
constexpr int kMainEntriesPerPage = 8;
constexpr int kMaxControls = 250;
// The time stands a blank after the date ("2026-12-19" is 92 pixels wide in
// font 0).
constexpr int kTimeX = 122;
// The room a right-aligned state field takes once shown with its texts.
constexpr int kStateFieldWidth = 40;

// The toolkit's current level is the access-level handler's.
class SimulatorLevelSource : public IAccessLevelSource {
public:
    int getAccessLevel() const override { return zel::login::ACLHandler::instance()->getAccessLevel(); }
};

// Adds no blank of its own, so the text must end in one where it is wanted: "Boom no " with 3
// gives "Boom no 3", "MU" with 3 gives "MU3".
ZelString numbered(const char* text, long number)
{
    return ZelString((std::string(text) + std::to_string(number)).c_str());
}

} // namespace

// The provider may be null; buildMenus then leaves out the "User menu" entry and builds no user
// menus.
GuiTable::GuiTable(UserMenuProvider* userMenus) : m_userMenus(userMenus) {}

// The handler holds plain pointers to the trees that m_trees owns, so it must not use them once
// this table is gone.
GuiTable::~GuiTable() = default;

Menu* GuiTable::addMenu(long id)
{
    static const DataBaseIdent kUnbound(-1, -1, -1);
    return enterMenu(std::make_unique<Menu>(id, m_process, false, false, kUnbound, false), *m_handler);
}

// Counts up from id to the first one the handler has no menu for; with 41 and 42 taken, 41 gives
// 43. The result is not reserved: a menu must be entered under it before the next call, or the
// same id comes back.
long GuiTable::freeId(long id) const
{
    while (m_handler->hasMenu(id)) {
        ++id;
    }
    return id;
}

// With align 0 the text starts at x, with 1 it is centred on x, and with 2 it ends at x.
void GuiTable::addText(Menu* menu, const char* text, int x, int y, int align, int font)
{
    add<StrOutView>(menu, kLevel, m_process, ZelString(text), x, y, align, font, false);
}

// A text wider than width is shortened: in its middle if keepEnd is true, so that names differing
// in their last characters stay distinct, otherwise at its end.
void GuiTable::addFitted(Menu* menu, const ZelString& text, int x, int y, int font, int width, bool keepEnd)
{
    add<StrOutView>(menu, kLevel, m_process, text, x, y, 0, font, false)->setFitWidth(width, keepEnd);
}

// The caption ends 10 pixels inside the screen's right edge.
void GuiTable::addCaption(Menu* menu) { addText(menu, "Quor IO-Simulator", 630, 20, 2, 0); }

// A title wider than the room between the clock and the caption is
// shortened; it ends above the frame captions at y 39.
void GuiTable::addTitle(Menu* menu, const char* title)
{
    // Centred on 320 and at most 300 wide, the title stays between x 170 and 470.
    add<StrOutView>(menu, kLevel, m_process, ZelString(title), 320, kTitleY, 1, 5, false)->setFitWidth(300, false);
}

void GuiTable::applyLayout(Menu* menu, std::unique_ptr<GuiControlLayout> layout)
{
    menu->addControls(*layout);
    // The layout is kept as long as the table. It must give its controls to the menu before this
    // move, which leaves the local pointer null.
    m_layouts.push_back(std::move(layout));
}

// The entries are collected in full before any page is built, because buildMainMenu has to know
// which entry is the last to decide on a page break.
void GuiTable::buildMenus(ZelProcessBase* process, MenuHandler* handler)
{
    // The extended MU view holds about 200 controls.
    if (Menu::getMaxControls() < kMaxControls) {
        Menu::setMaxControls(kMaxControls);
    }
    // A pointer, not a static object, so no destructor runs at program exit while the toolkit can
    // still ask for the level. A second call would set the same source again.
    static SimulatorLevelSource* const s_levels = new SimulatorLevelSource;
    setAccessLevelSource(s_levels);
    // Both members must be set before the first addMenu or freeId, which read them.
    m_process = process;
    m_handler = handler;
    // One date and one time control serve the modules page and the net pages together; the
    // main-menu pages make their own.
    m_sharedDate = make<SystemDateView>(kLevel, process, 20, 20, 0, 0, false);
    m_sharedTime = make<SystemTimeView>(kLevel, process, kTimeX, 20, 0, 0, false);
    m_trees.push_back(std::make_unique<MenuTree>(-1));
    handler->addTree(m_trees.back().get());

    Nets& nets = *Nets::instance();
    Net* net = nullptr;
    std::vector<MainEntry> entries;
    // Net 0 is listed without a lookup; should it be missing, buildNetMenu reports that when it
    // builds the page.
    std::vector<std::int32_t> netMenus{0};
    entries.push_back({netMenuId(0), ZelString("Central Net")});
    ZelList<HwUnitNo> booms;
    SimulatorUnits::get().getActiveBoomUnits(booms);
    for (HwUnitNo boom : booms) {
        // Net 0 is the central one, so boom unit 0 has net 1 and is labelled "Boom no 1". An
        // active boom without a net gets neither entry nor page.
        if (nets.getNet(boom + 1, net)) {
            entries.push_back({netMenuId(boom + 1), numbered("Boom no ", boom + 1)});
            netMenus.push_back(boom + 1);
        }
    }
    const bool cci = nets.getNet(Nets::kCciNet, net);
    if (cci) {
        entries.push_back({netMenuId(Nets::kCciNet), ZelString("Cci")});
    }
    std::vector<std::int32_t> displays;
    for (std::int32_t display = 0; display < kDisplays; ++display) {
        if (nets.getNet(Nets::kFirstDisplayNet + display, net)) {
            entries.push_back({netMenuId(Nets::kFirstDisplayNet + display), numbered("Disp no ", display + 1)});
            displays.push_back(Nets::kFirstDisplayNet + display);
        }
    }
    entries.push_back({kControlVariablesMenu, ZelString("Control Variables")});
    entries.push_back({kModulesMenu, ZelString("Modules")});
    entries.push_back({kConsoleMenu, ZelString("Console")});
    std::vector<std::pair<long, std::int32_t>> muViews;
    // Each type has its own range of view ids. The id adds the unit as it is, the label counts
    // from 1: unit 2 of IO_MODULE_MU becomes kFirstMuView + 2, shown as "MU3".
    for (IoModuleTypeCode type : {IO_MODULE_MU, IO_MODULE_MUT2}) {
        const long first = type == IO_MODULE_MU ? kFirstMuView : kFirstMuT2View;
        ZelList<HwUnitNo> units;
        SimulatorUnits::get().getCentralUnits(type, units);
        for (HwUnitNo unit : units) {
            entries.push_back({first + unit, numbered("MU", unit + 1)});
            muViews.emplace_back(first + unit, unit);
        }
    }
    if (m_userMenus != nullptr) {
        entries.push_back({kUserMenu, ZelString("User menu")});
    }
    buildMainMenu(entries);
    for (const auto& view : muViews) {
        buildMuUnitView(view.first, view.second);
    }
    // The provider gets the handler and the process before build is called.
    if (m_userMenus != nullptr) {
        m_userMenus->setMenuHandler(handler);
        m_userMenus->setProcess(process);
        m_userMenus->build(process);
    }
    buildControlVariablesMenu();
    auto modules = std::make_unique<ModulesMenu>(process);
    modules->addControl(m_sharedDate);
    modules->addControl(m_sharedTime);
    enterMenu(std::move(modules), *handler);
    for (std::int32_t n : netMenus) {
        buildNetMenu(n, false);
    }
    for (std::int32_t n : displays) {
        buildNetMenu(n, false);
    }
    if (cci) {
        buildNetMenu(Nets::kCciNet, true);
    }
    enterMenu(std::make_unique<HelvikPerformanceConsoleMenu>(process, kConsoleMenu), *handler);
    // The main menu is shown in tree -1 before buildPanelMenus goes on to select the panels'
    // trees.
    handler->selectTree(-1, 0);
    handler->showMenu(kMainMenu);
    buildPanelMenus();
}

void GuiTable::buildMuPanelView(long menuId, std::int32_t unit)
{
    Menu* menu = addMenu(menuId);
    add<OuPanelViewSDEType>(menu, kLevel, m_process, unit, 0, 0, 640, 480, 0);
}

// The panel's key in the map fixes both its tree, kFirstPanelStack + panel, and its menu id. The
// tree is added before the menu is made and selected before the menu is shown. buildMenus gives
// these menus no main-menu entry.
void GuiTable::buildPanelMenus()
{
    const OpSim::PanelMap panels = OpSim::instance()->getPanels();
    for (long i = 0; i < panels.getCount(); ++i) {
        const std::int32_t panel = static_cast<std::int32_t>(panels.getKeyAt(i));
        printText("Panel id %i", static_cast<int>(panel));
        m_trees.push_back(std::make_unique<MenuTree>(kFirstPanelStack + panel));
        m_handler->addTree(m_trees.back().get());
        const long id = panelMenuId(panel);
        Menu* menu = addMenu(id);
        // The whole screen: the key grid's sixteenth column ends at x 615.
        add<OpPanelView>(menu, kLevel, m_process, panel, 0, 0, 640, 480, 0);
        add<StrOutView>(menu, kLevel, m_process, numbered("Op Panel ", panel), 10, 450, 0, 3, false);
        m_handler->selectTree(kFirstPanelStack + panel, 0);
        m_handler->showMenu(id);
    }
}

void GuiTable::buildMainMenu(const std::vector<MainEntry>& entries)
{
    Menu* page = addMenu(kMainMenu);
    long pageNumber = 0;
    int e = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool last = i + 1 == entries.size();
        // The last slot goes to "More" unless the entry due there is the final one. Eight entries
        // therefore fit on one page, while nine give seven and "More" on the first page and two on
        // the next, whose id is kMainMenuPages + 1.
        if (e == kMainEntriesPerPage - 1 && !last) {
            const long next = kMainMenuPages + ++pageNumber;
            add<MenuButton>(page, kLevel, m_process, static_cast<int>(next), 160, 60 + 50 * e, 50, 30,
                            ZelStringUC(u">"), 3, false);
            addText(page, "More", 230, 60 + 50 * e, 0, 5);
            page = addMenu(next);
            e = 0;
        }
        // True for the first entry of every page, so the head is put on the first page and on the
        // continuation pages alike.
        if (e == 0) {
            addCaption(page);
            add<SystemDateView>(page, kLevel, m_process, 20, 20, 0, 0, false);
            add<SystemTimeView>(page, kLevel, m_process, kTimeX, 20, 0, 0, false);
        }
        const MainEntry& entry = entries[i];
        add<MenuButton>(page, kLevel, m_process, static_cast<int>(entry.menuId), 160, 60 + 50 * e, 50, 30,
                        ZelStringUC(), 3, false);
        add<StrOutView>(page, kLevel, m_process, entry.label, 230, 60 + 50 * e, 0, 5, false);
        ++e;
    }
}

void GuiTable::buildMuUnitView(long menuId, std::int32_t unit)
{
    switch (MuTypeTable::instance().getMuType(unit)) {
    case VoMuType:
        buildMuView(menuId, unit);
        break;
    case VoSdeMuType:
    case VoSafeMuType:
        buildMuPanelView(menuId, unit);
        break;
    case VoMu3Type:
        buildExtendedMuView(menuId, unit);
        break;
    }
}

// Picks the control by the type the database reports while the menu is being built. Returns the
// control so that callers can place texts beside it by its width, or null for an unsupported type,
// which is reported only if report is set.
GuiControl* GuiTable::addVariableEditor(Menu* menu, const ControlVariable& variable, int x, int y, int align,
                                        bool report)
{
    const DataBaseIdent& item = variable.getIdent();
    DataBaseAccess db;
    switch (db.getType(item)) {
    case -1:
        // Swedish for "not initialised"; stands where the editor would be.
        return add<StrOutView>(menu, kLevel, m_process, ZelString("ej initierad"), x, y, align, 0, false);
    case DB_KIND_LONG:
    case DB_KIND_DWORD:
        return add<LongEdit>(menu, kLevel, m_process, item, x, y, displayWidthOf(variable, 0), 0, 0, -1, align, 0,
                             false);
    case DB_KIND_FLOAT:
    case DB_KIND_DOUBLE:
        return add<DoubleEdit>(menu, kLevel, m_process, item, x, y, displayWidthOf(variable, 2), 2, 0, -1, align, 0,
                               false);
    case DB_KIND_BOOL:
        return add<BoolEdit>(menu, kLevel, m_process, item, x, y, -1, align, 0, kBoolAsDigit, false);
    default:
        if (report) {
            DebugInfo::reportAssert(kGuiTableSource, kUnsupportedTypeCheck);
        }
        return nullptr;
    }
}

void GuiTable::buildControlVariablesMenu()
{
    Menu* menu = addMenu(kControlVariablesMenu);
    addTitle(menu, "Control Variables");
    addCaption(menu);
    add<FrameView>(menu, kLevel, m_process, 10, 68, 305, 400, false);
    add<FrameView>(menu, kLevel, m_process, 325, 68, 305, 400, false);
    ZelList<ControlVariable*> variables;
    ControlVariables::instance()->getAll(variables);
    int i = 0;
    for (ControlVariable* variable : variables) {
        // Fills the left column from top to bottom before the right one: entry kRowsPerPage is the
        // first of column 1, again at y 78.
        const int c = i / kRowsPerPage;
        const int y = 78 + 25 * (i % kRowsPerPage);
        // The name takes the room left of its editor (a state field grows
        // to its texts when shown).
        const int right = 305 + 315 * c;
        GuiControl* editor = addVariableEditor(menu, *variable, right, y, 2, true);
        const int editorWidth = editor != nullptr ? std::max(editor->getWidth(), kStateFieldWidth) : 0;
        const int nameX = 20 + 315 * c;
        // The room ends 6 pixels before the editor. In the left column an editor 40 wide leaves
        // 305 - 40 - 6 - 20 = 239 pixels; without an editor the name gets 279.
        addFitted(menu, ZelString(variable->getName()), nameX, y, 0, right - editorWidth - 6 - nameX, true);
        ++i;
    }
}

// Spreads the variables over pages numbered upwards from firstId and returns the number of pages,
// which the caller needs to step past their ids.
int GuiTable::buildCustomIoMenus(long firstId, CustomIO& customIo, int rowsPerPage)
{
    ZelList<ControlVariable*> list;
    customIo.getControlVariables(list);
    std::vector<ControlVariable*> variables;
    for (ControlVariable* variable : list) {
        variables.push_back(variable);
    }
    const int total = static_cast<int>(variables.size());
    int pages = 1;
    long id = firstId;
    Menu* page = nullptr;
    int j = 0;
    auto openPage = [&](const std::string& title, int from) {
        page = addMenu(id);
        addTitle(page, title.c_str());
        addCaption(page);
        const int n = total - from;
        // Two variables share a row, and one more row is counted for the head. Five variables give
        // 4 rows and a frame 95 high, from y 50 to 145, with the last row at 119. The upper limit
        // matches a full page of rowsPerPage + 1 rows.
        const int rows = std::min((n + 1) / 2 + 1, rowsPerPage + 2);
        add<FrameView>(page, kLevel, m_process, 15, 50, 610, 25 * rows - 5, false);
        add<StrOutView>(page, kLevel, m_process, customIo.getSignalName(), 21, 39, 0, 3, false);
        j = 0;
    };
    // Opened before the loop, so a custom IO without variables still has the page its button leads
    // to, and the result is 1.
    openPage("Custom IO", 0);
    for (int v = 0; v < total; ++v) {
        if (j / 2 > rowsPerPage) {
            const std::string sub = "Sub menu " + std::to_string(pages);
            // The button belongs on the full page, so it is added before openPage turns page to
            // the new menu. openPage reads id by reference, hence the increment comes between the
            // two.
            add<MenuButton>(page, kLevel, m_process, static_cast<int>(id + 1), 15, 10, 100, 25,
                            ZelStringUC(ZelString(sub.c_str())), 0, false);
            ++id;
            openPage("Custom IO " + sub, v);
            ++pages;
        }
        const int c = j % 2;
        const int y = 69 + 25 * (j / 2);
        const ControlVariable& variable = *variables[static_cast<std::size_t>(v)];
        addFitted(page, ZelString(variable.getName()), 35 + 320 * c, y, 1, 160, true);
        // Types without an editor pass silently here and leave the name alone on its row.
        GuiControl* editor = addVariableEditor(page, variable, 200 + 320 * c, y, 0, false);
        const char* unit = customIo.getUnitOf(variable);
        if (editor != nullptr && *unit != '\0') {
            // Up to the next column's name.
            const int unitX = 200 + 320 * c + editor->getWidth() + 6;
            // An editor 60 wide in the left column puts the unit at x 266 and leaves it 83 pixels.
            addFitted(page, ZelString(unit), unitX, y, 1, 35 + 320 * (c + 1) - 6 - unitX, false);
        }
        ++j;
    }
    return pages;
}

// The menu is entered before the net is looked up, so the main-menu button has a target even if
// the net is not found.
void GuiTable::buildNetMenu(std::int32_t netNumber, bool cciNet)
{
    const long menuId = netMenuId(netNumber);
    Menu* menu = addMenu(menuId);
    add<FrameView>(menu, kLevel, m_process, 15, 50, 610, 420, false);
    menu->addControl(m_sharedDate);
    menu->addControl(m_sharedTime);
    // Right of the clock.
    add<StrOutView>(menu, kLevel, m_process, ZelString("Quor IO-Simulator"), 350, 11, 1, 5, false);
    Net* net = nullptr;
    if (!Nets::instance()->getNet(netNumber, net)) {
        DebugInfo::reportAssertValue(kGuiTableSource, __LINE__, netNumber);
        return;
    }
    // k is the offset from menuId of the last page id in use, g the number of buttons placed so
    // far. They part as soon as a group needs more than one page.
    long k = 0;
    int g = 0;
    auto entry = [&](long id, const ZelString& label) {
        // Buttons run left, right, then down: the fifth one, g 4, is on the left at y 144. A left
        // label ends at x 330, ahead of the right button at 340.
        const int c = g % 2;
        const int y = 68 + 38 * (g / 2);
        // Font 0: the toolkit reports a caption of font 3 as not fitting the
        // 22-pixel button, even an empty one.
        add<MenuButton>(menu, kLevel, m_process, static_cast<int>(id), 40 + 300 * c, y, 24, 22, ZelStringUC(), 0,
                        false);
        addFitted(menu, label, 80 + 300 * c, y, 3, 250, true);
        ++g;
    };
    for (const ZelString& group : Nets::instance()->getModuleNames()) {
        // A group whose only items are serial ones gets a page on every net but the Cci net.
        const bool kept = net->getInputs().hasInputsOfModule(group) || net->getOutputs().hasOutputsOfModule(group) ||
                          (!cciNet && net->getSComItems().hasModuleText(group));
        if (!kept) {
            continue;
        }
        const long id = freeId(menuId + 1 + k);
        entry(id, group);
        // The result is the group's last page id. If the first group takes menuId + 1 and menuId +
        // 2, k becomes 2 and the search for the next group's id starts at menuId + 3.
        k = buildIoTableMenu(*net, id, group) - menuId;
    }
    ZelList<CustomIO*> customIos;
    net->getCustomIOs().getAll(customIos);
    for (CustomIO* customIo : customIos) {
        const long id = 3000 + 100 * netNumber + k;
        entry(id, customIo->getSignalName());
        k += buildCustomIoMenus(id, *customIo, kRowsPerPage);
    }
}
