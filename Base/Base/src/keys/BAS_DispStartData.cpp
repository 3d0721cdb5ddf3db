/*
 * Stores the start arguments for a display, using a default name when the name pointer is null and
 * leaving the list as constructed when none is given.
 */
#include "Base/keys/BAS_DispStartData.h"

BAS_DispStartData::BAS_DispStartData(std::int32_t displayNumber, IKeyMap* keyMap, const ZelString* name,
                                     std::int32_t number, std::int32_t count, const ZelVector<long>* list)
    : m_firstWord(2),
      m_secondWord(-1),
      m_displayNumber(displayNumber),
      m_keyMap(keyMap),
      m_number(number),
      m_count(count),
      m_name(name != nullptr ? *name : ZelString("_Quor_"))
{
    if (list != nullptr) {
        m_list = *list;
    }
}
