// BAS_DispStartData: what the start-up keeps for the display side of a
// unit: the key map the key processes and the keyboard feed, the display
// number (a load/save GUI process is made only when it is not 0), the count
// of developer log processes and their list, and a name ("_Quor_" unless
// one is given).
//
//     BAS_DispStartData data(0, &keyMap, nullptr, 0, 1, nullptr);
//
// The key map is not owned; the list is copied.
#ifndef BASE_KEYS_BAS_DISPSTARTDATA_H
#define BASE_KEYS_BAS_DISPSTARTDATA_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelVector.h"

class IKeyMap;

class BAS_DispStartData {
public:
    BAS_DispStartData(std::int32_t displayNumber, IKeyMap* keyMap, const ZelString* name, std::int32_t number,
                      std::int32_t count, const ZelVector<long>* list);

    const ZelString& getName() const { return m_name; }

    std::int32_t getDisplayNumber() const { return m_displayNumber; }
    IKeyMap* getKeyMap() const { return m_keyMap; }
    std::int32_t getNumber() const { return m_number; }
    std::int32_t getCount() const { return m_count; }
    const ZelVector<long>& getList() const { return m_list; }
    std::int32_t getFirstWord() const { return m_firstWord; }
    std::int32_t getSecondWord() const { return m_secondWord; }

private:
    std::int32_t m_firstWord;
    std::int32_t m_secondWord;
    ZelVector<long> m_list;
    std::int32_t m_displayNumber;
    IKeyMap* m_keyMap;
    std::int32_t m_number;
    std::int32_t m_count;
    ZelString m_name;
};

#endif
