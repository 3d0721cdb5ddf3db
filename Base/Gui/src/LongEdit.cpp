/*
 * Edits a whole number stored in the database and shown scaled by a power of ten. readValue
 * fetches it, the step, sign and number methods change the local copy, and writeValue rounds that
 * copy to the shown decimals and stores it. Long and word values share m_longValue, while dwords
 * use m_dwordValue; m_valueType picks the branch throughout.
 */
#include "Gui/LongEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Gui/NumericView.h"
#include "ZelBasic/DebugInfo.h"

namespace {
const char* const kLongEditFile = "Base/Gui/Source/Gui/LongEdit";
}  // namespace

LongEdit::LongEdit(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y, int digits,
                   int decimals, int exponent, int qualifierItemId, int align, int font, bool inHtml)
    : NumericEdit(requiredLevel, owner, value, x, y, digits, decimals, exponent, qualifierItemId, align, font,
                  inHtml)
{
    // Together the two must not exceed 0: with exponent -3, for example, at most 3 decimals can be
    // shown.
    if (exponent + decimals > 0) {
        DebugInfo::reportAssert(kLongEditFile, 26);
    }
    m_input.setWidth(m_digits);
    m_input.setDecimals(m_decimals);
}

void LongEdit::formatValue(ZelString& out, const char* format)
{
    formatScaledLong(out, format, m_exponent, m_decimals, m_valueType == DB_KIND_DWORD,
                     m_longValue, m_dwordValue);
}

void LongEdit::readValue()
{
    switch (m_valueType) {
    case DB_KIND_LONG:
    case DB_KIND_WORD: readLong(m_longValue, 0, 0); break;
    case DB_KIND_DWORD: readDWord(m_dwordValue, 0, 0); break;
    default: DebugInfo::reportAssertValue(kLongEditFile, 61, m_valueType); break;
    }
}

// Makes one step equal to one unit of the last shown decimal. With exponent -3 and 1 decimal the
// step is 10^2 = 100, so a stored 1200 goes to 1300 and the display from 1.2 to 1.3.
void LongEdit::resetStep()
{
    m_step = static_cast<std::int32_t>(std::pow(10.0, -(m_exponent + m_decimals)));
    if (m_step == 0) {
        DebugInfo::reportAssert(kLongEditFile, 204);
    }
}

void LongEdit::increment(int steps)
{
    const std::int64_t d = static_cast<std::int64_t>(m_step) * steps;
    if (m_valueType == DB_KIND_DWORD) {
        const auto v = static_cast<std::uint32_t>(m_dwordValue + static_cast<std::uint32_t>(d));
        // Unsigned addition wraps past the top, so a sum that is not larger is dropped; otherwise
        // it is capped at m_intLimit.
        if (v > m_dwordValue) {
            m_dwordValue = std::min(v, m_intLimit);
        }
        return;
    }
    // Added in 64 bits so that a value near the top of the 32-bit range is capped instead of
    // overflowing.
    const std::int64_t v = static_cast<std::int64_t>(m_longValue) + d;
    if (v > m_longValue) {
        m_longValue = static_cast<std::int32_t>(std::min<std::int64_t>(v, static_cast<std::int32_t>(m_intLimit)));
    }
}

void LongEdit::decrement(int steps)
{
    const std::int64_t d = static_cast<std::int64_t>(m_step) * steps;
    if (m_valueType == DB_KIND_DWORD) {
        // A step larger than the value is refused: a dword stays at 0 or above.
        if (d > 0 && static_cast<std::uint64_t>(d) <= m_dwordValue) {
            m_dwordValue -= static_cast<std::uint32_t>(d);
        }
        return;
    }
    const std::int64_t v = static_cast<std::int64_t>(m_longValue) - d;
    if (v < m_longValue) {
        // A word stops at 0: it is never written as the low bits of a
        // negative number.
        const std::int64_t floor = m_valueType == DB_KIND_WORD ? 0 : -static_cast<std::int64_t>(m_intLimit);
        m_longValue = static_cast<std::int32_t>(std::max(v, floor));
    }
}

// Rounds to the decimals on display before storing, halves away from zero. With exponent -3 and 1
// decimal q is 100: 1250 has remainder 50 and becomes 1300, 1249 becomes 1200.
void LongEdit::writeValue()
{
    const int k = -(m_exponent + m_decimals);
    if (k > 0) {
        const std::uint32_t q = static_cast<std::uint32_t>(std::pow(10.0, k));
        if (m_valueType == DB_KIND_DWORD) {
            const std::uint32_t r = m_dwordValue % q;
            m_dwordValue -= r;
            if (r * 2 >= q) {
                m_dwordValue += q;
            }
        } else {
            // Rounding works on the magnitude, so -1250 becomes -1300, the mirror of the positive
            // case.
            const bool negative = isNegative();
            std::int64_t magnitude = negative ? -static_cast<std::int64_t>(m_longValue) : m_longValue;
            const std::int64_t r = magnitude % q;
            magnitude -= r;
            if (r * 2 >= q) {
                magnitude += q;
            }
            m_longValue = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
        }
    }
    switch (m_valueType) {
    case DB_KIND_LONG: m_db.setLong(m_valueIdent, m_longValue); break;
    case DB_KIND_WORD: m_db.setWord(m_valueIdent, static_cast<std::uint16_t>(m_longValue & 0xFFFF)); break;
    case DB_KIND_DWORD: m_db.setDWord(m_valueIdent, m_dwordValue); break;
    default: DebugInfo::reportAssertValue(kLongEditFile, 128, m_valueType); break;
    }
}

void LongEdit::clearValue()
{
    m_input.reset();
    m_longValue = 0;
    m_dwordValue = 0;
}

// Flips the sign in the typed text and derives the value from that text again, so both stay in
// step. Text that does not read as a number counts as 0. A dword has no sign and is left alone.
void LongEdit::toggleSign()
{
    if (m_valueType == DB_KIND_DWORD) {
        return;
    }
    m_input.toggleSign();
    double x = 0.0;
    if (!m_input.toNumber(x)) {
        x = 0.0;
    }
    if (m_valueType == DB_KIND_WORD && x < 0.0) {
        x = 0.0;
    }
    // Shown numbers become stored ones by 10^-exponent: -12.5 with exponent -1 is stored as -125.
    m_longValue = static_cast<std::int32_t>(x * std::pow(10.0, -m_exponent));
}

void LongEdit::setFromNumber(double x)
{
    const double scale = std::pow(10.0, -m_exponent);
    switch (m_valueType) {
    case DB_KIND_LONG:
    case DB_KIND_WORD:
        // Limited before the cast, since converting a double outside the 32-bit range is
        // undefined. The cast then cuts off any remaining fraction.
        x = std::max(-2147483648.0, std::min(2147483647.0, x * scale));
        m_longValue = static_cast<std::int32_t>(x);
        break;
    case DB_KIND_DWORD:
        x = std::min(4294967295.0, x) * scale;
        m_dwordValue = static_cast<std::uint32_t>(static_cast<std::uint64_t>(x < 0.0 ? 0.0 : x) & 0xFFFFFFFFu);
        break;
    default: DebugInfo::reportAssertValue(kLongEditFile, 339, m_valueType); break;
    }
}
