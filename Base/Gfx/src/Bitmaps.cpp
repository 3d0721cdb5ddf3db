// The bitmap table: records registered in order, converted once into
// device bitmaps of our own, drawn opaque or white-keyed transparent.
#include <map>
#include <memory>
#include <vector>

#include "DrawState.h"
#include "Gfx/Gfx.h"

// A converted bitmap: monochrome (ink flags) or colours from the palette as
// it was at conversion time.
struct GfxDeviceBitmap {
    int width = 0;
    int height = 0;
    bool monochrome = true;
    // One byte per pixel, 1 for ink and 0 for paper, row after row; filled for monochrome bitmaps
    // only. No colour is stored, so each draw uses the text colours current at that time.
    std::vector<std::uint8_t> ink;
    // Finished pixel values, filled for the colour formats only. A later palette change does not
    // reach them until gfxLoadBitmaps runs again.
    std::vector<std::uint32_t> colors;
};

using namespace gfx;

namespace {

// The failed-check place of unknown and refused bitmaps.
const char* const kBitmapFile = "Base/Gfx/SharedSource/IBmp";
constexpr long kBitmapCheck = 90;

// byId holds positions in records, not pointers, so it survives growth of the vector. converted
// owns the bitmaps; each record's handle merely points into it.
struct BitmapTable {
    std::vector<IBmp> records;
    std::map<int, std::size_t> byId;
    std::vector<std::unique_ptr<GfxDeviceBitmap>> converted;
    bool loaded = false;
};

BitmapTable& table()
{
    // Built on the first call, so a registration during static initialisation finds a constructed
    // table.
    static BitmapTable s_table;
    return s_table;
}

int word(const unsigned char* data, int offset)
{
    // Low byte first: the bytes 0x80, 0x02 give 0x0280 = 640. The result lies in 0..65535, never
    // negative.
    return data[offset] | (data[offset + 1] << 8);
}

int bit(const unsigned char* row, int x)
{
    // For x = 10 this reads byte 1 and shifts by 7 - 2 = 5, the third bit from the left.
    return (row[x >> 3] >> (7 - (x & 7))) & 1;
}

// Converts the record's image, or gives none when its header lies about
// the data (rows beyond the data size, rows too short for the width, a
// format other than the three of the table).
std::unique_ptr<GfxDeviceBitmap> convert(const IBmp& record)
{
    // The twelve header bytes must be there before any word of them is read.
    if (record.data == nullptr || record.dataSize < 12) {
        return nullptr;
    }
    const unsigned char* data = record.data;
    const int width = word(data, 0);
    const int height = word(data, 2);
    const int bytesPerRow = word(data, 6);
    const int bits = word(data, 8);
    const int planes = word(data, 10);
    const bool monochrome = bits == 1 && planes == 1;
    const bool fourPlanes = bits == 1 && planes == 4;
    const bool nibbles = bits == 4 && planes == 1;
    if (!monochrome && !fourPlanes && !nibbles) {
        return nullptr;
    }
    // Whole bytes for one row: a width of 10 needs 2 bytes at one bit per pixel and 5 at four.
    const long long needRow = nibbles ? (width + 1) / 2 : (width + 7) / 8;
    // 64 bits wide because three header words are multiplied: 65535 * 4 * 65535 would overflow an
    // int.
    const long long rows = static_cast<long long>(height) * planes;
    // Rows may be longer than needed, and data may follow the last one. Four planes of 4 rows with
    // 2 bytes each need 12 + 16 * 2 = 44 bytes.
    if (bytesPerRow < needRow || 12 + rows * bytesPerRow > record.dataSize) {
        return nullptr;
    }
    auto bitmap = std::make_unique<GfxDeviceBitmap>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->monochrome = monochrome;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const unsigned char* pixels = data + 12;
    const std::size_t planeSize = static_cast<std::size_t>(height) * static_cast<std::size_t>(bytesPerRow);
    if (monochrome) {
        bitmap->ink.resize(count);
    } else {
        bitmap->colors.resize(count);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            const unsigned char* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(bytesPerRow);
            if (monochrome) {
                bitmap->ink[at] = static_cast<std::uint8_t>(bit(row, x));
                continue;
            }
            int index = 0;
            if (fourPlanes) {
                for (int k = 0; k < 4; ++k) {
                    // The planes are inverted: bits 0, 1, 1, 0 in planes 0 to 3 give 1 + 8 =
                    // colour 9.
                    if (bit(row + planeSize * static_cast<std::size_t>(k), x) == 0) {
                        index |= 1 << k;
                    }
                }
            } else {
                // Two pixels share a byte: x = 4 takes the high nibble of byte 2, x = 5 the low
                // one.
                const unsigned char byte = row[x >> 1];
                index = (x & 1) == 0 ? byte >> 4 : byte & 0x0F;
            }
            bitmap->colors[at] = state().colors[index];
        }
    }
    return bitmap;
}

