// DefaultPrinter: writes text lines on the console (Cprin_printLine). The
// program keeps one, reached through DefaultPrinter::instance().
#ifndef ZELGENERAL_HW_DEFAULTPRINTER_H
#define ZELGENERAL_HW_DEFAULTPRINTER_H

class DefaultPrinter {
public:
    // The program's printer, created on first use under the singleton mutex.
    static DefaultPrinter* instance();

    virtual ~DefaultPrinter();
    virtual void print(const char* line);
};

#endif
