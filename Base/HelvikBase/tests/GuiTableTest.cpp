// The simulator's menu table built over nets, items, control variables and
// operator units made in the test: the main menu's entries and pages, the
// net menus, the I/O tables' sections, the control-variable page and the
// MU views with the elements they bind.
#include "HelvikBase/GuiTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "Gfx/Gfx.h"
#include "GfxTest/HeadlessLayer.h"
#include "Gui/BoolView.h"
#include "Gui/CheckBox.h"
#include "Gui/DoubleEdit.h"
#include "Gui/FrameView.h"
#include "Gui/LongEdit.h"
#include "Gui/MenuButton.h"
#include "Gui/MenuHandler.h"
#include "Gui/NumericView.h"
#include "Gui/StrOutEdit.h"
#include "Gui/StrOutView.h"
#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/ControlVariables.h"
#include "HelvikBase/CustomIO.h"
#include "HelvikBase/MuDatabaseItems.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SComItemTable.h"
#include "HelvikBase/SimConf.h"
#include "HelvikBase/SimulatedSComItem.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "TestDataBase.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/MuTypeTable.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

// The result is a copy of the characters, so it outlives the local buffer they were converted
// into.
std::string utf8(const ZelStringUC& text)
{
    ZelString out;
    text.toUtf8(out);
    return out.c_str();
}

// Gathers the controls of a menu in their stored order. The dynamic_cast also accepts derived
// classes, so asking for StrOutView finds the StrOutEdits too; callers that want the plain views
// must filter. A null menu gives an empty list, so a missing page shows up as a failed comparison
// and not as a crash.
template <class T>
std::vector<T*> controlsOf(Menu* menu)
{
    std::vector<T*> found;
    for (int i = 0; menu != nullptr && i < menu->getControlCount(); ++i) {
        if (T* control = dynamic_cast<T*>(menu->getControl(i))) {
            found.push_back(control);
        }
    }
    return found;
}

// The texts of a menu's StrOutViews as "text@x,y".
std::vector<std::string> textsOf(Menu* menu)
{
    std::vector<std::string> texts;
    for (StrOutView* view : controlsOf<StrOutView>(menu)) {
        // An edit field is also a StrOutView but shows a value; only the fixed texts of the page
        // are wanted here.
        if (dynamic_cast<StrOutEdit*>(view) == nullptr) {
            texts.push_back(utf8(view->getText()) + "@" + std::to_string(view->getX()) + "," +
                            std::to_string(view->getY()));
        }
    }
    return texts;
}

// Text and position must both match exactly: "A0@20,78" is not found when the row has moved by one
// pixel.
bool hasText(Menu* menu, const std::string& text)
{
    for (const std::string& t : textsOf(menu)) {
        if (t == text) {
            return true;
        }
    }
    return false;
}

// A position that can be compared and printed, so that an expectation can check both coordinates
// at once.
struct Place {
    int x;
    int y;
    bool operator==(const Place& o) const { return x == o.x && y == o.y; }
};
// Found by GoogleTest when an expectation fails; without it a Place would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const Place& p) { return out << "(" << p.x << ", " << p.y << ")"; }

// Keeps the order in which the menu holds its controls, so the expected lists depend on the order
// of creation as well as on the layout.
template <class T>
std::vector<Place> placesOf(Menu* menu)
{
    std::vector<Place> places;
    for (T* control : controlsOf<T>(menu)) {
        places.push_back({control->getX(), control->getY()});
    }
    return places;
}

// The channel is used twice: as the connector and, raised by 100, as the signal number. Channel 2
// gets signal 102, so items with different channels differ in both.
ItemDescriptor item(std::int32_t ioType, std::int32_t channel, const char* name, const char* group)
{
    ItemDescriptor d = helviktest::netZeroItem(ioType, channel, "B362", name, group);
    d.signalNumber = 100 + channel;
    return d;
}

// Each test fills the nets, items, variables and units first and then calls build(), after which
// it only looks at the finished menus. The registries reached through instance() are shared by the
// whole process, while the menu table and its handler belong to the single test.
class GuiTableTest : public ::testing::Test {
protected:
    GuiTableTest()
    {
        // The provider is given the address of a member of this fixture, which is why the
        // destructor has to take it back.
        ModuleInfoProvider::instance()->setModuleInfo(&moduleInfo.info);
        SimConf::instance()->setMachineType(BitMask128(0, 1));
        units.setUnits(UnitFamily::IoT2, -1, {0});
        units.setUnits(UnitFamily::DecT2, -1, {0});
        gfxtest::startHeadlessLayer("helvik_tests");
    }
    // Clears the provider before the members are destroyed; otherwise it would go on pointing at a
    // module info that no longer exists.
    ~GuiTableTest() override { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }

    // The slot decides the net's menu id and label: the id is 4000 + 100 * slot, so slot 0 is the
    // central net at 4000, slot 1 the first boom at 4100, slot 5 Cci at 4500 and slot 6 the first
    // display at 4600. The nets are handed over as raw pointers and not deleted here.
    static void makeNets(std::initializer_list<std::int32_t> slots)
    {
        for (std::int32_t slot : slots) {
            Nets::instance()->setNet(slot, new Net(static_cast<std::uint16_t>(slot)));
        }
    }

    // Call it once everything the menus shall show has been made. The database is started before
    // the handler is created, so the items' values can be found when controls bind to them. The
    // reference returned is valid as long as the fixture's handler is not replaced.
    MenuHandler& build()
    {
        helviktest::startDataBase();
        handler = std::make_unique<MenuHandler>(nullptr, &table, false, DataBaseIdent(-1, -1, -1));
        return *handler;
    }