// Before the first load the answer is null without a report, even for a known id. A refused record
// is found but has a null handle, and is not reported again here.
const GfxDeviceBitmap* bitmapOf(int id, bool report)
{
    BitmapTable& t = table();
    if (!t.loaded) {
        return nullptr;
    }
    auto found = t.byId.find(id);
    if (found == t.byId.end()) {
        if (report) {
            reportFailure(kBitmapFile, kBitmapCheck, id);
        }
        return nullptr;
    }
    return t.records[found->second].handle;
}

}  // namespace

// Only the pointers to data and name are copied, so the image must still exist when gfxLoadBitmaps
// reads it. A record added after a load cannot be found by id until the next load.
void bmpRegister(const IBmp& record)
{
    std::lock_guard<std::recursive_mutex> lock(drawMutex());
    IBmp copy = record;
    copy.handle = nullptr;
    table().records.push_back(copy);
}

void registerBitmap(const unsigned char* data, int id, const char* name, int byteSize, int width, int height)
{
    IBmp record;
    record.data = data;
    record.id = id;
    record.name = name;
    record.dataSize = byteSize;
    record.width = width;
    record.height = height;
    bmpRegister(record);
}

// Rebuilds everything from the records, so handles given out by an earlier load are no longer
// valid afterwards. The palette must be set before the call, since colour bitmaps take their
// pixels from it here.
void gfxLoadBitmaps()
{
    std::lock_guard<std::recursive_mutex> lock(drawMutex());
    BitmapTable& t = table();
    t.byId.clear();
    t.converted.clear();
    for (std::size_t i = 0; i < t.records.size(); ++i) {
        // When an id is registered twice, the later record wins.
        t.byId[t.records[i].id] = i;
    }
    for (IBmp& record : t.records) {
        std::unique_ptr<GfxDeviceBitmap> bitmap = convert(record);
        // The raw pointer stays good after the move below, which transfers ownership without
        // moving the bitmap itself.
        record.handle = bitmap.get();
        if (bitmap == nullptr) {
            reportFailure(kBitmapFile, kBitmapCheck, record.id);
            continue;
        }
        t.converted.push_back(std::move(bitmap));
    }
    t.loaded = true;
}

GfxDeviceBitmap* gfxFindBitmapHandle(int id)
{
    std::lock_guard<std::recursive_mutex> lock(drawMutex());
    return const_cast<GfxDeviceBitmap*>(bitmapOf(id, true));
}

// Answers with the size given at registration, not the one in the image header, so a refused
// bitmap has a size too. An unknown id gives 0 x 0 without a report, and either pointer may be
// null.
void gfxGetBitmapSize(int id, int* width, int* height)
{
    std::lock_guard<std::recursive_mutex> lock(drawMutex());
    int w = 0;
    int h = 0;
    BitmapTable& t = table();
    if (t.loaded) {
        auto found = t.byId.find(id);
        if (found != t.byId.end()) {
            w = t.records[found->second].width;
            h = t.records[found->second].height;
        }
    }
    if (width != nullptr) *width = w;
    if (height != nullptr) *height = h;
}

void gfxBlitBitmap(const GfxDeviceBitmap* bitmap, int x, int y, bool transparent)
{
    DrawScope scope;
    if (!scope || bitmap == nullptr) return;
    Surface& surface = scope.surface();
    const DrawState& s = state();
    const std::uint32_t white = rgb(255, 255, 255);
    for (int row = 0; row < bitmap->height; ++row) {
        for (int col = 0; col < bitmap->width; ++col) {
            const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap->width) + static_cast<std::size_t>(col);
            if (bitmap->monochrome) {
                const bool ink = bitmap->ink[at] != 0;
                if (ink) {
                    surface.plot(x + col, y + row, s.textColor);
                } else if (!transparent) {
                    surface.plot(x + col, y + row, s.backColor);
                }
            } else if (!transparent || bitmap->colors[at] != white) {
                surface.plot(x + col, y + row, bitmap->colors[at]);
            }
        }
    }
    scope.drawn();
}

void gfxDrawBitmap(int id, int x, int y)
{
    DrawScope scope;
    // Leaving before the lookup means that an unknown id is not reported while drawing is
    // impossible.
    if (!scope) return;
    gfxBlitBitmap(bitmapOf(id, true), x, y, false);
}

void gfxDrawBitmapTransparent(int id, int x, int y)
{
    DrawScope scope;
    if (!scope) return;
    gfxBlitBitmap(bitmapOf(id, true), x, y, true);
}
