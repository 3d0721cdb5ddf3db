#include "Gui/NumberInputHandler.h"

#include "ZelBasic/DebugInfo.h"

void NumberInputHandler::reset()
{
    m_text = "+";
    m_length = 1;
    m_fractionDigits = 0;
    m_pointEntered = false;
}

void NumberInputHandler::computeLengths()
{
    m_maxLength = m_width + 1;
    if (!m_hasDecimals) {
        m_autoPointPos = 0;
        return;
    }
    m_autoPointPos = m_maxLength - m_decimals;
    m_maxLength += 1;
    // Checked once both are known: more decimals than digits.
    if (m_width > 0 && m_autoPointPos <= 0) {
        DebugInfo::reportAssert("Base/Gui/Source/NumberInputHandler", 60);
    }
}

void NumberInputHandler::setWidth(int digits)
{
    m_width = digits;
    computeLengths();
}

void NumberInputHandler::setDecimals(int decimals)
{
    m_hasDecimals = decimals > 0;
    m_decimals = m_hasDecimals ? decimals : 0;
    computeLengths();
}

bool NumberInputHandler::addDigit(int digit)
{
    if (m_length >= m_maxLength) {
        return false;
    }
    if (m_hasDecimals && m_pointEntered && m_fractionDigits >= m_decimals) {
        return false;
    }
    if (m_length == 1 && digit == 0) {
        return true;
    }
    if (m_hasDecimals && !m_pointEntered && m_length == m_autoPointPos) {
        addPoint();
    }
    const char text[2] = {static_cast<char>('0' + digit), 0};
    m_text += text;
    ++m_length;
    if (m_pointEntered) {
        ++m_fractionDigits;
    }
    return true;
}

void NumberInputHandler::addPoint()
{
    if (m_hasDecimals && !m_pointEntered) {
        m_pointEntered = true;
        m_pointPos = m_length;
        m_text += ".";
        ++m_length;
    }
}

bool NumberInputHandler::backspace()
{
    if (m_length < 2) {
        return false;
    }
    --m_length;
    if (m_hasDecimals && m_pointEntered) {
        if (m_length == m_pointPos) {
            m_pointEntered = false;
        } else if (m_length == m_pointPos + 1) {
            --m_length;
            m_pointEntered = false;
            --m_fractionDigits;
        } else {
            --m_fractionDigits;
        }
    }
    m_text = m_text.left(m_length);
    if (m_length == 1) {
        reset();
    }
    return true;
}

void NumberInputHandler::toggleSign()
{
    if (m_text.isEmpty()) {
        reset();
    }
    const bool negative = m_text.c_str()[0] == '-';
    ZelString text(negative ? "+" : "-");
    text += m_text.mid(1, m_text.getLength() - 1);
    m_text = text;
}

bool NumberInputHandler::toNumber(double& out) const
{
    return m_length >= 2 && m_text.toDouble(&out);
}
