// GuiTable: the simulator's menu table. Built once by the GUI process's
// menu handler from what exists then (nets, their items and custom I/O
// objects, control variables, operator units), every menu on a 640 x 480
// screen, every control of access level 1:
//
//     id                    menu
//     -3                    main menu (9001, 9002, ... its further pages)
//     38                    modules
//     2000                  "Control Variables"
//     3000 + 100 n + k      custom I/O pages of net n
//     4000 + 100 n          net n (0 central, 1-4 booms, 5 CCI, 6-8 displays)
//     4001 + 100 n + k      I/O table of a module group of net n
//     5000                  console
//     6000 + u, 6100 + u    view of central MU unit u, of MU T2 unit u
//     7000                  user menu
//     34 + p, 8000 + p      operator panel p (0-3, 4-7), in stack 1000 + p
//
// Menus open from buttons carrying the menu's id; tree -1 holds the main
// menu. Main-menu entries stand at y 60 + 50 e; an entry that would pass
// the screen's edge goes to a following page, opened from the page's last
// entry "More". The controls hold no values: each reads its item when
// drawn and writes it when an edit is confirmed.
#ifndef HELVIKBASE_GUITABLE_H
#define HELVIKBASE_GUITABLE_H

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Gui/GuiControl.h"
#include "Gui/GuiTableStore.h"
#include "Gui/IGuiTable.h"
#include "Gui/Menu.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"

class ControlVariable;
class CustomIO;
class GuiControl;
class GuiControlLayout;
class MenuHandler;
class MenuTree;
class Net;
class SimulatedInputItem;
class SimulatedItem;
class SimulatedOutputItem;
class UserMenuProvider;
class ZelProcessBase;

class GuiTable : public IGuiTable, private GuiTableStore {
public:
    static constexpr long kMainMenu = -3;
    static constexpr long kMainMenuPages = 9000;
    static constexpr long kControlVariablesMenu = 2000;
    static constexpr long kModulesMenu = 38;
    static constexpr long kConsoleMenu = 5000;
    static constexpr long kFirstMuView = 6000;
    static constexpr long kFirstMuT2View = 6100;
    static constexpr long kUserMenu = 7000;
    static constexpr int kLevel = 1;
    static constexpr int kRowsPerPage = 15;
    // Rows of an I/O table page: y 78 + 25 r stays above the "More" button.
    static constexpr int kIoRowsPerPage = 15;
    // The top of a page's title (font 5), above the frame captions.
    static constexpr int kTitleY = 6;
    // Digital values are shown by the string table's texts of their two
    // states, not as digits.
    static constexpr bool kBoolAsDigit = false;

    explicit GuiTable(UserMenuProvider* userMenus = nullptr);
    ~GuiTable() override;

    void build(ZelProcessBase* process, MenuHandler* handler) override { buildMenus(process, handler); }
    void buildMenus(ZelProcessBase* process, MenuHandler* handler);

    static constexpr long kFirstPanelMenu = 34;
    static constexpr long kFirstMovedPanelMenu = 8000;
    static constexpr long kFirstPanelStack = 1000;

    static long netMenuId(std::int32_t net) { return 4000 + 100 * net; }
    // 34 + p; panels 4 to 7, whose ids would meet the modules menu's and
    // those after it, take 8000 + p.
    static long panelMenuId(std::int32_t panel)
    {
        return panel < 4 ? kFirstPanelMenu + panel : kFirstMovedPanelMenu + panel;
    }
    // The channel type name an I/O table shows, by section.
    static const char* analogInputTypeName(std::int32_t ioType);
    static const char* digitalInputTypeName(std::int32_t ioType);
    static const char* analogOutputTypeName(std::int32_t ioType);
    static const char* digitalOutputTypeName(std::int32_t ioType);
    static const char* serialTypeName(std::int32_t ioType);

    // The I/O table of a module group; a section that would pass the
    // screen's edge continues on a following page (the next free id),
    // opened from "More" at the page's foot. Answers the last id it used.
    long buildIoTableMenu(Net& net, long menuId, const ZelString& group);
    int buildCustomIoMenus(long firstId, CustomIO& customIo, int rowsPerPage);
    void buildMuView(long menuId, std::int32_t unit);
    void buildExtendedMuView(long menuId, std::int32_t unit);
    // The unit's two text lines: labels at labelX, edits 100 further right,
    // on the two rows.
    void addMuTextRows(Menu* menu, std::int32_t unit, int labelX, const std::array<int, 2>& rows);
    // The operator unit panel of MU types 1 and 2.
    void buildMuPanelView(long menuId, std::int32_t unit);

private:
    Menu* addMenu(long id);
    // A menu id that no menu holds yet (the id itself when free).
    long freeId(long id) const;
    void addText(Menu* menu, const char* text, int x, int y, int align, int font);
    // A left-aligned text that is shortened to width when it is wider (in
    // its middle when keepEnd is set, so that names differing in their ends
    // stay apart).
    void addFitted(Menu* menu, const ZelString& text, int x, int y, int font, int width, bool keepEnd);
    void addCaption(Menu* menu);
    void addTitle(Menu* menu, const char* title);
    void applyLayout(Menu* menu, std::unique_ptr<GuiControlLayout> layout);

    struct MainEntry {
        long menuId;
        ZelString label;
    };
    void buildMainMenu(const std::vector<MainEntry>& entries);
    void buildControlVariablesMenu();
    void buildNetMenu(std::int32_t netNumber, bool cciNet);
    void buildMuUnitView(long menuId, std::int32_t unit);
    // A menu and a menu stack 1000 + p per operator panel p; the last
    // panel's stack stays current.
    void buildPanelMenus();
    // The editor of a variable by its item's type; none for the types
    // without one.
    GuiControl* addVariableEditor(Menu* menu, const ControlVariable& variable, int x, int y, int align, bool report);
    // Sections of an I/O table, placed on the current page from row m_ioRow.
    template <class Item>
    void addIoSection(const ZelList<Item*>& items, const char* title, int extraHeight,
                      const std::function<void(int)>& headers, const std::function<void(Item*, int)>& row);
    void addIoPageHead();
    void nextIoPage();
    void addInputHeaders(int y);
    // The name, module, tag and channel type columns of an I/O row.
    void addIoRowTexts(const SimulatedItem& item, int y, const char* typeName);
    // An input row right of its values: the override and ripple boxes and
    // the row's texts.
    void addInputRowTail(const SimulatedInputItem& item, int y, const char* typeName);
    void addOutputHeaders(int y, bool& errorHeader);
    void addOutputRow(SimulatedOutputItem& item, int y, const char* typeName, bool& errorHeader);
    void addAnalogInputs(Net& net, const ZelString& group);
    void addDigitalInputs(Net& net, const ZelString& group);
    void addAnalogOutputs(Net& net, const ZelString& group);
    void addDigitalOutputs(Net& net, const ZelString& group);
    void addSerialPorts(Net& net, const ZelString& group);
    std::int32_t muItem(const char* name);

    UserMenuProvider* m_userMenus;
    ZelProcessBase* m_process = nullptr;
    MenuHandler* m_handler = nullptr;
    GuiControl* m_sharedDate = nullptr;
    GuiControl* m_sharedTime = nullptr;
    std::vector<std::unique_ptr<MenuTree>> m_trees;
    std::vector<std::unique_ptr<GuiControlLayout>> m_layouts;
    // The I/O table being built.
    Menu* m_ioPage = nullptr;
    ZelString m_ioGroup;
    long m_ioLastId = 0;
    int m_ioRow = 0;
    int m_ioHeaderY = 0;
};

#endif