    // The main menu's entries as "id label@y", page after page.
    std::vector<std::string> mainEntries(long id)
    {
        std::vector<std::string> entries;
        Menu* menu = handler->findMenu(id);
        std::vector<MenuButton*> buttons = controlsOf<MenuButton>(menu);
        // Button and label are separate controls, joined only by their row: the label is the text
        // at x 230 with the button's y. A button without one yields an empty label, which then
        // fails the caller's comparison.
        for (MenuButton* button : buttons) {
            std::string label;
            for (StrOutView* view : controlsOf<StrOutView>(menu)) {
                if (view->getX() == 230 && view->getY() == button->getY()) {
                    label = utf8(view->getText());
                }
            }
            // A side check on each button, as the returned strings carry only the y position.
            EXPECT_EQ(160, button->getX());
            entries.push_back(std::to_string(button->getMenuId()) + " " + label + "@" + std::to_string(button->getY()));
        }
        return entries;
    }

    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    helviktest::TestUnits units;
    helviktest::TestDisks disks;
    GuiTable table;
    // Declared after the table because members are destroyed in reverse order: the handler holds
    // the table's address and has to go first.
    std::unique_ptr<MenuHandler> handler;
};

TEST_F(GuiTableTest, MainMenuListsTheAreasAndNetMenusTheirGroups)
{
    units.setActiveBooms({0});
    units.setUnits(UnitFamily::Mu, -1, {0});
    makeNets({0, 1, 6});
    Nets& nets = *Nets::instance();
    // This group is registered first but gets no items, so it must neither appear in the net menu
    // nor use up an id: 4001 goes to the analog group behind it.
    nets.addModuleName(ZelString("Empty group"));
    nets.addModuleName(ZelString("D510 Analog input"));
    nets.addModuleName(ZelString("D520 Digital output"));
    // The output is added before the input although its group is registered later; the menu must
    // follow the order of the groups, not that of the items.
    nets.addDigitalOutput(item(17, 1, "PUMP_ON", "D520 Digital output"));
    nets.addAnalogInput(item(12, 2, "THRUST_OIL_TEMP", "D510 Analog input"));
    // Without these items the MU view would lack its keys and edit fields and report the items as
    // missing.
    createMuItems();
    MenuHandler& menus = build();

    // Entries are 50 pixels apart from y 60 on, so the seventh stands at 60 + 6 * 50 = 360. The
    // nets come first, then the fixed pages, then the operator units.
    EXPECT_EQ((std::vector<std::string>{"4000 Central Net@60", "4100 Boom no 1@110", "4600 Disp no 1@160",
                                        "2000 Control Variables@210", "38 Modules@260", "5000 Console@310",
                                        "6000 MU1@360"}),
              mainEntries(GuiTable::kMainMenu));
    EXPECT_TRUE(hasText(menus.findMenu(GuiTable::kMainMenu), "Quor IO-Simulator@630,20"));
    ASSERT_NE(nullptr, menus.currentMenu());
    EXPECT_EQ(GuiTable::kMainMenu, menus.currentMenu()->getId());
    // The targets of the main menu's entries, followed by the pages of the two groups that have
    // items.
    for (long id : {4000L, 4100L, 4600L, 2000L, 38L, 5000L, 6000L, 4001L, 4002L}) {
        EXPECT_TRUE(menus.hasMenu(id)) << id;
    }

    // Groups in the registry's order, a group without items of the net left out.
    Menu* central = menus.findMenu(4000);
    std::vector<MenuButton*> groups = controlsOf<MenuButton>(central);
    ASSERT_EQ(2u, groups.size());
    EXPECT_EQ(4001, groups[0]->getMenuId());
    // The group buttons run across the page before they run down: the second is in the same row,
    // 300 pixels to the right. Each label starts 40 pixels right of its button, at 80 and 380.
    EXPECT_EQ((Place{40, 68}), (Place{groups[0]->getX(), groups[0]->getY()}));
    EXPECT_EQ(4002, groups[1]->getMenuId());
    EXPECT_EQ((Place{340, 68}), (Place{groups[1]->getX(), groups[1]->getY()}));
    EXPECT_EQ((std::vector<std::string>{"Quor IO-Simulator@350,11", "D510 Analog input@80,68",
                                        "D520 Digital output@380,68"}),
              textsOf(central));
    EXPECT_TRUE(hasText(menus.findMenu(4001), "D510 Analog input@320,6"));

    // A net whose groups have no items: frame, date, time and title.
    Menu* boom = menus.findMenu(4100);
    EXPECT_EQ(4, boom->getControlCount());
    EXPECT_EQ((std::vector<Place>{{15, 50}}), placesOf<FrameView>(boom));
    // Compared by pointer: one control object is placed in both net menus. It therefore cannot
    // belong to a single menu, and deleting it along with one would leave the other with a
    // dangling pointer.
    EXPECT_EQ(boom->getControl(1), central->getControl(1));
}

