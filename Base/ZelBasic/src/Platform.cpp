// Platform functions.
#include "ZelBasic/Platform.h"

#include <cstdio>
#include <mutex>

// Indexes 13 to 24 form a run starting at 112, so 15 gives 114. An index above 27 gives 0.
unsigned int platformKeyCode(unsigned int index)
{
    static unsigned int table[28];
    static std::once_flag filled;
    // Threads that arrive during the first call wait until the table is filled.
    std::call_once(filled, [] {
        const unsigned int fixed[13] = {8, 13, 27, 38, 40, 37, 39, 36, 35, 45, 46, 33, 34};
        for (unsigned int i = 0; i < 13; ++i) {
            table[i] = fixed[i];
        }
        for (unsigned int i = 0; i < 12; ++i) {
            table[13 + i] = 112 + i;
        }
        table[25] = 20;
        table[26] = 151;
        table[27] = 152;
    });
    return index <= 27 ? table[index] : 0;
}

bool deleteFile(const char* name)
{
    return name != nullptr && std::remove(name) == 0;
}
