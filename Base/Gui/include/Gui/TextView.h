// TextView: shows the text the GUI's text map holds for a key, fetched
// again whenever the followed item changes.
//
// SystemTimeView and SystemDateView: the GUI clock as "HH:mm:ss" and
// "yyyy-MM-dd", refreshed on every update tick.
#ifndef GUI_TEXTVIEW_H
#define GUI_TEXTVIEW_H

#include "Gui/StrBaseView.h"
#include "ZelBasic/ZelString.h"

class TextView : public StrBaseView {
public:
    TextView(int requiredLevel, ZelProcessBase* process, long textKey, int x, int y, const DataBaseIdent& follow,
             int align, int font, bool inHtml);

    void updateText() override;
    bool produceHtml(ZelString& out, int context) override;

private:
    long m_textKey;
};

class SystemClockView : public StrBaseView {
public:
    SystemClockView(int requiredLevel, ZelProcessBase* process, int x, int y, int align, int font, bool inHtml,
                    const char* format);

    void updateText() override;
    bool onActivate() override;
    void onUpdateRequest(int timerId) override;

private:
    ZelString m_format;
};

class SystemTimeView : public SystemClockView {
public:
    SystemTimeView(int requiredLevel, ZelProcessBase* process, int x, int y, int align, int font, bool inHtml)
        : SystemClockView(requiredLevel, process, x, y, align, font, inHtml, "HH:mm:ss")
    {
    }
};

class SystemDateView : public SystemClockView {
public:
    SystemDateView(int requiredLevel, ZelProcessBase* process, int x, int y, int align, int font, bool inHtml)
        : SystemClockView(requiredLevel, process, x, y, align, font, inHtml, "yyyy-MM-dd")
    {
    }
};

#endif
