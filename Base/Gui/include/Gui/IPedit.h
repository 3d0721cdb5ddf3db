// IPedit: edits an IPv4 address held in a dword item, shown as
// "%03d.%03d.%03d.%03d" (octet 1 in bits 24..31). It is a numeric edit of
// fifteen positions counted from the right, the points included: in digit
// mode up and down change one decimal digit of one octet, each octet
// staying within 0 to 255 (a point position changes nothing); while typing
// the address is entered octet by octet and the points come by themselves.
//
//     typing 1 9 2     -> "192."      192.0.0.0
//     then 1 6 8       -> "192.168."  192.168.0.0
//     then 7 and "."   -> "192.168.007."
#ifndef GUI_IPEDIT_H
#define GUI_IPEDIT_H

#include <cstdint>

#include "Gui/NumericEdit.h"
#include "ZelBasic/ZelString.h"

class IPedit : public NumericEdit {
public:
    IPedit(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y, int qualifierItemId,
           int align, int font, bool inHtml);

    void formatValue(ZelString& out, const char* format) override;
    void readValue() override;
    void writeValue() override;
    void increment(int steps) override;
    void decrement(int steps) override;
    void stepLeft() override { ++m_ipCursor; }
    void stepRight() override { --m_ipCursor; }
    bool isNegative() override { return false; }
    void resetStep() override;
    void clearValue() override;
    void toggleSign() override {}
    void setFromNumber(double x) override;
    void typeDigit(int digit) override;
    void typeBackspace() override;
    void typePoint() override;

    std::uint32_t getAddress() const { return m_address; }
    const ZelString& getTypedText() const { return m_typedText; }

private:
    // The octet (1..4) and the amount of one step at the cursor; false on a
    // point.
    bool cursorOctet(int& octet, int& amount) const;
    void parseCurrentOctet();

    int m_ipCursor = 0;
    std::uint32_t m_address = 0;
    ZelString m_typedText;
};

#endif
