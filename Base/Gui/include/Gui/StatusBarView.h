// StatusBarView: the one row of status symbols along the bottom of the GUI
// area, shared by every menu built with the status-bar flag. From the left:
// one symbol per configured boom unit (BMP_SYMB_BOOM_NOT_ALLOC in colour 8,
// BMP_SYMB_BOOM_ALLOC while allocated), or the fixed symbols when there are
// any; then the active events of the unit shown, class 1 first; then empty
// cells. Cells are 45 x 46 (40 x 40 symbols in their raised box plus the
// gaps). Pressing an event symbol asks for its information popup.
#ifndef GUI_STATUSBARVIEW_H
#define GUI_STATUSBARVIEW_H

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Gui/GuiControl.h"
#include "Gui/StatusSymbols.h"

class StatusBarView : public GuiControl {
public:
    StatusBarView(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height);
    ~StatusBarView() override;

    void setUnitAllocated(int unit, bool allocated);
    void setUnitFilter(int unit);
    // unit -2: every configured unit.
    void updateEvent(const StatusEvent& event, bool active, int unit);
    void setSymbol(int index, int bitmapId, int color);

    void onMouseDown(int x, int y) override;
    void onMouseUp(int x, int y) override;
    void prepare() override;
    bool onActivate() override;
    bool onDeactivate() override;
    void draw() override;

    int getColumns() const { return m_columns; }
    int getTotalCells() const { return m_totalCells; }
    int getFirstEventCell() const { return m_firstEventCell; }
    const std::list<EventStatusSymbol>& getEvents() const { return m_events; }

private:
    int cellX(int cell) const { return m_x + (cell % m_columns) * m_cellWidth; }
    int cellY(int cell) const { return m_y + (cell / m_columns) * m_rowHeight; }
    bool isUnit(int unit) const;
    void updateOne(const StatusEvent& event, bool active, int unit);
    void repaintWhenActive();
    EventStatusSymbol* shownEvent(int ordinal);

    int m_hGap = 2;
    int m_vGap = 2;
    int m_rows = 1;
    int m_cellWidth = 0;
    int m_rowHeight = 0;
    int m_columns = 0;
    int m_totalCells = 0;
    int m_firstEventCell = 0;
    int m_emptyColor = 1;
    std::vector<int> m_units;
    std::map<int, std::unique_ptr<BitmapStatusSymbol>> m_unitSymbols;
    std::vector<std::unique_ptr<BitmapStatusSymbol>> m_fixedSymbols;
    std::list<EventStatusSymbol> m_events;
    int m_unitFilter = 0;
    int m_pressedSymbol = -1;
    bool m_active = false;
    bool m_barPrepared = false;
    std::recursive_mutex m_mutex;
};

#endif
