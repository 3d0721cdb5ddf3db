#include "ZelGeneral/console/IConsoleCommandDisplay.h"

#include "Hw/PrintList.h"

IConsoleCommandDisplay::~IConsoleCommandDisplay() = default;

void PrintListCommandDisplay::putCommandChar(char c)
{
    PrintList::instance()->putCommandChar(c);
}

void PrintListCommandDisplay::clearCommandLine()
{
    PrintList::instance()->clearCommandLine();
}

void PrintListCommandDisplay::printLine(const char* text)
{
    PrintList::instance()->printLine(text);
}

int PrintListCommandDisplay::getLineLength()
{
    return PrintList::instance()->getLineLength();
}
