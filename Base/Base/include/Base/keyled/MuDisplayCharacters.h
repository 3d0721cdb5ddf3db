// The character set of the MU operator units' display lines, as App's
// driver writes them and the simulated units read them: a code below 128
// travels as one byte; the codes 161 to 255, except 168, 172, 173, 175, 180
// and 184, travel as the escape byte and the code's low 7 bits (the pair
// takes one display position); no other character can be shown.
#ifndef BASE_KEYLED_MUDISPLAYCHARACTERS_H
#define BASE_KEYLED_MUDISPLAYCHARACTERS_H

#include <cstdint>

namespace mudisplay {

constexpr std::uint8_t kEscape = 34;

// Whether the code travels as the escape byte and its low 7 bits.
constexpr bool isEscapedCharacter(long code)
{
    return code >= 161 && code <= 255 && code != 168 && code != 172 && code != 173 && code != 175 && code != 180 &&
           code != 184;
}

} // namespace mudisplay

#endif
