/*
 * Places controls in a grid of equal rows and individually wide columns, collecting them in
 * m_controls.
 */
#include "Gui/MatrixLayout.h"

#include "Gui/Draw.h"
#include "Gui/GuiControl.h"

MatrixLayout::MatrixLayout(int originX, int originY, int columnWidth, int rowHeight)
    : GuiControlLayout(originX, originY), m_columnWidth(columnWidth), m_columnWidths(20), m_rowHeight(rowHeight)
{
}

long MatrixLayout::widthOf(long column) const
{
    // The common width stands unless the column has its own entry.
    long width = m_columnWidth;
    m_columnWidths.find(column, width);
    return width;
}

void MatrixLayout::add(long row, long column, GuiControl* control, int hAlign, int vAlign)
{
    long columnStart = m_originX;
    for (long c = 0; c < column; ++c) {
        // With origin 10 and widths 50 and 70, column 2 starts at 130.
        columnStart += widthOf(c);
    }
    const int x = alignInBox(static_cast<int>(columnStart), static_cast<int>(widthOf(column)), control->getWidth(),
                             hAlign);
    // The control's previous x and y act as offsets from the aligned position, so adding it twice
    // would shift it twice.
    control->setX(x + control->getX());
    const int rowStart = m_originY + static_cast<int>(row) * m_rowHeight;
    const int y = alignInBox(rowStart, m_rowHeight, control->getHeight(), vAlign);
    control->setY(y + control->getY());
    m_controls.push_back(control);
}