TEST_F(GuiTableTest, MainMenuEntriesBeyondTheScreenContinueOnFurtherPages)
{
    units.setActiveBooms({0, 1, 2, 3});
    units.setUnits(UnitFamily::Mu, -1, {0});
    units.setUnits(UnitFamily::MuT2, -1, {0, 1});
    // Nine nets, three fixed pages and three operator units make 15 entries, more than the eight
    // rows between y 60 and y 410 can hold.
    makeNets({0, 1, 2, 3, 4, 5, 6, 7, 8});
    createMuItems();
    MenuHandler& menus = build();

    // When entries are left over, the last row is given to the More button, so this page has seven
    // entries and leads on to menu 9001.
    EXPECT_EQ((std::vector<std::string>{"4000 Central Net@60", "4100 Boom no 1@110", "4200 Boom no 2@160",
                                        "4300 Boom no 3@210", "4400 Boom no 4@260", "4500 Cci@310",
                                        "4600 Disp no 1@360", "9001 More@410"}),
              mainEntries(GuiTable::kMainMenu));
    // The remaining 15 - 7 = 8 entries fill the second page exactly. Its last row holds a real
    // entry, because nothing is left that would need another More.
    EXPECT_EQ((std::vector<std::string>{"4700 Disp no 2@60", "4800 Disp no 3@110", "2000 Control Variables@160",
                                        "38 Modules@210", "5000 Console@260", "6000 MU1@310", "6100 MU1@360",
                                        "6101 MU2@410"}),
              mainEntries(9001));
    // A full last page must not bring an empty one after it.
    EXPECT_FALSE(menus.hasMenu(9002));
    for (long id : {4500L, 4700L, 4800L, 6000L, 6100L, 6101L}) {
        EXPECT_TRUE(menus.hasMenu(id)) << id;
    }
}

TEST_F(GuiTableTest, IoTableStacksItsSectionsByRowCounter)
{
    makeNets({0});
    const char* group = "D510 Analog input";
    Nets& nets = *Nets::instance();
    nets.addModuleName(ZelString(group));
    // Three different channel types in one section: the sections are split by input or output and
    // analog or digital, while the type only decides the text at the end of the row.
    nets.addAnalogInput(item(12, 1, "A0", group));
    nets.addAnalogInput(item(23, 2, "A1", group));
    nets.addAnalogInput(item(13, 3, "A2", group));
    nets.addDigitalOutput(item(17, 4, "D0", group));
    nets.addDigitalOutput(item(17, 5, "D1", group));
    MenuHandler& menus = build();
    Menu* page = menus.findMenu(4001);
    ASSERT_NE(nullptr, page);

    // A frame is 30 + 25 * rows high: 105 for the three inputs, 80 for the two outputs. A section
    // moves what follows down by its rows and two more, here (3 + 2) * 25 = 125, which takes the
    // second frame from y 50 to 175 and its first row from 78 to 203.
    std::vector<FrameView*> frames = controlsOf<FrameView>(page);
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ((Place{15, 50}), (Place{frames[0]->getX(), frames[0]->getY()}));
    EXPECT_EQ(105, frames[0]->getHeight());
    EXPECT_EQ((Place{15, 175}), (Place{frames[1]->getX(), frames[1]->getY()}));
    EXPECT_EQ(80, frames[1]->getHeight());
    // Each row ends with the module, the I/O table's text of its channel,
    // the tag and the channel type.
    for (const char* text : {"Analog Inputs@21,39", "Sent@184,55", "Set val@250,55", "A0@20,78", "A1@20,103",
                             "A2@20,128", "D510@406,78", "X10@446,78", "X6@446,103", "X14@446,128", "B362@490,78",
                             "Io2AnalogIn12Bit@538,78", "Dec2LevAx@538,103", "Io2Encoder@538,128",
                             "Digital Outputs@21,164", "Received Value@184,180", "D0@20,203", "D1@20,228",
                             "X16@446,203", "X17@446,228", "IoT2DigOut@538,203", "B362@490,228"}) {
        EXPECT_TRUE(hasText(page, text)) << text;
    }
    // IoT2 outputs carry their diagnostic bit: one header, a box per row.
    EXPECT_TRUE(hasText(page, "Error Status@336,180"));

    // Set values edit the inputs' operator values, the check boxes their switches.
    Net* net = nullptr;
    ASSERT_TRUE(nets.getNet(0, net));
    SimulatedAinItem* a1 = nullptr;
    ZelList<SimulatedAinItem*> inputs;
    // The input is looked up by its signal name, so that the binding can be compared with the item
    // itself and not with a fixed id.
    net->getInputs().getAnalogInputsOfModule(ZelString(group), inputs);
    for (SimulatedAinItem* input : inputs) {
        if (input->getSignalName() == ZelString("A1")) {
            a1 = input;
        }
    }
    ASSERT_NE(nullptr, a1);
    // The edit field must be in A1's row (y 103) and in the column of the set values (x 250) and
    // bind A1's override value. Checking the ident alone would miss a field drawn in the wrong
    // row.
    bool setBound = false;
    for (LongEdit* edit : controlsOf<LongEdit>(page)) {
        setBound |= edit->getY() == 103 && edit->getX() == 250 &&
                    edit->getValueIdent().id == a1->getOverrideValueIdent().id;
    }
    EXPECT_TRUE(setBound);
    // Two boxes for each of the three inputs, at x 326 and 374, and one for each of the two
    // outputs, at x 326: eight in all, row by row.
    std::vector<Place> boxes = placesOf<CheckBox>(page);
    EXPECT_EQ((std::vector<Place>{{326, 78}, {374, 78}, {326, 103}, {374, 103}, {326, 128}, {374, 128}, {326, 203},
                                  {326, 228}}),
              boxes);
}

