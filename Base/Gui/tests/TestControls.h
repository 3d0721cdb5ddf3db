// Controls for the tests: a fixed access level and a control that fills its
// box in colour 6 and records what reaches it.
#ifndef GUI_TESTS_TESTCONTROLS_H
#define GUI_TESTS_TESTCONTROLS_H

#include <vector>

#include "Gfx/Gfx.h"
#include "Gui/GuiControl.h"
#include "Gui/GuiToolkit.h"

// Gives the tests a fixed access level, 9 unless a test assigns another, and a control that notes
// what reaches it. Keys and mouse actions gather in order of arrival, paints are counted, and of a
// jog the latest speed stays. Two flags steer the answers: consumeKeys is what both key handlers
// return, refuseFocus keeps focusIn from taking the focus. No method empties the records, so they
// hold everything since construction.
class Level : public IAccessLevelSource {
public:
    int getAccessLevel() const override { return level; }
    int level = 9;
};

// A control that fills its box in colour 6 and records what reaches it.
class TestControl : public GuiControl {
public:
    TestControl(int level, int x, int y, int w, int h, bool html = true)
        : GuiControl(level, nullptr, x, y, w, h, html)
    {
    }
    bool onActivate() override { return true; }
    void draw() override
    {
        ++draws;
        setFillColor(6);
        fillRectangle(alignedLeft(m_align, m_x, m_width), m_y, m_width, m_height);
    }
    bool handleKeyDown(int key) override
    {
        keys.push_back(key);
        return consumeKeys;
    }
    bool handleKeyUp(int key) override
    {
        // Offset by 1000 so that one list keeps presses and releases apart and in order: key 5
        // down and up gives 5, 1005.
        keys.push_back(1000 + key);
        return consumeKeys;
    }
    bool onJog(int, double speed) override
    {
        lastSpeed = speed;
        return true;
    }
    bool produceHtml(ZelString& out, int) override
    {
        // Leaves before out is touched, so the caller's string keeps its content.
        if (!m_inHtml) return false;
        m_htmlFormatter->setFontSize(m_font);
        m_htmlFormatter->setPosition(m_x, m_y, m_align, m_width, m_height);
        out = "<div";
        out += m_htmlFormatter->getStyle();
        out += ">";
        out += htmlEscape("a<b & \"c\">");
        out += "</div>";
        return true;
    }
    bool focusIn() override
    {
        if (!refuseFocus) m_focused = true;
        return m_focused;
    }
    void focusOut() override { m_focused = false; }
    void mouseAt(int x, int y, int action) { actions.push_back({x, y, action}); }
    void onMouseDrag(int x, int y) override { mouseAt(x, y, 2); }
    bool refuseFocus = false;
    bool consumeKeys = true;
    std::vector<std::vector<int>> actions;
    int draws = 0;
    double lastSpeed = 0;
    std::vector<int> keys;
};

#endif
