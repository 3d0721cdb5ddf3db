// An output that shows texts at a column and row.
#ifndef HW_IXYPRINTER_H
#define HW_IXYPRINTER_H

class IXYPrinter {
public:
    virtual ~IXYPrinter();
    virtual void printAt(int column, int row, const char* text) = 0;
};

#endif
