/*
 * Builds one absolutely positioned HTML heading element from text, font, colour, alignment and
 * position. The setters store style parts and buildStyle joins them, so element only has to add
 * the tags and the escaped text.
 */
#include "Gui/HtmlFormatter.h"

bool HtmlProducer::produceHtml(ZelString&, int)
{
    return false;
}

// Null text gives an empty string.
ZelString htmlEscape(const char* text)
{
    ZelString out;
    for (const char* p = text; p != nullptr && *p != 0; ++p) {
        switch (*p) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out.appendChar(*p); break;
        }
    }
    return out;
}

HtmlFormatter::HtmlFormatter()
{
    setAlign(0);
    m_heading = "h3";
    buildStyle();
}

// Does not rebuild the style; a caller must run buildStyle afterwards, as the constructor and
// setPosition do.
void HtmlFormatter::setAlign(int align)
{
    m_align = align == 1 ? "text-align: center; " : align == 2 ? "text-align: right; " : "text-align: left; ";
}

void HtmlFormatter::setPosition(int x, int y, int align, int w, int h)
{
    setAlign(align);
    const double scaleX = 1.0;
    const double scaleY = 1.0;
    int left = static_cast<int>(x * scaleX);
    int width = static_cast<int>(w * scaleX);
    const int top = static_cast<int>(y * scaleY);
    const int height = static_cast<int>(h * scaleY);
    // x is the centre for align 1 and the right edge for align 2. With x 100 and width 40, left
    // becomes 80 or 60. Without a width, the box starts at 0 and is 200 or 100 wide, which keeps
    // the text at the same place.
    if (align == 1) {
        if (width != 0) {
            left -= width / 2;
        } else {
            width = 2 * left;
            left = 0;
        }
    } else if (align == 2) {
        if (width != 0) {
            left -= width;
        } else {
            width = left;
            left = 0;
        }
    }
    m_position.format("left:%dpx; top:%dpx; ", left, top);
    ZelString part;
    if (width != 0) {
        part.format("width:%dpx; ", width);
        m_position += part;
    }
    if (height != 0) {
        part.format("height:%dpx; ", height);
        m_position += part;
    }
    buildStyle();
}

// Sizes other than 1, 2, 3 and 5 give h3.
void HtmlFormatter::setFontSize(int font)
{
    m_heading = font == 1 ? "h4" : font == 2 ? "h3" : font == 3 ? "h2" : font == 5 ? "h1" : "h3";
    buildStyle();
}

void HtmlFormatter::setColor(const ZelString& color)
{
    m_color = "color:";
    // The colour ends up inside the quoted style attribute, where a bare double quote would end it
    // early.
    m_color += htmlEscape(color.c_str());
    m_color += "; ";
    buildStyle();
}

void HtmlFormatter::buildStyle()
{
    // The leading space parts the attribute from the tag name in element.
    m_style = " style= \"position:absolute; ";
    m_style += m_position;
    m_style += m_align;
    m_style += m_color;
    m_style += "\"";
}

ZelString HtmlFormatter::element(const char* text) const
{
    ZelString out("<");
    out += m_heading;
    out += m_style;
    out += ">";
    out += htmlEscape(text);
    out += "</";
    out += m_heading;
    out += ">";
    return out;
}
