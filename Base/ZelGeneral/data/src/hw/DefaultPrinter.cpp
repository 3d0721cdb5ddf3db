#include "ZelGeneral/hw/DefaultPrinter.h"

#include "Hw/Cprin.h"
#include "ZelBasic/Singleton.h"

namespace {

// The holder that owns the program's printer.
struct DefaultPrinterHolder {
    DefaultPrinter printer;
};

} // namespace

DefaultPrinter* DefaultPrinter::instance()
{
    return &Singleton<DefaultPrinterHolder>::getInstance()->printer;
}

DefaultPrinter::~DefaultPrinter() = default;

void DefaultPrinter::print(const char* line)
{
    Cprin_printLine(line != nullptr ? line : "");
}