TEST_F(GuiTableTest, ALongSectionContinuesOnAFollowingPage)
{
    makeNets({0});
    Nets& nets = *Nets::instance();
    nets.addModuleName(ZelString("Long group"));
    nets.addModuleName(ZelString("Next group"));
    // Twenty inputs against the 15 rows a page holds: 15 stay on the first page and five move on
    // to the next.
    for (int channel = 1; channel <= 20; ++channel) {
        nets.addAnalogInput(item(12, channel, ("A" + std::to_string(channel)).c_str(), "Long group"));
    }
    nets.addDigitalOutput(item(17, 30, "D0", "Long group"));
    nets.addDigitalOutput(item(17, 31, "D1", "Next group"));
    MenuHandler& menus = build();

    Menu* first = menus.findMenu(4001);
    ASSERT_NE(nullptr, first);
    // The frame has the height of a full page, 30 + 25 * 15 = 405, and the last row stands at 78 +
    // 14 * 25 = 428.
    EXPECT_EQ(105 + 25 * 12, controlsOf<FrameView>(first)[0]->getHeight());
    EXPECT_TRUE(hasText(first, "A15@20,428"));
    std::vector<MenuButton*> more = controlsOf<MenuButton>(first);
    ASSERT_EQ(1u, more.size());
    // The page has one button, the way to its continuation, which takes the very next id.
    EXPECT_EQ(4002, more[0]->getMenuId());
    EXPECT_EQ((Place{540, 445}), (Place{more[0]->getX(), more[0]->getY()}));

    Menu* second = menus.findMenu(4002);
    ASSERT_NE(nullptr, second);
    // The continuation repeats the title of the group and of the section, and its rows start again
    // at y 78. The five inputs end at 178; the outputs follow with their title at 39 + (5 + 2) *
    // 25 = 214, so a new section may share a page with the rest of a long one.
    EXPECT_TRUE(hasText(second, "Long group@320,6"));
    EXPECT_TRUE(hasText(second, "Analog Inputs@21,39"));
    EXPECT_TRUE(hasText(second, "A16@20,78"));
    EXPECT_TRUE(hasText(second, "A20@20,178"));
    EXPECT_TRUE(hasText(second, "Digital Outputs@21,214"));
    EXPECT_TRUE(hasText(second, "D0@20,253"));
    EXPECT_EQ(155, controlsOf<FrameView>(second)[0]->getHeight());

    // The next group of the net takes the id after the continuation.
    std::vector<MenuButton*> groups = controlsOf<MenuButton>(menus.findMenu(4000));
    ASSERT_EQ(2u, groups.size());
    // Ids are handed out page by page, not group by group: 4002 went to the continuation, so a
    // fixed "4000 plus number of the group" would open the wrong page.
    EXPECT_EQ(4003, groups[1]->getMenuId());
    EXPECT_TRUE(hasText(menus.findMenu(4003), "D1@20,78"));
}

