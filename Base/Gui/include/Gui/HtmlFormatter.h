// HtmlProducer: what can render itself as an element of the HTML form;
// HtmlFormatter: the style attribute of a control's element.
//
// The style reads " style= \"position:absolute; " position align color "\"",
// with position "left:Xpx; top:Ypx; " (then "width:Wpx; " and "height:Hpx; "
// when they are not 0), align "text-align: left|center|right; " and color "color:C; ". Every text
// a control places in its HTML goes through htmlEscape first.
#ifndef GUI_HTMLFORMATTER_H
#define GUI_HTMLFORMATTER_H

#include "ZelBasic/ZelString.h"

class HtmlProducer {
public:
    // Writes the element into out (replacing it) and answers true, or false
    // for none. The context is passed through by menus.
    virtual bool produceHtml(ZelString& out, int context);
    virtual ~HtmlProducer() = default;
};

// The text with "&", "<", ">" and '"' written as entities.
ZelString htmlEscape(const char* text);

class HtmlFormatter {
public:
    HtmlFormatter();
    void setAlign(int align);
    void setPosition(int x, int y, int align, int w, int h);
    void setFontSize(int font);
    void setColor(const ZelString& color);
    void buildStyle();

    const ZelString& getStyle() const { return m_style; }
    const ZelString& getHeading() const { return m_heading; }
    const ZelString& getPosition() const { return m_position; }
    // The control's element: the heading's tag with the style, around the
    // text escaped.
    ZelString element(const char* text) const;

private:
    ZelString m_position;
    ZelString m_align;
    ZelString m_heading;
    ZelString m_style;
    ZelString m_color;
};

#endif
