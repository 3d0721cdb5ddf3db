/*
 * Edits an IPv4 address kept as one 32-bit number, with octet 1 in the highest byte. The operator
 * either steps the digit under a cursor or types text; typed text is parsed into the number after
 * each digit and each backspace. While typing, the raw text is shown, otherwise the number in
 * twelve digits with points.
 */
#include "Gui/IPedit.h"

#include <algorithm>
#include <cstdlib>

#include "ZelBasic/DebugInfo.h"

namespace {

const char* const kIpEditFile = "Base/Gui/Source/Gui/IPedit";
constexpr long kIpTextLength = 15;

// Octets count from 1 on the left: for 0xC0A80001 octet 1 shifts by 24 and gives 192.
int octetOf(std::uint32_t address, int octet)
{
    return static_cast<int>((address >> ((4 - octet) * 8)) & 0xFFu);
}

// value must lie in 0 to 255, or it would spill into the neighbouring octets.
std::uint32_t withOctet(std::uint32_t address, int octet, int value)
{
    const int shift = (4 - octet) * 8;
    return (address & ~(0xFFu << shift)) | (static_cast<std::uint32_t>(value) << shift);
}

// The digits only, as a decimal number.
bool parseOctetDigits(const char* text, long length, int& value)
{
    if (length <= 0) {
        return false;
    }
    // There is no overflow check; the caller passes at most three digits. value is set only on
    // success.
    int v = 0;
    for (long i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        v = v * 10 + (text[i] - '0');
    }
    value = v;
    return true;
}

}  // namespace

IPedit::IPedit(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y,
               int qualifierItemId, int align, int font, bool inHtml)
    : NumericEdit(requiredLevel, owner, value, x, y, 15, 0, 0, qualifierItemId, align, font, inHtml)
{
}

void IPedit::formatValue(ZelString& out, const char*)
{
    if (m_typing) {
        out = m_typedText;
        return;
    }
    out.format("%03d.%03d.%03d.%03d", octetOf(m_address, 1), octetOf(m_address, 2), octetOf(m_address, 3),
               octetOf(m_address, 4));
}

void IPedit::readValue() { readDWord(m_address, 0, 0); }

void IPedit::writeValue()
{
    // An item of another type is reported and not written.
    if (m_valueType != DB_KIND_DWORD) {
        DebugInfo::reportAssert(kIpEditFile, 253);
        return;
    }
    m_db.setDWord(m_valueIdent, m_address);
}

// The cursor counts the 15 characters from the right, starting at 1, so 4, 8 and 12 are the points
// and give false. Position 6 is the tens digit of octet 3: amount 10.
bool IPedit::cursorOctet(int& octet, int& amount) const
{
    const int p = m_ipCursor;
    if (p == 4 || p == 8 || p == 12) {
        return false;
    }
    octet = p <= 4 ? 4 : p <= 8 ? 3 : p <= 12 ? 2 : 1;
    switch (p) {
    case 1:
    case 5:
    case 9:
    case 13: amount = 1; break;
    case 2:
    case 6:
    case 10:
    case 14: amount = 10; break;
    case 3:
    case 7:
    case 11:
    case 15: amount = 100; break;
    default: amount = 0; break;
    }
    return true;
}

void IPedit::increment(int)
{
    int octet = 0;
    int amount = 0;
    if (!cursorOctet(octet, amount)) {
        return;
    }
    // An octet stops at 255 and does not carry into the next: 250 plus 10 gives 255.
    const std::uint32_t result = withOctet(m_address, octet, std::min(octetOf(m_address, octet) + amount, 255));
    if (result > m_address) {
        m_address = std::min(result, getIntLimit());
    }
}

void IPedit::decrement(int)
{
    int octet = 0;
    int amount = 0;
    if (!cursorOctet(octet, amount)) {
        return;
    }
    // Stops at 0 without borrowing: 5 minus 10 gives 0.
    const std::uint32_t result = withOctet(m_address, octet, std::max(octetOf(m_address, octet) - amount, 0));
    if (result < m_address) {
        m_address = result;
    }
}

void IPedit::resetStep()
{
    m_typedText = "";
    m_ipCursor = 1;
}

void IPedit::clearValue()
{
    m_input.reset();
    m_address = 0;
}

void IPedit::setFromNumber(double x)
{
    // Held to the signed 32-bit range first, since converting a double outside it is undefined.
    // Negative numbers then wrap: -1 becomes 255.255.255.255.
    x = std::max(-2147483648.0, std::min(2147483647.0, x));
    m_address = static_cast<std::uint32_t>(static_cast<std::int32_t>(x));
}

// Reads only the octet at the end of the text; earlier ones are already in m_address.
void IPedit::parseCurrentOctet()
{
    const long length = m_typedText.getLength();
    if (length == 0) {
        m_address = 0;
        return;
    }
    const int octet = length <= 3 ? 1 : length <= 7 ? 2 : length <= 11 ? 3 : 4;
    // Full octets take four characters with their point, so the remainder is the digits of the
    // last one: "192.16" has length 6, octet 2, 2 digits. Right after a point it is 0, parsing
    // fails and the address stays.
    const long digits = length % 4;
    int value = 0;
    if (!parseOctetDigits(m_typedText.c_str() + (length - digits), digits, value)) {
        return;
    }
    if (value > 255) {
        value = 255;
        // Only three digits can exceed 255, so exactly three are replaced.
        m_typedText = m_typedText.left(length - 3);
        m_typedText += "255";
    }
    std::uint32_t address = withOctet(m_address, octet, value);
    // Octets not typed yet become 0, which also clears what a backspace has removed.
    for (int after = octet + 1; after <= 4; ++after) {
        address = withOctet(address, after, 0);
    }
    m_address = address;
}

void IPedit::typeDigit(int digit)
{
    long length = m_typedText.getLength();
    if (length >= kIpTextLength) {
        return;
    }
    // After a backspace the text can end in a full octet without its point, so the point is added
    // before the digit.
    if (length == 3 || length == 7 || length == 11) {
        m_typedText += ".";
    }
    const char c[2] = {static_cast<char>('0' + digit), 0};
    m_typedText += c;
    parseCurrentOctet();
    length = m_typedText.getLength();
    if (length == 3 || length == 7 || length == 11) {
        m_typedText += ".";
    }
}

// Ends an octet early by padding it: "192.1" becomes "192.001.". The address needs no new parse,
// as the value is the same. A point after a point, or in octet 4, is ignored.
void IPedit::typePoint()
{
    const long length = m_typedText.getLength();
    if ((length > 0 && m_typedText.c_str()[length - 1] == '.') || length > 11) {
        return;
    }
    long start = 0;
    for (long i = length - 1; i >= 0; --i) {
        if (m_typedText.c_str()[i] == '.') {
            start = i + 1;
            break;
        }
    }
    const long digits = length - start;
    if (digits == 1 || digits == 2) {
        ZelString padded = m_typedText.left(start);
        padded += digits == 1 ? "00" : "0";
        padded += m_typedText.c_str() + start;
        m_typedText = padded;
    }
    m_typedText += ".";
}

void IPedit::typeBackspace()
{
    long length = m_typedText.getLength();
    if (length > 0) {
        m_typedText = m_typedText.left(length - 1);
        length = m_typedText.getLength();
        // A point left at the end goes too: "192.1" becomes "192", and the address 192.0.0.0.
        if (length > 0 && m_typedText.c_str()[length - 1] == '.') {
            m_typedText = m_typedText.left(length - 1);
        }
    }
    parseCurrentOctet();
}
