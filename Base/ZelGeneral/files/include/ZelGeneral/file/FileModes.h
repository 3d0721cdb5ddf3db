// The open modes, by ZelText number, that read (1 and 5) and that write (2,
// 4, 6 and 8); the read-and-update modes 3 and 7 are neither.
#ifndef ZELGENERAL_FILE_FILEMODES_H
#define ZELGENERAL_FILE_FILEMODES_H

#include "ZelBasic/ZelText.h"

namespace zel::file {

inline bool isReadMode(int mode)
{
    return mode == ZelText::TextRead || mode == ZelText::BinaryRead;
}

inline bool isWriteMode(int mode)
{
    return mode == ZelText::TextWrite || mode == ZelText::TextAppend || mode == ZelText::BinaryWrite ||
           mode == ZelText::BinaryAppend;
}

} // namespace zel::file

#endif
