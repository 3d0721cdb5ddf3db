// The status symbols of the status bar: one size for all (40 x 40 as the
// bar sets it), drawn in drawing style 0 as a raised box 3 wider and 4
// higher with the bitmap at (x + 1, y + 2), in style 1 as a plain filled
// square with the bitmap at (x, y); other styles draw nothing. With the swap
// flag the fill and bitmap colours exchange roles (the symbol colour is 2).
//
// StatusEvent: what a symbol keeps of an event's catalog entry: its event
// id, priority and kind words (its identity), its class (1 red, 2 green,
// others yellow), the status-bar flag, the status bitmap and what its
// information popup shows.
#ifndef GUI_STATUSSYMBOLS_H
#define GUI_STATUSSYMBOLS_H

#include <cstdint>

class ZelProcessBase;

struct StatusEvent {
    std::int32_t eventId = -1;
    std::int32_t priority = 0;     // the group word of the symbol order
    std::int32_t kindWord = 0;
    std::int32_t eventClass = 0;   // 0, 1 or 2
    std::int32_t statusBarFlag = 0;
    std::int32_t bitmapId = 0;     // 0: none
    std::int32_t popupTextId = -1;
    std::int32_t inputItemId = -1;
};

void setSymbolSize(int width, int height);
// The cell as drawn: style 0 adds 3 and 4.
int getSymbolWidth();
int getSymbolHeight();
void setStatusDrawingStyle(int style);
void setStatusSymbolSwap(bool swap);
// One symbol cell at (x, y) in the colour, with the bitmap (0: none).
void drawStatusSymbol(int x, int y, int color, int bitmapId);

class StatusSymbol {
public:
    explicit StatusSymbol(ZelProcessBase* process) : m_process(process) {}
    virtual ~StatusSymbol() = default;
    virtual void draw(int x, int y) = 0;
    virtual void setProcess(ZelProcessBase* process) { m_process = process; }
    virtual void press() {}
    virtual void release() {}

protected:
    ZelProcessBase* m_process;
};

class BitmapStatusSymbol : public StatusSymbol {
public:
    BitmapStatusSymbol(ZelProcessBase* process, int bitmapId, int color)
        : StatusSymbol(process), m_bitmapId(bitmapId), m_color(color)
    {
    }
    void draw(int x, int y) override { drawStatusSymbol(x, y, m_color, m_bitmapId); }
    void setBitmap(int bitmapId) { m_bitmapId = bitmapId; }
    void setColor(int color) { m_color = color; }
    int getBitmap() const { return m_bitmapId; }
    int getColor() const { return m_color; }

private:
    int m_bitmapId;
    int m_color;
};

class EventStatusSymbol : public StatusSymbol {
public:
    EventStatusSymbol(ZelProcessBase* process, const StatusEvent& event, int unit = -2)
        : StatusSymbol(process), m_event(event), m_unit(unit)
    {
    }
    void draw(int x, int y) override { drawStatusSymbol(x, y, getColor(), m_event.bitmapId); }
    // Asks the owning process for the event's information popup.
    void press() override;
    int getColor() const { return m_event.eventClass == 1 ? 6 : m_event.eventClass == 2 ? 8 : 10; }
    // Same event identity and unit.
    bool sameAs(const EventStatusSymbol& other) const;
    // Whether this (new) symbol goes in front of the existing one.
    bool precedes(const EventStatusSymbol& existing) const;
    const StatusEvent& getEvent() const { return m_event; }
    int getUnit() const { return m_unit; }

private:
    StatusEvent m_event;
    int m_unit;
};

#endif
