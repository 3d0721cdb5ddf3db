/*
 * Registers the records of the general and the button bitmap table with the graphics layer in
 * table order, through a separate call for each table.
 */
#include "Gui/GuiBitmaps.h"

#include "Gfx/Gfx.h"

namespace {

void registerTable(const BitmapRecord* table, int count)
{
    for (int i = 0; i < count; ++i) {
        const BitmapRecord& r = table[i];
        registerBitmap(r.data, r.id, r.name, r.byteSize, r.width, r.height);
    }
}

}  // namespace

void registerGuiBitmaps()
{
    registerTable(kGuiBitmapTable, kGuiBitmapTableCount);
}

void registerButtonBitmaps()
{
    registerTable(kButtonBitmapTable, kButtonBitmapTableCount);
}
