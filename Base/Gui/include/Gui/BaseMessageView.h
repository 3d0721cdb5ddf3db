// BaseMessageView: a control that shows the last lines of a message source
// and lets the operator freeze and browse them. Enter (-2) starts browsing
// (the source holds new lines aside) and ends it (they are appended); while
// browsing, -4 and -5 move one line, -21 and -22 one page, -3 gives up the
// focus. Lines are drawn in font 1 from (x + 5, y + 5), line 0 the newest.
#ifndef GUI_BASEMESSAGEVIEW_H
#define GUI_BASEMESSAGEVIEW_H

#include <vector>

#include "Gui/GuiControl.h"
#include "ZelBasic/ZelString.h"

// The lines a message view shows, newest first.
class IMessageSource {
public:
    virtual ~IMessageSource() = default;
    virtual void newestLine(ZelString& line) = 0;
    virtual long lineCount() = 0;
    // New lines wait aside until release.
    virtual void hold() = 0;
    virtual void release() = 0;
    // Up to count lines from index first (0 the newest).
    virtual void copyLines(long first, long count, std::vector<ZelString>& out) = 0;
};

class BaseMessageView : public GuiControl {
public:
    BaseMessageView(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height);

    void setSource(IMessageSource* source) { m_source = source; }
    bool handleKeyDown(int key) override;
    // A button: -8 scrolls one line up, -7 re-reads the count and scrolls
    // one line down.
    void onButton(int button);
    void onUpdateRequest(int timerId) override;
    void focusOut() override;
    bool focusIn() override;
    void draw() override;
    bool onActivate() override { return true; }

    bool isBrowsing() const { return m_browsing; }
    long getFirstLine() const { return m_firstLine; }
    int getVisibleLines() const { return m_visibleLines; }

private:
    void leaveBrowsing();

    IMessageSource* m_source = nullptr;
    int m_lineHeight = 0;
    int m_visibleLines = 0;
    long m_firstLine = 0;
    long m_count = 0;
    bool m_browsing = false;
    std::vector<ZelString> m_shown;
    ZelString m_newest;
    ZelString m_firstShown;
};

#endif