TEST_F(GuiTableTest, CustomIoPagesHoldThirtyTwoVariablesEach)
{
    makeNets({0});
    // Creating a CustomIO is enough to get it into the menu of its net: the Sensor object below is
    // not even kept in a variable. Neither is deleted here.
    auto* engine = new CustomIO(0, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Engine", "ECM");
    // The variables keep their names' pointers.
    static std::deque<std::string> names;
    // A deque leaves its strings in place when it grows at the end. A vector would move them when
    // it reallocates, and with short strings the characters move too, leaving earlier variables
    // with dangling names. Being static, the names also outlive the test.
    for (int i = 0; i < 33; ++i) {
        names.push_back("var" + std::to_string(100 + i));
        engine->addControlVariable(new ControlLong(names.back().c_str(), 0, 1, 99), 1);
    }
    new CustomIO(0, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Sensor", "B1");
    MenuHandler& menus = build();

    std::vector<MenuButton*> entries = controlsOf<MenuButton>(menus.findMenu(4000));
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(3000, entries[0]->getMenuId());
    // Engine takes 3000 and its sub menu 3001, so Sensor's page comes only at 3002.
    EXPECT_EQ(3002, entries[1]->getMenuId());
    EXPECT_EQ((Place{340, 68}), (Place{entries[1]->getX(), entries[1]->getY()}));

    Menu* first = menus.findMenu(3000);
    ASSERT_NE(nullptr, first);
    // Variables fill the two columns row by row: var100 at x 35, var101 beside it at x 355. The
    // 32nd, var131, is in the right column of row 16, at y 69 + 15 * 25 = 444.
    for (const char* text : {"Custom IO@320,6", "Engine@21,39", "var100@35,69", "var101@355,69", "var131@355,444"}) {
        EXPECT_TRUE(hasText(first, text)) << text;
    }
    // The height follows the rows, not the variables: 20 + 25 * 16 = 420 for 32 variables in two
    // columns, and 20 + 25 = 45 for the single row of the sub menu.
    EXPECT_EQ(420, controlsOf<FrameView>(first)[0]->getHeight());
    EXPECT_EQ(32u, controlsOf<LongEdit>(first).size());
    std::vector<MenuButton*> sub = controlsOf<MenuButton>(first);
    ASSERT_EQ(1u, sub.size());
    EXPECT_EQ(3001, sub[0]->getMenuId());

    Menu* second = menus.findMenu(3001);
    ASSERT_NE(nullptr, second);
    EXPECT_TRUE(hasText(second, "Custom IO Sub menu 1@320,6"));
    EXPECT_TRUE(hasText(second, "var132@35,69"));
    EXPECT_EQ(45, controlsOf<FrameView>(second)[0]->getHeight());
    EXPECT_TRUE(hasText(menus.findMenu(3002), "Sensor@21,39"));
}

TEST_F(GuiTableTest, DigitalInputsAndSerialPortsOfAGroup)
{
    makeNets({0});
    const char* group = "D541 Serial";
    Nets& nets = *Nets::instance();
    nets.addModuleName(ZelString(group));
    nets.addDigitalInput(item(16, 6, "DI0", group));
    nets.addDigitalInput(item(16, 7, "DI1", group));
    Net* net = nullptr;
    ASSERT_TRUE(nets.getNet(0, net));
    std::vector<SimulatedSComItem*> serial;
    // The serial items go straight into the net's own list, unlike the inputs above, which the
    // registry sorts into their net; so the net has to be fetched first.
    for (std::int32_t channel : {4, 5}) {
        ItemDescriptor d = item(VoDecT2SComType, channel, channel == 4 ? "RS0" : "RS1", group);
        d.unit = 1;
        serial.push_back(new SimulatedSComItem(d));
        net->getSComItems().add(serial.back());
    }
    MenuHandler& menus = build();
    Menu* page = menus.findMenu(4001);
    ASSERT_NE(nullptr, page);

    // The serial section starts (2 + 2) * 25 = 100 pixels below the digital inputs' section. A
    // port takes three rows: its name at y 160, the received bytes at 185 and the sent ones at
    // 210. The next port therefore begins at 160 + 75 = 235.
    for (const char* text : {"Digital Inputs@21,39", "Sent@184,55", "Set val@250,55", "DI0@20,78", "DI1@20,103",
                             "IoT2DigitalIn@538,78", "Serial ports@21,139", "RS0@20,160", "D541 Serial@120,160", "X16@220,160",
                             "VoDecT2SComType@420,160", "RS232 Received Value@20,185", "RS232 Sent Value@20,210",
                             "RS1@20,235"}) {
        EXPECT_TRUE(hasText(page, text)) << text;
    }
    std::vector<FrameView*> frames = controlsOf<FrameView>(page);
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ((Place{15, 150}), (Place{frames[1]->getX(), frames[1]->getY()}));
    EXPECT_EQ(105, frames[1]->getHeight());
    // A digital input has two check boxes like an analog one, and in addition one BoolEdit for its
    // set value.
    EXPECT_EQ((std::vector<Place>{{326, 78}, {374, 78}, {326, 103}, {374, 103}}), placesOf<CheckBox>(page));
    ASSERT_EQ(2u, controlsOf<BoolEdit>(page).size());

    // Eight bytes of the received and of the sent item per serial item.
    std::vector<LongView*> bytes = controlsOf<LongView>(page);
    // Two ports with two items of eight views each give 32. Views 0 to 7 belong to what the first
    // port received, 8 to 15 to what it sent, and 16 is the first of the second port.
    ASSERT_EQ(32u, bytes.size());
    EXPECT_EQ(serial[0]->getReceiveIdent().id, bytes[0]->getValueIdent().id);
    EXPECT_EQ(7, bytes[7]->getValueIdent().index);
    EXPECT_EQ((Place{430, 185}), (Place{bytes[7]->getX(), bytes[7]->getY()}));
    EXPECT_EQ(serial[0]->getSendIdent().id, bytes[8]->getValueIdent().id);
    EXPECT_EQ(serial[1]->getReceiveIdent().id, bytes[16]->getValueIdent().id);
}

// A type number has a meaning only within its section: 4 is a known digital input but unknown
// among the analog ones. A number without a name gives "Unknown" and not a null pointer, so the
// result can be shown as it is.
TEST_F(GuiTableTest, ChannelTypeNamesBySection)
{
    EXPECT_STREQ("ReResolver", GuiTable::analogInputTypeName(0));
    EXPECT_STREQ("MmiIoVAIn", GuiTable::analogInputTypeName(60));
    EXPECT_STREQ("Unknown", GuiTable::analogInputTypeName(4));
    EXPECT_STREQ("Dec2DigitalIn", GuiTable::digitalInputTypeName(4));
    EXPECT_STREQ("MmiIoDigIn", GuiTable::digitalInputTypeName(57));
    EXPECT_STREQ("DecT2Freq", GuiTable::analogOutputTypeName(9));
    EXPECT_STREQ("MmiIoCPwm", GuiTable::analogOutputTypeName(62));
    EXPECT_STREQ("Unknown", GuiTable::analogOutputTypeName(6));
    EXPECT_STREQ("DecT3AnalogOut", GuiTable::digitalOutputTypeName(39));
    EXPECT_STREQ("VoDecT2SComType", GuiTable::serialTypeName(24));
    EXPECT_STREQ("Unknown", GuiTable::serialTypeName(25));
}

TEST_F(GuiTableTest, ControlVariablesGetEditorsOfTheirKinds)
{
    makeNets({0});
    // Static, because the registry is handed their addresses and is not emptied here when the test
    // ends.
    static ControlLong speed("b_speed", -10, 0, 12345);
    static ControlDouble gain("a_gain", 0.0, 1.5, 3.0);
    static ControlBool enabled("c_enabled", 1.0);
    // Added in the order b, a, c but expected in the order a, b, c: the page sorts the variables
    // by name, which gives a_gain the first row at y 78, b_speed 103 and c_enabled 128.
    ControlVariables::instance()->addVariable(&speed);
    ControlVariables::instance()->addVariable(&gain);
    ControlVariables::instance()->addVariable(&enabled);
    MenuHandler& menus = build();
    Menu* page = menus.findMenu(GuiTable::kControlVariablesMenu);
    ASSERT_NE(nullptr, page);
    for (const char* text : {"Control Variables@320,6", "a_gain@20,78", "b_speed@20,103", "c_enabled@20,128"}) {
        EXPECT_TRUE(hasText(page, text)) << text;
    }
    // The kind of the variable picks the editor. One of each is expected, and the ids show that
    // each is bound to its own variable.
    std::vector<DoubleEdit*> doubles = controlsOf<DoubleEdit>(page);
    ASSERT_EQ(1u, doubles.size());
    EXPECT_EQ((Place{305, 78}), (Place{doubles[0]->getX(), doubles[0]->getY()}));
    EXPECT_EQ(gain.getId(), doubles[0]->getValueIdent().id);
    EXPECT_EQ(7, doubles[0]->getDigits());
    EXPECT_EQ(2, doubles[0]->getDecimals());
    std::vector<LongEdit*> longs = controlsOf<LongEdit>(page);
    ASSERT_EQ(1u, longs.size());
    EXPECT_EQ(speed.getId(), longs[0]->getValueIdent().id);
    EXPECT_EQ(103, longs[0]->getY());
    std::vector<BoolEdit*> bools = controlsOf<BoolEdit>(page);
    ASSERT_EQ(1u, bools.size());
    EXPECT_EQ(128, bools[0]->getY());
}

TEST_F(GuiTableTest, MuViewsBindTheElementsOfTheirUnit)
{
    makeNets({0});
    // Units count from 0 while their names count from 1: unit 1 is labelled MU2, its texts are
    // MU2_TEXT1 and MU2_TEXT2, and its views have the ids 6001 and 6101.
    units.setUnits(UnitFamily::Mu, -1, {1});
    units.setUnits(UnitFamily::MuT2, -1, {1});
    createMuItems();
    // The type entered for the unit has to be set before the handler is built.
    MuTypeTable::instance().set(1, VoMuType, 0, false);
    MenuHandler& menus = build();
    std::int32_t text1 = -1;
    std::int32_t text2 = -1;
    ASSERT_TRUE(DataBaseTable::instance()->findId(ZelString("MU2_TEXT1"), text1));
    ASSERT_TRUE(DataBaseTable::instance()->findId(ZelString("MU2_TEXT2"), text2));
    // The unit's two text lines, at their rows in each view.
    auto textLines = [&](Menu* view) {
        std::vector<std::tuple<std::int32_t, int, int>> lines;
        for (StrOutEdit* edit : controlsOf<StrOutEdit>(view)) {
            lines.emplace_back(edit->getValueIdent().id, edit->getX(), edit->getY());
        }
        return lines;
    };

    Menu* basic = menus.findMenu(6001);
    ASSERT_NE(nullptr, basic);
    EXPECT_TRUE(hasText(basic, "MU2@320,6"));
    std::vector<CheckBox*> keys = controlsOf<CheckBox>(basic);
    ASSERT_EQ(23u, keys.size());
    // The indices are those of unit 1, whose elements lie behind unit 0's in the shared items: the
    // first key is 52, the first LED 25 and the first edit field 8. A view that forgot the unit
    // would bind the elements of the other one, which a test with unit 0 could not show.
    EXPECT_EQ(52, keys[0]->getValueIdent().index);
    EXPECT_EQ((Place{20, 220}), (Place{keys[0]->getX(), keys[0]->getY()}));
    std::vector<BoolView*> leds = controlsOf<BoolView>(basic);
    ASSERT_EQ(22u, leds.size());
    EXPECT_EQ(25, leds[0]->getValueIdent().index);
    EXPECT_EQ(8, controlsOf<LongEdit>(basic)[0]->getValueIdent().index);
    EXPECT_EQ((std::vector<std::tuple<std::int32_t, int, int>>{{text1, 110, 400}, {text2, 110, 450}}),
              textLines(basic));

    // The same unit gets another type, and a second table and handler are made for it, since the
    // first ones were built with the old type. The handler is declared after its table and so is
    // destroyed before it.
    MuTypeTable::instance().set(1, VoMu3Type, 0, false);
    GuiTable extendedTable;
    MenuHandler extendedMenus(nullptr, &extendedTable, false, DataBaseIdent(-1, -1, -1));
    Menu* extended = extendedMenus.findMenu(6101);
    ASSERT_NE(nullptr, extended);
    std::vector<CheckBox*> boxes = controlsOf<CheckBox>(extended);
    // 35 keys come first, followed by eight boxes of another item. That is why the index falls
    // back from 35 and up to 32 at boxes[35].
    ASSERT_EQ(35u + 8u, boxes.size());
    EXPECT_EQ(35, boxes[0]->getValueIdent().index);
    // Box 26 is back at x 20, so the 27th key opens a new row; the 27th LED does the same below.
    EXPECT_EQ((Place{20, 270}), (Place{boxes[26]->getX(), boxes[26]->getY()}));
    EXPECT_EQ(32, boxes[35]->getValueIdent().index);
    std::vector<BoolView*> extendedLeds = controlsOf<BoolView>(extended);
    ASSERT_EQ(39u, extendedLeds.size());
    EXPECT_EQ(39, extendedLeds[0]->getValueIdent().index);
    EXPECT_EQ((Place{20, 400}), (Place{extendedLeds[26]->getX(), extendedLeds[26]->getY()}));
    std::vector<LongEdit*> edits = controlsOf<LongEdit>(extended);
    EXPECT_EQ(6, edits[0]->getValueIdent().index);
    EXPECT_EQ(1, edits[6]->getValueIdent().index);  // MU_STATUS_BITS of unit 1
    EXPECT_EQ((std::vector<std::tuple<std::int32_t, int, int>>{{text1, 490, 420}, {text2, 490, 450}}),
              textLines(extended));
}

TEST_F(GuiTableTest, AnMuViewLeavesOutControlsOfMissingItems)
{
    makeNets({0});
    units.setUnits(UnitFamily::Mu, -1, {0});
    // Has to exist before the menus are built, in order to catch the checks that fail while they
    // are.
    helviktest::Checks checks;
    // The unit is set up but createMuItems() was not called. The view must still open; a control
    // whose item is missing is left out rather than bound to an invalid id, and the failed check
    // names the item.
    MenuHandler& menus = build();
    Menu* view = menus.findMenu(6000);
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(controlsOf<LongEdit>(view).empty());
    EXPECT_TRUE(controlsOf<CheckBox>(view).empty());
    EXPECT_TRUE(checks.contains("GuiTableMu.cpp(No item MU_KEYS)@"));
}

// Writes the English string table of the program's application disk (the
// working folder) with the texts of the two states of digital values; the
// table is read when the first control needs it.
void writeStateTexts()
{
    // Starts with the byte order mark; the numbers -10 and -11 are the ids of the two state texts.
    const std::u16string text = u"\uFEFF-10 = \"On\"\r\n-11 = \"Off\"\r\n";
    // Binary mode matters: in text mode Windows would put an extra 0D byte before each 0A, and all
    // later two-byte characters would be shifted by one byte.
    std::FILE* file = std::fopen("ENG_TBL.TXT", "wb");
    // A failed ASSERT leaves only this function, not the test that called it, and it compiles only
    // because the function returns void.
    ASSERT_NE(nullptr, file);
    for (char16_t c : text) {
        // Low byte first, whatever the byte order of the machine: the mark U+FEFF becomes FF FE
        // and "-" becomes 2D 00.
        const unsigned char bytes[2] = {static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>(c >> 8)};
        std::fwrite(bytes, 1, 2, file);
    }
    std::fclose(file);
}

// Every page as the window draws it, read from the drawing layer's record
// of the texts it drew: no text overlaps another and none leaves the
// screen; digital values read as the string table's texts of their states,
// never as its missing-text marker.
// A variable added with its unit shows it right of its editor; one
// without shows none.
TEST_F(GuiTableTest, ACustomIoVariableShowsItsUnitBesideItsValue)
{
    makeNets({0});
    auto* sensor = new CustomIO(0, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Len", "B307");
    // A wide editor, as the length sensor's range gives it.
    sensor->addControlVariable(new ControlDouble("Length", -100000, 0, 100000), 1, "cm");
    sensor->addControlVariable(new ControlDouble("Plain", -100000, 0, 100000), 1);
    MenuHandler& menus = build();

    Menu* page = menus.findMenu(3000);
    ASSERT_NE(nullptr, page);
    const std::vector<DoubleEdit*> editors = controlsOf<DoubleEdit>(page);
    ASSERT_EQ(2u, editors.size());
    // The unit stands 6 pixels behind the editor's right edge, the editor starting at x 200. Its
    // width is read from the control, so the expectation follows the size of the editor.
    const std::string unitAt = "cm@" + std::to_string(200 + editors[0]->getWidth() + 6) + ",69";
    EXPECT_TRUE(hasText(page, unitAt)) << unitAt;
    const std::vector<std::string> texts = textsOf(page);
    // Exactly one text starts with "cm@", so the variable added without a unit has not been given
    // one, wherever it might stand.
    EXPECT_EQ(1, std::count_if(texts.begin(), texts.end(), [](const std::string& text) {
                  return text.compare(0, 3, "cm@") == 0;
              }));
    // Drawn whole, not cut to fit.
    menus.showMenu(3000);
    // Recording is switched on only around one paint, and invalidate() makes the page draw itself
    // completely. The texts are taken before recording is switched off again.
    gfxRecordTexts(true);
    menus.currentMenu()->invalidate();
    menus.currentMenu()->paint();
    const std::vector<GfxDrawnText> drawn = gfxTakeDrawnTexts();
    gfxRecordTexts(false);
    // A unit cut to fit its area would be recorded as a shorter text and not be counted.
    EXPECT_EQ(1, std::count_if(drawn.begin(), drawn.end(), [](const GfxDrawnText& t) { return t.text == "cm"; }));
}

TEST_F(GuiTableTest, EveryPageKeepsItsTextsApartAndOnTheScreen)
{
    // Must come first: the table is read once a control asks for a text, and a file written later
    // would come too late.
    writeStateTexts();
    makeNets({0});
    Nets& nets = *Nets::instance();
    const char* inputs = "D104 Digital input";
    const char* outputs = "DERRICK outputs of D102";
    const char* analog = "D510 Analog input";
    for (const char* group : {inputs, outputs, analog}) {
        nets.addModuleName(ZelString(group));
    }
    // Three long names that differ only near their ends, which is where a name cut to fit its
    // column would lose the difference, and one short name that fits.
    const char* names[] = {"WORKTABLE_WRENCH_UPPER_FRONT_OPENED", "WORKTABLE_WRENCH_UPPER_FRONT_CLOSED",
                           "WORKTABLE_WRENCH_UPPER_REAR_OPENED", "AIR"};
    // Runs on over all kinds of items: each name uses four numbers, the first 1 to 4 and the last
    // 13 to 16, so no two items share a channel.
    int channel = 1;
    for (const char* name : names) {
        ItemDescriptor d = item(16, channel++, name, inputs);
        d.tag = "B176:2";
        nets.addDigitalInput(d);
        // Digital and analog outputs go into the same group, so that its page has two sections
        // below each other.
        nets.addDigitalOutput(item(17, channel++, name, outputs));
        nets.addAnalogInput(item(12, channel++, name, analog));
        nets.addAnalogOutput(item(20, channel++, name, outputs));
    }
    static ControlBool enabled("DERRICK_TILT_SUPPORT_BYPASS_PRESSURE_RELIEF", 1.0);
    static ControlDouble gain("WORKTABLE_WRENCH_GAIN_OF_THE_LOWER_REAR", 0.0, 1.5, 3000.0);
    ControlVariables::instance()->addVariable(&enabled);
    ControlVariables::instance()->addVariable(&gain);
    MenuHandler& menus = build();

    // Gathered over all pages and counted after the loop: 4 inputs with 2 values each, 4 outputs
    // and 1 control variable make 13.
    std::vector<std::string> stateTexts;
    for (long id : {GuiTable::kMainMenu, 4000L, 4001L, 4002L, 4003L, GuiTable::kControlVariablesMenu}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(menus.hasMenu(id));
        // Only the current menu is painted, so each page has to be shown before its texts can be
        // recorded.
        menus.showMenu(id);
        Menu* menu = menus.currentMenu();
        ASSERT_NE(nullptr, menu);
        gfxRecordTexts(true);
        menu->invalidate();
        menu->paint();
        const std::vector<GfxDrawnText> texts = gfxTakeDrawnTexts();
        gfxRecordTexts(false);
        EXPECT_FALSE(texts.empty());
        // Every control paints its own area (a view erases it before it
        // draws): no two areas of a page's controls overlap but the frames
        // around them.
        std::vector<GuiControl*> controls;
        for (int i = 0; i < menu->getControlCount(); ++i) {
            GuiControl* c = menu->getControl(i);
            // Frames enclose other controls and would overlap them by design.
            if (dynamic_cast<FrameView*>(c) == nullptr) {
                controls.push_back(c);
            }
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const GuiControl& a = *controls[i];
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const GuiControl& b = *controls[j];
                // Two areas are apart if one ends at or before the start of the other in at least
                // one direction. Touching is allowed: an area from 20 with width 100 and one
                // starting at 120 do not overlap.
                const bool apart = a.getLeft() + a.getWidth() <= b.getLeft() ||
                                   b.getLeft() + b.getWidth() <= a.getLeft() || a.getY() + a.getHeight() <= b.getY() ||
                                   b.getY() + b.getHeight() <= a.getY();
                EXPECT_TRUE(apart) << typeid(a).name() << " at " << a.getLeft() << ", " << a.getY() << " size "
                                   << a.getWidth() << " x " << a.getHeight() << " and " << typeid(b).name()
                                   << " at " << b.getLeft() << ", " << b.getY() << " size " << b.getWidth() << " x "
                                   << b.getHeight();
            }
        }
        // A text drawn again (a value updated) replaces itself.
        std::vector<GfxDrawnText> shown;
        // Removes an earlier text at the same position before adding the new one. The last text
        // drawn there remains, and a value drawn twice is neither reported as overlapping itself
        // nor counted twice.
        for (const GfxDrawnText& t : texts) {
            shown.erase(std::remove_if(shown.begin(), shown.end(),
                                       [&](const GfxDrawnText& o) { return o.x == t.x && o.y == t.y; }),
                        shown.end());
            shown.push_back(t);
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const GfxDrawnText& a = shown[i];
            EXPECT_NE("UNDEFINED", a.text) << "at " << a.x << ", " << a.y;
            if (a.text == "On" || a.text == "Off") {
                stateTexts.push_back(a.text);
            }
            // Right and bottom edges may reach 640 and 480 but not pass them: a text at x 600 may
            // be 40 wide, not 41.
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= 640 && a.y + a.height <= 480)
                << "\"" << a.text << "\" at " << a.x << ", " << a.y << " width " << a.width;
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const GfxDrawnText& b = shown[j];
                const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                                   b.y + b.height <= a.y;
                EXPECT_TRUE(apart) << "\"" << a.text << "\" at " << a.x << ", " << a.y << " width " << a.width
                                   << " and \"" << b.text << "\" at " << b.x << ", " << b.y << " width "
                                   << b.width;
            }
        }
    }
    // Four digital inputs (sent and set values), four outputs and the
    // control variable.
    EXPECT_EQ(13u, stateTexts.size());
    // Names that differ only in their ends stay apart.
    menus.showMenu(4001);
    gfxRecordTexts(true);
    menus.currentMenu()->invalidate();
    menus.currentMenu()->paint();
    std::vector<std::string> drawnNames;
    for (const GfxDrawnText& t : gfxTakeDrawnTexts()) {
        // The names stand at x 20 from the first row, y 78, downwards; this leaves out the titles
        // and column headers above.
        if (t.x == 20 && t.y >= 78) {
            drawnNames.push_back(t.text);
        }
    }
    gfxRecordTexts(false);
    ASSERT_EQ(4u, drawnNames.size());
    // std::unique compares neighbours only, so equal names have to be brought together first. If
    // it returns the end, no two were equal: the long names were not cut down to the same text.
    std::sort(drawnNames.begin(), drawnNames.end());
    EXPECT_EQ(drawnNames.end(), std::unique(drawnNames.begin(), drawnNames.end()));
    // "AIR" sorts before the names starting with W, so it must be in front, and drawn in full.
    EXPECT_EQ("AIR", drawnNames.front());
}

} // namespace
