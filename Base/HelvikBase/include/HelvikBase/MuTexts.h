// MuTexts: the two display lines (20 characters each, blanks at start) of
// a simulated MU or MU3 unit, written by App's text messages (fc 8):
//
//   first frame:        0: 0, 1: sequence number, 2: length L (0-10),
//                       3: position P (0-19 line 1, 20-39 line 2),
//                       4: mode (4 clears both lines first),
//                       5-7: text bytes 0-2
//   continuation frame: 0: not 0, 1-7: text bytes 3 to L - 1
//
// A first frame counts only with the expected sequence number (0 at
// start) and L up to 10; any other is ignored without answer, as is a
// continuation that no first frame with L above 3 waits for. A complete
// message writes its characters from P on within its line (a character
// beyond the line's end is dropped with a failed check), stores both
// lines into MU1_TEXT1/MU1_TEXT2 (modules 90 and 91) or MU2_TEXT1/
// MU2_TEXT2 (module 92; other modules store nothing) and answers with
// fc 7, 2 bytes: 0, the sequence number; the expected number then
// advances (modulo 256).
//
// Text bytes are display bytes (Base/keyled/MuDisplayCharacters.h): the
// escape byte 34 and the byte b after it stand for the character b + 128
// when that is one of the escaped characters (nothing for another b);
// every other byte stands for the character of its code.
#ifndef HELVIKBASE_MUTEXTS_H
#define HELVIKBASE_MUTEXTS_H

#include <cstdint>

#include "Base/iomodules/MuLayout.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/can/CanMail.h"

class MuTexts {
public:
    static constexpr long kLineLength = mu::kColumns;
    static constexpr std::uint8_t kMaxLength = mu::kChunkBytes;

    MuTexts();

    void setUp(std::uint16_t net, std::int32_t module);
    void take(const CanMail& frame);

    const ZelStringUC& line(int index) const { return index == 0 ? m_lines[0] : m_lines[1]; }

private:
    void complete(const std::uint8_t* bytes);

    ZelStringUC m_lines[2];
    std::uint8_t m_expected;
    bool m_waiting;
    std::uint8_t m_length;
    std::uint8_t m_position;
    std::uint8_t m_held[mu::kFirstFrameBytes];
    std::int32_t m_textIds[2];
    CanMail m_answer;
};

#endif
