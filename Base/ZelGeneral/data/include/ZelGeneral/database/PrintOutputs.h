// The console print functions beside printText and printTextXY
// (Hw/PrintList.h), all over the program's print list. The start-up installs
// the print hooks with startConsoleOutput (Hw/PrintList.h).
#ifndef ZELGENERAL_DATABASE_PRINTOUTPUTS_H
#define ZELGENERAL_DATABASE_PRINTOUTPUTS_H

#include "ZelBasic/ZelString.h"

// printText of the text as it is ("%s").
int printString(const ZelString& text);
// A character at the end of the console's input line; 8 removes the last.
void printChar(long character);
void clearInputLine();
// The console's line width.
long getConsoleWidth();

#endif
