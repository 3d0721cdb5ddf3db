// NumericBase: the base of the controls that show or edit one number of a
// database item (long, word, dword, float or double). The value shown is
// the stored value times 10^exponent, with `digits` digits of which
// `decimals` follow the point. From that it derives the largest value that
// fits (plus a thousandth of the last digit as margin) and the whole-number
// limit; what it reads is clamped to them and marked over the limit. It
// reads optionally converted into the alternative unit system, picks its
// text style by focus, state and limit, follows its item while its menu is
// shown (the first change after activation, then the update tick), sizes
// itself to its widest text and renders as an HTML heading element.
//
//     digits 5, decimals 1, exponent -1: a long 1234 shows 123.4, and the
//     largest value that fits is 99999 (9999.9 shown).
#ifndef GUI_NUMERICBASE_H
#define GUI_NUMERICBASE_H

#include <cstdint>

#include "Gui/GuiControl.h"
#include "ZelBasic/ZelString.h"

class NumericBase : public GuiControl {
public:
    NumericBase(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y, int digits,
                int decimals, int exponent, int qualifierItemId, int align, int font, bool inHtml);

    bool produceHtml(ZelString& out, int context) override;
    void onUpdateRequest(int timerId) override;
    void onValueChanged() override;
    bool onActivate() override;

    virtual void beginTyping() {}
    virtual void formatValue(ZelString&, const char*) {}
    virtual void readValue() = 0;
    virtual void adjustSize() {}

    void freeze() { m_frozen = true; }
    void unfreeze() { m_frozen = false; }
    bool isFrozen() const { return m_frozen; }
    void setAlignAndFont(int align, int font);
    void getAlignAndFont(int& align, int& font) const;
    int getDigits() const { return m_digits; }
    int getDecimals() const { return m_decimals; }
    double getMaxValue() const { return m_maxValue; }
    std::uint32_t getIntLimit() const { return m_intLimit; }
    bool isOverLimit() const { return m_overLimit; }
    bool isValueValid() const { return m_valueValid; }
    bool isEditing() const { return m_editing; }
    void updateLimits();
    int textStyle();

    // unitSystem 1 reads converted into the alternative unit of unitId.
    void readLong(std::int32_t& dest, int unitSystem, int unitId);
    void readDWord(std::uint32_t& dest, int unitSystem, int unitId);
    void readDouble(double& dest, int unitSystem, int unitId);
    // True when the value had to change.
    bool clampLong(std::int32_t& value);
    bool clampDWord(std::uint32_t& value);
    bool clampDouble(double& value);

protected:
    // The printf format of the value as shown: "%.0Nf" with decimals, else
    // by the item type; empty for a type that has none.
    void buildFormat(ZelString& format) const;
    // The text of the value in the format of buildFormat.
    void valueText(ZelString& text);
    // Marks whether the control accepts input and, when it is visible,
    // draws the value's text in its style; false when it is hidden.
    bool drawValueText();
    void computeLimits(bool atConstruction);
    void computeSize();
    static std::int32_t roundHalfAway(double value);
    // The frame of the reads: nothing while frozen (the value counts as
    // valid); else read(value) takes the value, its validity and its
    // over-limit mark, false to leave the shown value as it is, and the
    // value is marked changed when it or its over-limit mark changed.
    template <class T, class Read>
    void readInto(T& dest, Read read);

    bool m_frozen = false;
    double m_maxValue = 0.0;
    std::uint32_t m_intLimit = 0;
    bool m_updatedOnce = false;
    bool m_signed = true;
    bool m_overLimit = false;
    bool m_changed = true;
    bool m_wasActive = false;
    bool m_editing = false;
    int m_decimals;
    int m_exponent;
    int m_digits;
    int m_cursor = 1;
};

#endif
