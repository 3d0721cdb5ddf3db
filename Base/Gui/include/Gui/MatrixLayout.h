// MatrixLayout: places controls in the cells of a grid. Columns are
// columnWidth wide unless given a width of their own (at most 20), rows
// rowHeight high; a control is aligned in its cell by alignInBox (1 start,
// 0 and 2 centred, 3 end) and its own x and y stay an offset within it.
//
//     MatrixLayout grid(20, 30, 100, 40);
//     grid.setColumnWidth(1, 60);
//     grid.add(2, 2, &button, 1, 1);   // the button's box starts at (180, 110)
//     menu.addControls(grid);
#ifndef GUI_MATRIXLAYOUT_H
#define GUI_MATRIXLAYOUT_H

#include "Gui/GuiControlLayout.h"
#include "ZelBasic/ZelMap.h"

class MatrixLayout : public GuiControlLayout {
public:
    MatrixLayout(int originX, int originY, int columnWidth, int rowHeight);

    void setColumnWidth(long column, long width) { m_columnWidths.insert(column, width); }
    virtual void add(long row, long column, GuiControl* control, int hAlign, int vAlign);

private:
    long widthOf(long column) const;

    int m_columnWidth;
    ZelMap<long, long> m_columnWidths;
    int m_rowHeight;
};

#endif
