#include "HelvikBase/MuTexts.h"

#include <algorithm>

#include "Base/iomodules/MuLayout.h"
#include "Base/keyled/MuDisplayCharacters.h"
#include "HelvikBase/MuDataItems.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

ZelStringUC blankMuLine()
{
    ZelStringUC line;
    for (long at = 0; at < MuTexts::kLineLength; ++at) {
        line.appendChar(u' ');
    }
    return line;
}

// The character of an escaped display byte; false when the set has none.
bool muEscapedCharacter(std::uint8_t byte, char16_t& character)
{
    const long code = byte | 0x80;
    if (!mudisplay::isEscapedCharacter(code)) {
        return false;
    }
    character = static_cast<char16_t>(code);
    return true;
}

} // namespace

MuTexts::MuTexts()
    : m_lines{blankMuLine(), blankMuLine()},
      m_expected(0),
      m_waiting(false),
      m_length(0),
      m_position(0),
      m_held(),
      m_textIds{DataBaseIdent::kNoId, DataBaseIdent::kNoId},
      m_answer()
{
}

void MuTexts::setUp(std::uint16_t net, std::int32_t module)
{
    if (module == 90 || module == 91) {
        m_textIds[0] = muItemId("MU1_TEXT1");
        m_textIds[1] = muItemId("MU1_TEXT2");
    } else if (module == 92) {
        m_textIds[0] = muItemId("MU2_TEXT1");
        m_textIds[1] = muItemId("MU2_TEXT2");
    }
    m_answer.net = net;
    m_answer.functionCode = mu::kTextReplyFunction;
    m_answer.module = module;
    m_answer.length = mu::kTextReplyLength;
}

void MuTexts::take(const CanMail& frame)
{
    if (frame.data[0] == mu::kFirstTextFrame) {
        if (frame.data[mu::kSequenceByte] != m_expected || frame.data[mu::kChunkLengthByte] > kMaxLength) {
            return;
        }
        m_waiting = false;
        m_length = frame.data[mu::kChunkLengthByte];
        m_position = frame.data[mu::kPositionByte];
        if (frame.data[mu::kAttributeByte] == mu::kClearAttribute) {
            m_lines[0] = blankMuLine();
            m_lines[1] = blankMuLine();
        }
        if (m_length <= mu::kFirstFrameBytes) {
            complete(&frame.data[mu::kFirstTextByte]);
            return;
        }
        std::copy(&frame.data[mu::kFirstTextByte], &frame.data[mu::kFirstTextByte] + mu::kFirstFrameBytes, m_held);
        m_waiting = true;
        return;
    }
    if (!m_waiting) {
        return;
    }
    m_waiting = false;
    std::uint8_t bytes[kMaxLength] = {};
    std::copy(m_held, m_held + mu::kFirstFrameBytes, bytes);
    const std::uint8_t* text = &frame.data[mu::kSecondTextByte];
    std::copy(text, text + (m_length - mu::kFirstFrameBytes), bytes + mu::kFirstFrameBytes);
    complete(bytes);
}

void MuTexts::complete(const std::uint8_t* bytes)
{
    ZelStringUC& line = m_position < kLineLength ? m_lines[0] : m_lines[1];
    long index = m_position < kLineLength ? m_position : m_position - kLineLength;
    for (std::uint8_t at = 0; at < m_length; ++at) {
        char16_t character = bytes[at];
        if (bytes[at] == mudisplay::kEscape) {
            if (++at >= m_length || !muEscapedCharacter(bytes[at], character)) {
                continue;
            }
        }
        line[index++] = character;
    }
    DataBaseAccess db;
    for (int row = 0; row < 2; ++row) {
        if (m_textIds[row] != DataBaseIdent::kNoId) {
            db.setStringUC(muElement(m_textIds[row], 0), m_lines[row]);
        }
    }
    m_answer.data[0] = 0;
    m_answer.data[mu::kSequenceByte] = m_expected;
    canSend(m_answer, false);
    ++m_expected;
}
