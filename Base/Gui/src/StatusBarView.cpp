#include "Gui/StatusBarView.h"

#include "Base/database/SystemConfigurationProvider.h"
#include "Gui/GuiBitmaps.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelList.h"

namespace {
const char* const kBarFile = "Base/Gui/Source/Gui/StatusBarView";
}

StatusBarView::StatusBarView(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height)
    : GuiControl(requiredLevel, process, x, y, width, height, false)
{
    setSymbolSize(40, 40);
}

StatusBarView::~StatusBarView() = default;

void StatusBarView::prepare()
{
    ZelList<HwUnitNo> units;
    SystemConfigurationProvider::instance()->getConfiguration().getActiveBoomUnits(units);
    for (HwUnitNo unit : units) {
        m_units.push_back(unit);
    }
    m_cellWidth = getSymbolWidth() + m_hGap;
    m_rowHeight = getSymbolHeight() + m_vGap;
    m_height = m_rows * m_rowHeight;
    m_columns = m_width / m_cellWidth;
    m_totalCells = m_rows * m_columns;
    if (m_totalCells <= 0) {
        DebugInfo::reportAssert(kBarFile, 64);
    }
    for (int unit : m_units) {
        m_unitSymbols[unit] = std::make_unique<BitmapStatusSymbol>(m_owner, BMP_SYMB_BOOM_NOT_ALLOC, 8);
    }
    m_barPrepared = true;
}

bool StatusBarView::onActivate()
{
    m_active = true;
    return true;
}

bool StatusBarView::onDeactivate()
{
    m_active = false;
    return true;
}

void StatusBarView::draw()
{
    if (m_totalCells <= 0) {
        return;
    }
    const int last = m_totalCells - 1;
    int c = 0;
    if (!m_fixedSymbols.empty()) {
        for (auto& symbol : m_fixedSymbols) {
            if (c > last) break;
            symbol->draw(cellX(c), cellY(c));
            ++c;
        }
    } else {
        for (int unit : m_units) {
            if (c > last) break;
            m_unitSymbols[unit]->draw(cellX(c), cellY(c));
            ++c;
        }
    }
    m_firstEventCell = c;
    for (EventStatusSymbol& symbol : m_events) {
        if (c > last || symbol.getUnit() != m_unitFilter) {
            continue;
        }
        symbol.draw(cellX(c), cellY(c));
        ++c;
    }
    BitmapStatusSymbol empty(m_owner, 0, m_emptyColor);
    for (; c <= last; ++c) {
        empty.draw(cellX(c), cellY(c));
    }
}

bool StatusBarView::isUnit(int unit) const
{
    for (int u : m_units) {
        if (u == unit) return true;
    }
    return false;
}

void StatusBarView::repaintWhenActive()
{
    if (m_active) {
        redraw();
    }
}

void StatusBarView::updateOne(const StatusEvent& event, bool active, int unit)
{
    EventStatusSymbol fresh(m_owner, event, unit);
    for (auto it = m_events.begin(); it != m_events.end(); ++it) {
        if (it->sameAs(fresh)) {
            if (active) {
                *it = fresh;
            } else {
                m_events.erase(it);
            }
            return;
        }
    }
    if (!active) {
        return;
    }
    for (auto it = m_events.begin(); it != m_events.end(); ++it) {
        if (fresh.precedes(*it)) {
            m_events.insert(it, fresh);
            return;
        }
    }
    m_events.push_back(fresh);
}

void StatusBarView::updateEvent(const StatusEvent& event, bool active, int unit)
{
    if (unit == -2) {
        for (int u : m_units) {
            updateOne(event, active, u);
        }
    } else if (isUnit(unit)) {
        updateOne(event, active, unit);
    } else {
        DebugInfo::reportAssert(kBarFile, 207);
        return;
    }
    repaintWhenActive();
}

void StatusBarView::setUnitAllocated(int unit, bool allocated)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto found = m_unitSymbols.find(unit);
    if (found == m_unitSymbols.end()) {
        DebugInfo::reportAssert(kBarFile, 236);
        return;
    }
    found->second->setBitmap(allocated ? BMP_SYMB_BOOM_ALLOC : BMP_SYMB_BOOM_NOT_ALLOC);
    repaintWhenActive();
}

void StatusBarView::setUnitFilter(int unit)
{
    if (!isUnit(unit)) {
        DebugInfo::reportAssert(kBarFile, 259);
        return;
    }
    m_unitFilter = unit;
    repaintWhenActive();
}

void StatusBarView::setSymbol(int index, int bitmapId, int color)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (index < 0 || index >= static_cast<int>(m_fixedSymbols.size())) {
        DebugInfo::reportAssert(kBarFile, 287);
        return;
    }
    m_fixedSymbols[static_cast<std::size_t>(index)]->setColor(color);
    m_fixedSymbols[static_cast<std::size_t>(index)]->setBitmap(bitmapId);
    repaintWhenActive();
}

EventStatusSymbol* StatusBarView::shownEvent(int ordinal)
{
    int n = 0;
    int c = m_firstEventCell;
    for (EventStatusSymbol& symbol : m_events) {
        if (c > m_totalCells - 1) {
            return nullptr;  // no room: not drawn, cannot be pressed
        }
        if (symbol.getUnit() != m_unitFilter) {
            continue;
        }
        if (n == ordinal) {
            return &symbol;
        }
        ++n;
        ++c;
    }
    return nullptr;
}

void StatusBarView::onMouseDown(int x, int y)
{
    m_pressedSymbol = -1;
    if (m_cellWidth <= 0 || m_rowHeight <= 0) {
        return;
    }
    const int row = (y - m_y) / m_rowHeight;
    const int column = (x - m_x) / m_cellWidth;
    if (column >= m_firstEventCell) {
        if (EventStatusSymbol* symbol = shownEvent(column - m_firstEventCell + row * m_columns)) {
            symbol->press();
        }
        return;
    }
    const int position = column + row * m_columns;
    if (position >= 0 && position < static_cast<int>(m_fixedSymbols.size())) {
        m_fixedSymbols[static_cast<std::size_t>(position)]->press();
        m_pressedSymbol = position;
    }
}

void StatusBarView::onMouseUp(int x, int y)
{
    if (m_pressedSymbol >= 0) {
        m_fixedSymbols[static_cast<std::size_t>(m_pressedSymbol)]->release();
        m_pressedSymbol = -1;
    }
    if (m_cellWidth <= 0 || m_rowHeight <= 0) {
        return;
    }
    const int position = (x - m_x) / m_cellWidth + ((y - m_y) / m_rowHeight) * m_columns;
    if ((x - m_x) / m_cellWidth < m_firstEventCell && position >= 0 &&
        position < static_cast<int>(m_fixedSymbols.size())) {
        m_fixedSymbols[static_cast<std::size_t>(position)]->release();
    }
}
