// The 8-bit texts of the GUI are code page 1252: widening decodes each byte
// (0x80..0x9F by the code page's table; its five unused codes are dropped),
// narrowing refuses a text with a character the code page cannot hold.
#ifndef GUI_CP1252_H
#define GUI_CP1252_H

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"

ZelStringUC widenCp1252(const ZelString& text);
// False, out unchanged, when a character has no code page 1252 code.
bool narrowCp1252(const ZelStringUC& text, ZelString& out);

#endif
