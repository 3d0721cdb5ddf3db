// IBmp: one compiled-in bitmap as the drawing layer registers it.
//
// Image data (16-bit values little-endian):
//
// | offset | size | meaning                                   |
// |--------|------|-------------------------------------------|
// | 0      | 2    | width in pixels                           |
// | 2      | 2    | height in pixels                          |
// | 4      | 2    | not used (0)                              |
// | 6      | 2    | bytes per row of one plane                |
// | 8      | 2    | bits per pixel (1 or 4)                   |
// | 10     | 2    | number of planes (1 or 4)                 |
// | 12     | rows | per plane, height rows of (bytes per row) |
//
// Rows run top first, pixels from the most significant bit of each byte.
// 1 bit and 1 plane is monochrome (a set bit is ink); 1 bit and 4 planes
// gives each pixel the colour whose bit k is set when plane k's bit is
// clear; 4 bits and 1 plane gives each pixel its nibble, high nibble first.
// Colours 0..15 are the palette's at load time. A header whose rows do not
// fit in dataSize, or that names another format, is refused at load time.
#ifndef GFX_IBMP_H
#define GFX_IBMP_H

struct GfxDeviceBitmap;

struct IBmp {
    GfxDeviceBitmap* handle = nullptr;  // made by gfxLoadBitmaps
    int height = 0;
    int width = 0;
    int dataSize = 0;                   // bytes of data, header included
    const char* name = "BMP_NONE";
    int id = 0;
    const unsigned char* data = nullptr;
};

#endif
