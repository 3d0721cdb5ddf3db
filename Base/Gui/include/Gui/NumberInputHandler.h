// NumberInputHandler: the number an edit is typing: a sign ("+" or "-")
// followed by digits and at most one "." after which at most `decimals`
// digits follow. With decimals the point is put in by itself before the
// first digit past the whole-number places; a leading 0 is ignored.
//
//     width 5, decimals 1: 1, 2, 3, 4 give "+1234"; 5 gives "+1234.5".
//
// The room for the point is counted once, whatever order and how often the
// width and the decimals are set.
#ifndef GUI_NUMBERINPUTHANDLER_H
#define GUI_NUMBERINPUTHANDLER_H

#include "ZelBasic/ZelString.h"

class NumberInputHandler {
public:
    void reset();
    void setWidth(int digits);
    // More decimals than digits is a failed check.
    void setDecimals(int decimals);
    bool addDigit(int digit);
    void addPoint();
    bool backspace();
    void toggleSign();
    // False when the text is no number (the bare sign).
    bool toNumber(double& out) const;
    int getFractionDigits() const { return m_pointEntered ? m_fractionDigits : 0; }
    const ZelString& getText() const { return m_text; }

private:
    void computeLengths();

    ZelString m_text;
    int m_length = 0;
    int m_pointPos = 0;
    int m_autoPointPos = 0;
    int m_maxLength = 0;
    int m_decimals = 0;
    int m_fractionDigits = 0;
    bool m_pointEntered = false;
    bool m_hasDecimals = false;
    int m_width = 0;
};

#endif
