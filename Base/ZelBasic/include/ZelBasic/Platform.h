// Platform functions: the table from the framework's logical key
// numbers to platform key codes, and file deletion.
#ifndef ZELBASIC_PLATFORM_H
#define ZELBASIC_PLATFORM_H

// The platform key code of a logical key index; 0 for an index above 27.
// 0: 8 (backspace), 1: 13 (return), 2: 27 (escape), 3: 38 (up), 4: 40 (down),
// 5: 37 (left), 6: 39 (right), 7: 36 (home), 8: 35 (end), 9: 45 (insert),
// 10: 46 (delete), 11: 33 (page up), 12: 34 (page down), 13..24: 112..123
// (F1..F12), 25: 20 (caps lock), 26: 151, 27: 152.
unsigned int platformKeyCode(unsigned int index);

// Deletes the file; true on success.
bool deleteFile(const char* name);

#endif
