// The GUI's 37 compiled-in bitmaps and the 46 monochrome button bitmaps of
// the operator panels. Their ids are the constants of GuiBitmapIds.h
// (1001..1037) and ButtonBitmapIds.h (1..46), generated with the tables.
#ifndef GUI_GUIBITMAPS_H
#define GUI_GUIBITMAPS_H

#include "Gui/BitmapRecord.h"
#include "Gui/ButtonBitmapIds.h"
#include "Gui/GuiBitmapIds.h"

extern const BitmapRecord kGuiBitmapTable[];
extern const int kGuiBitmapTableCount;
extern const BitmapRecord kButtonBitmapTable[];
extern const int kButtonBitmapTableCount;

// Registers the 37 GUI bitmaps with the drawing layer, in table order;
// called once before the GUI process is created.
void registerGuiBitmaps();
// Registers the 46 button bitmaps, in id order; called once at start-up.
void registerButtonBitmaps();

#endif
