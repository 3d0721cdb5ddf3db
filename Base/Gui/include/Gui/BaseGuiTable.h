// BaseGuiTable: the display's system menu tree, built by the menu handler
// of a GUI process created with its system-menus flag, before the
// application's table, so that its menu numbers win:
//
//     -3 login, -20 access administration, -19 -42 -43 -44 -21 -22 -45 -23
//     code changes; -4 message box, -5 -40 -41 question boxes; -6 -7 -16
//     -17 -18 -14 -27 -28 progress screens, -26 notice, -15 disk format;
//     -29 -30 screen keyboards; -31 information, -35 -36 numeric entry; -8
//     service; -10001 system page; -33 -10005 -10007 -10006 network
//     settings; module status pages: each I/O module status view's page
//     (its kPageId), -32 MU (SafeMu when this node's MU type is 2), -12
//     control node.
//
// The access codes of levels OP to DEV are a setting of the display, read
// when the tree is built from "ACCESSCODES.TXT" on the application disk:
// one code per line (blank lines skipped); without the file the delivered
// list. Every code-entry control hands the list to the access-level
// handler, which refuses a list of another length than nine (its report).
// A code with characters other than the digits 1 to 4 cannot be typed with
// the arrow keys and is reported as a failed check. The tree also makes the
// access-level handler the toolkit's source of the current level.
#ifndef GUI_BASEGUITABLE_H
#define GUI_BASEGUITABLE_H

#include <memory>
#include <utility>
#include <vector>

#include "Gui/GuiTableStore.h"
#include "Gui/IGuiTable.h"
#include "Gui/Menu.h"
#include "Gui/VoBaseStatusView.h"
#include "ZelBasic/ZelString.h"

class GuiControl;

class BaseGuiTable : public IGuiTable, private GuiTableStore {
public:
    static const char* const kAccessCodeFile;

    BaseGuiTable();
    ~BaseGuiTable() override;

    void build(ZelProcessBase* process, MenuHandler* handler) override;

    // The delivered codes, and the codes of the display's setting.
    static std::vector<ZelString> deliveredAccessCodes();
    static std::vector<ZelString> readAccessCodes();

private:
    template <class T = Menu, class... Args>
    T* addMenu(long id, bool popup, const DataBaseIdent& escapeItem, bool modal, Args&&... args);

    void buildLogin(const std::vector<ZelString>& codes);
    void buildDialogs();
    void buildProgressScreens();
    void buildKeyboardsAndPopups();
    // A modal entry popup of one value view: the value of valueItem with
    // decimals, bound to the item whose id -100136 holds, over the popup's
    // bitmap and text.
    template <class View>
    void addEntryPopup(long id, int valueItem, int decimals);
    void buildServiceMenu();
    void buildSystemPage();
    void buildNetworkMenus();
    void buildWlanModeMenu(int target);
    void buildStatusPages();
    static constexpr int kNoLabel = 0;
    // A status page of one view class: the header (row 0) and a labelled
    // view per (row, label text id), a view alone for kNoLabel. The views of the large classes take
    // a header flag, set on the header (HeaderFlag true). The MU page puts
    // its rows further right on a small screen.
    template <class View, bool... HeaderFlag>
    void buildStatusPage(long id, const std::vector<std::pair<int, int>>& rows, bool muPage = false);
    // The status page of an I/O module type (StatusPageOf<code>) when
    // its place is the one given: its view's kPageId and kPageRows; none
    // for a view void (a type without a page, StatusPageOf.h).
    template <class Page>
    void buildModuleStatusPage(int place);
    // The pages of the node's own MU and application.
    void buildNodeStatusPages();

    ZelProcessBase* m_process = nullptr;
    bool m_levelsInstalled = false;
    MenuHandler* m_handler = nullptr;
    std::vector<std::unique_ptr<StatusPage>> m_statusPages;
};

#endif
