#include "ZelBasic/GZipLib.h"

#include <zlib.h>

#include <cstdio>

#include "ZelBasic/DebugInfo.h"

namespace {
const char* const kGZipLibSource = "GZipLib.cpp";
}

GZipLib::GZipLib() : m_buffer(new char[kBlockSize]) {}

GZipLib::~GZipLib() = default;

bool GZipLib::compressFile(const char* source, const char* destination, int level)
{
    if (level < 1) {
        level = 1;
    } else if (level > 9) {
        level = 9;
    }
    char mode[8];
    std::snprintf(mode, sizeof mode, "wb%d ", level);

    std::FILE* in = std::fopen(source, "rb");
    if (in == nullptr) {
        return false;
    }
    gzFile out = gzopen(destination, mode);
    if (out == nullptr) {
        DebugInfo::reportAssert(kGZipLibSource, 58);
        std::fclose(in);
        return false;
    }
    bool result = true;
    for (;;) {
        const std::size_t count = std::fread(m_buffer.get(), 1, kBlockSize, in);
        if (count == 0) {
            if (std::ferror(in) != 0) {
                DebugInfo::reportAssert(kGZipLibSource, 67);
                result = false;
            }
            break;
        }
        if (gzwrite(out, m_buffer.get(), static_cast<unsigned>(count)) != static_cast<int>(count)) {
            DebugInfo::reportAssert(kGZipLibSource, 77);
            result = false;
            break;
        }
    }
    std::fclose(in);
    if (gzclose(out) != Z_OK) {
        DebugInfo::reportAssert(kGZipLibSource, 85);
        return false;
    }
    return result;
}

bool GZipLib::decompressFile(const char* source, const char* destination)
{
    gzFile in = gzopen(source, "rb");
    if (in == nullptr) {
        DebugInfo::reportAssert(kGZipLibSource, 101);
        return false;
    }
    // zlib copies a file without gzip header as it is (an empty one too):
    // that is no packed file, and nothing is written for it.
    if (gzdirect(in) != 0) {
        DebugInfo::reportAssert(kGZipLibSource, 104);
        gzclose(in);
        return false;
    }
    std::FILE* out = std::fopen(destination, "wb");
    if (out == nullptr) {
        DebugInfo::reportAssert(kGZipLibSource, 107);
        gzclose(in);
        return false;
    }
    bool result = true;
    for (;;) {
        const int count = gzread(in, m_buffer.get(), kBlockSize);
        if (count < 0) {
            DebugInfo::reportAssertValue(kGZipLibSource, 115, count);
            result = false;
            break;
        }
        if (count == 0) {
            break;
        }
        if (std::fwrite(m_buffer.get(), 1, static_cast<std::size_t>(count), out) != static_cast<std::size_t>(count)) {
            DebugInfo::reportAssert(kGZipLibSource, 125);
            result = false;
            break;
        }
    }
    if (std::fclose(out) != 0 && result) {
        DebugInfo::reportAssert(kGZipLibSource, 125);
        result = false;
    }
    if (gzclose(in) != Z_OK) {
        DebugInfo::reportAssert(kGZipLibSource, 133);
        return false;
    }
    return result;
}
