// The status bar: its cells with the configured units, event symbols in
// their order, replacement and removal, the unit filter, presses, and the
// symbols' drawing.
#include "Base/database/SystemConfigurationProvider.h"
#include "Base/database/SystemUnitLayout.h"
#include "Gui/GuiBitmaps.h"
#include "Gui/StatusBarView.h"
#include "HeadlessGui.h"
#include "TestControls.h"

namespace {

StatusEvent event(int id, int eventClass, int priority = 0)
{
    StatusEvent e;
    e.eventId = id;
    e.eventClass = eventClass;
    e.priority = priority;
    e.bitmapId = BMP_SYMB_MAIL;
    return e;
}

std::vector<int> ids(const StatusBarView& bar)
{
    std::vector<int> out;
    for (const EventStatusSymbol& s : bar.getEvents()) {
        out.push_back(s.getEvent().eventId * 10 + s.getUnit());
    }
    return out;
}

class StatusBarTest : public HeadlessGui {
protected:
    void SetUp() override
    {
        HeadlessGui::SetUp();
        layout.setBoom(0, 1);
        layout.setBoom(2, 1);  // booms 1 and 3: units 0 and 2
        SystemConfigurationProvider::instance()->setConfiguration(&layout);
        setAccessLevelSource(&level);
        bar.prepareOnce();
    }
    void TearDown() override
    {
        SystemConfigurationProvider::instance()->setConfiguration(nullptr);
        setAccessLevelSource(nullptr);
    }
    SystemUnitLayout layout;
    Level level;
    StatusBarView bar{1, nullptr, 5, 430, 634, 47};
};

TEST_F(StatusBarTest, CellsAfterTheUnitSymbols)
{
    EXPECT_EQ(bar.getColumns(), 14);
    EXPECT_EQ(bar.getTotalCells(), 14);
    EXPECT_EQ(bar.getHeight(), 46);
    bar.activate(false);
    bar.paint(false);
    EXPECT_EQ(bar.getFirstEventCell(), 2);
    // Unit symbols in colour 8 (green) in cells 0 and 1, empty cells in
    // colour 1 up to cell 13.
    EXPECT_EQ(pixel(5 + 20, 430 + 3), color(8));
    EXPECT_EQ(pixel(5 + 45 + 20, 430 + 3), color(8));
    EXPECT_EQ(pixel(5 + 2 * 45 + 20, 430 + 3), color(1));
    EXPECT_EQ(pixel(5 + 13 * 45 + 20, 430 + 3), color(1));
}

TEST_F(StatusBarTest, EventOrderReplacementAndRemoval)
{
    bar.updateEvent(event(1, 2), true, 0);
    bar.updateEvent(event(2, 2), true, 0);
    bar.updateEvent(event(3, 1), true, 0);  // class 1 goes to the front
    // A new event goes before the first of its class and group.
    EXPECT_EQ(ids(bar), (std::vector<int>{30, 20, 10}));
    StatusEvent changed = event(1, 2);
    changed.bitmapId = BMP_IO_MONITOR;
    bar.updateEvent(changed, true, 0);  // the same identity: replaced in place
    EXPECT_EQ(ids(bar), (std::vector<int>{30, 20, 10}));
    EXPECT_EQ(std::prev(bar.getEvents().end())->getEvent().bitmapId, BMP_IO_MONITOR);
    bar.updateEvent(event(2, 2), false, 0);
    EXPECT_EQ(ids(bar), (std::vector<int>{30, 10}));
    bar.updateEvent(event(4, 0), true, -2);  // every configured unit
    EXPECT_EQ(ids(bar), (std::vector<int>{30, 10, 42, 40}));
    bar.updateEvent(event(5, 0), true, 3);  // not configured: refused
    EXPECT_EQ(bar.getEvents().size(), 4u);
    bar.updateEvent(event(9, 2), false, 0);  // not there and not active: nothing
    EXPECT_EQ(bar.getEvents().size(), 4u);
}

TEST_F(StatusBarTest, FilterAllocationAndPresses)
{
    bar.activate(false);
    bar.updateEvent(event(1, 1), true, 0);
    bar.updateEvent(event(2, 1), true, 2);
    bar.paint(false);
    EXPECT_EQ(pixel(5 + 2 * 45 + 20, 430 + 3), color(6));  // unit 0's event, red
    bar.setUnitFilter(2);
    EXPECT_EQ(pixel(5 + 2 * 45 + 20, 430 + 3), color(6));  // unit 2's event
    bar.updateEvent(event(2, 1), false, 2);
    EXPECT_EQ(pixel(5 + 2 * 45 + 20, 430 + 3), color(1));  // only empty cells now
    bar.setUnitFilter(3);  // unknown unit: the filter stays
    bar.setUnitAllocated(0, true);
    bar.setUnitAllocated(1, true);  // unknown unit: ignored
    bar.mouseAction(5 + 10, 440, 0);  // a unit symbol does not react
    bar.mouseAction(5 + 10, 440, 1);
    bar.setSymbol(0, BMP_SYMB_MAIL, 6);  // no fixed symbols: refused
    bar.deactivate(false);
}

TEST_F(StatusBarTest, MoreEventsThanCells)
{
    for (int i = 0; i < 20; ++i) {
        bar.updateEvent(event(100 + i, 2, i + 2), true, 0);
    }
    bar.activate(false);
    bar.paint(false);
    EXPECT_EQ(bar.getEvents().size(), 20u);  // kept, but only 12 fit
    EXPECT_EQ(pixel(5 + 13 * 45 + 20, 430 + 3), color(8));
}

class StatusSymbolTest : public HeadlessGui {};

TEST_F(StatusSymbolTest, SwapExchangesTheColourRoles)
{
    setSymbolSize(40, 40);
    drawStatusSymbol(100, 100, 6, 0);
    EXPECT_EQ(color(6), gfxGetDrawContext()[120 * 640 + 120]);
    setStatusSymbolSwap(true);
    drawStatusSymbol(100, 100, 6, 0);
    EXPECT_EQ(color(2), gfxGetDrawContext()[120 * 640 + 120]);
    setStatusSymbolSwap(false);
    EXPECT_EQ(getSymbolWidth(), 43);
    EXPECT_EQ(getSymbolHeight(), 44);
    setStatusDrawingStyle(1);
    EXPECT_EQ(getSymbolWidth(), 40);
    setStatusDrawingStyle(0);
}

}  // namespace
