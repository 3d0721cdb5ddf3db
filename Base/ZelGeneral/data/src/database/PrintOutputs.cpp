/*
 * Console helpers over PrintList; printString passes its text as an argument, so percent signs in
 * it print unchanged.
 */
#include "ZelGeneral/database/PrintOutputs.h"

#include "Hw/PrintList.h"

int printString(const ZelString& text) { return printText("%s", text.c_str()); }

void printChar(long character) { PrintList::instance()->putCommandChar(static_cast<char>(character)); }

void clearInputLine() { PrintList::instance()->clearCommandLine(); }

long getConsoleWidth() { return PrintList::instance()->getLineLength(); }
