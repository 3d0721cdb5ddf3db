/*
 * Turns a lever reading into a stinger selection with a signed value, and tests that reading
 * against a wanted selection and direction. getInput fills a StingerInputState through
 * decodeSelection, and isActive later compares such a state without touching the lever again.
 */
#include "Stingers/Fsm/StingerInput.h"

namespace kalder::stinger {

void StingerInput::decodeSelection(std::int32_t& selection, std::int32_t& inactive)
{
    inactive = 0;
    bool active = true;
    switch (m_pLever->getPosition()) {
    case 0:
    case 3:
        selection = 0;
        active = m_pConfiguration->isFrontLeftActive();
        break;
    case 2:
    case 5:
        selection = 1;
        active = m_pConfiguration->isFrontRightActive();
        break;
    case 9:
    case 12:
        selection = 2;
        active = m_pConfiguration->isRearLeftActive();
        break;
    case 11:
    case 14:
        selection = 3;
        active = m_pConfiguration->isRearRightActive();
        break;
    // Selections 5 and 4 leave active true, so inactive stays 0 for them whatever the
    // configuration says.
    case 7:
        selection = 5;
        break;
    default:
        selection = 4;
        break;
    }
    if (!active) {
        inactive = 1;
    }
}

StingerInputState StingerInput::getInput()
{
    StingerInputState state{4, 0, 0.0};
    decodeSelection(state.selection, state.inactive);
    const double value = m_pLever->getZ();
    state.value = m_keepSign ? value : -value;
    return state;
}

bool StingerInputActive::isActive(StingerInputState input, std::int32_t selection, std::int32_t direction,
                                  std::int32_t inactive)
{
    // Selections 6 and 7 both accept 0 to 3 and 5 but differ below: 6 goes with directions 1 and
    // 2, 7 with 3 and 4. A state {2, 0, 0.4} matches 6 with 1, but not 7 with 1.
    const bool anySelection = selection == 6 || selection == 7;
    const bool selected = anySelection ? (input.selection >= 0 && input.selection <= 3) || input.selection == 5
                                       : input.selection == selection;
    if (!selected || input.inactive != inactive) {
        return false;
    }
    const bool out = input.value > 0.0;
    const bool in = input.value < 0.0;
    switch (direction) {
    case 0:
        return input.value == 0.0;
    case 1:
        return selection != 7 && out;
    case 2:
        return selection != 7 && in;
    case 3:
        return selection != 6 && out;
    case 4:
        return selection != 6 && in;
    default:
        return false;
    }
}

} // namespace kalder::stinger
