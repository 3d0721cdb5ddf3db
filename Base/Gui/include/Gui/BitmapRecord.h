// BitmapRecord: one compiled-in bitmap of a generated bitmap table: its
// data in the 12-byte-header format of the drawing layer, id, name, byte
// size, width and height.
#ifndef GUI_BITMAPRECORD_H
#define GUI_BITMAPRECORD_H

struct BitmapRecord {
    const unsigned char* data;
    int id;
    const char* name;
    int byteSize;
    int width;
    int height;
};

#endif
