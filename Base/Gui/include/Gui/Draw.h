// The frame drawing functions of the controls: a filled bevelled frame,
// raised or sunken; an etched double-line frame; and the placing of an item
// in a box. They draw through the drawing layer on its current surface.
#ifndef GUI_DRAW_H
#define GUI_DRAW_H

// Fills the box in fillSunken or fillRaised, then draws the upper and left
// edges with the 2-pixel pen of colour 0 (sunken) or 11 (raised) and the
// lower and right edges with the other one.
void drawBevelFrame(int x, int y, int width, int height, bool sunken, int fillSunken, int fillRaised);
// Eight 1-pixel lines in draw styles 20 and 18 (colours 14 and 11).
void drawEtchedFrame(int x, int y, int width, int height);
// The start of an item itemSize long in the box from position, boxSize
// long: mode 0 or 2 centred, 1 at the start, 3 at the end, others 0.
int alignInBox(int position, int boxSize, int itemSize, int mode);

#endif
