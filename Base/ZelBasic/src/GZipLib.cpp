/*
 * Packs and unpacks files through zlib, one block at a time. Both directions share the object's
 * buffer and m_writeResult, so an object can serve only one call at a time. Each call starts
 * m_writeResult at -1; it becomes 0 when the writing ended without a failure, or the errno of the
 * first write failure. The bool result covers read failures too, so it can be false while
 * m_writeResult is 0.
 */
#include "ZelBasic/GZipLib.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>

#include "ZelBasic/DebugInfo.h"

namespace {

const char* const kGZipLibSource = "GZipLib.cpp";

// The errno behind a failed write of a gzip stream; EIO when zlib's own
// error is not one of the file's.
int gzipStreamError(gzFile stream)
{
    int error = Z_OK;
    gzerror(stream, &error);
    return error == Z_ERRNO && errno != 0 ? errno : EIO;
}

} // namespace

GZipLib::GZipLib() : m_buffer(new char[kBlockSize]) {}

GZipLib::~GZipLib() = default;

void GZipLib::noteWriteFailure(int error)
{
    // The first failure of a call is the one that tells.
    if (m_writeResult <= 0) {
        // An errno of 0 is replaced by EIO, so that a failure cannot be mistaken for the 0 that
        // means success.
        m_writeResult = error != 0 ? error : EIO;
    }
}

// Changes only the initial -1; a failure already noted stays.
void GZipLib::noteWritesEnded()
{
    if (m_writeResult < 0) {
        m_writeResult = 0;
    }
}

bool GZipLib::compressFile(const char* source, const char* destination, int level)
{
    // The clamp keeps the level to one digit for the mode string: 12 becomes 9 and gives "wb9 ".
    if (level < 1) {
        level = 1;
    } else if (level > 9) {
        level = 9;
    }
    char mode[8];
    std::snprintf(mode, sizeof mode, "wb%d ", level);
    m_writeResult = -1;

    std::FILE* in = std::fopen(source, "rb");
    if (in == nullptr) {
        // m_writeResult stays -1 here, since no output was even opened.
        return false;
    }
    gzFile out = gzopen(destination, mode);
    if (out == nullptr) {
        // errno is taken before the report, which could change it.
        noteWriteFailure(errno);
        DebugInfo::reportAssert(kGZipLibSource, 58);
        std::fclose(in);
        return false;
    }
    bool result = true;
    for (;;) {
        const std::size_t count = std::fread(m_buffer.get(), 1, kBlockSize, in);
        if (count == 0) {
            // A count of 0 means either end of file or a read error; only ferror tells them apart.
            if (std::ferror(in) != 0) {
                DebugInfo::reportAssert(kGZipLibSource, 67);
                result = false;
            }
            break;
        }
        if (gzwrite(out, m_buffer.get(), static_cast<unsigned>(count)) != static_cast<int>(count)) {
            DebugInfo::reportAssert(kGZipLibSource, 77);
            noteWriteFailure(gzipStreamError(out));
            result = false;
            break;
        }
    }
    std::fclose(in);
    // gzclose writes out what zlib still holds, so a full disk may show only here. errno is
    // cleared first so that an old value is not taken for the cause.
    errno = 0;
    if (gzclose(out) != Z_OK) {
        DebugInfo::reportAssert(kGZipLibSource, 85);
        noteWriteFailure(errno);
        return false;
    }
    noteWritesEnded();
    return result;
}

bool GZipLib::decompressFile(const char* source, const char* destination)
{
    m_writeResult = -1;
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
    // Opened only after the header check, so a source that is not gzip leaves an existing
    // destination untouched.
    std::FILE* out = std::fopen(destination, "wb");
    if (out == nullptr) {
        noteWriteFailure(errno);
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
            noteWriteFailure(errno);
            result = false;
            break;
        }
    }
    errno = 0;
    // fclose flushes the last buffered bytes and can fail even if each fwrite succeeded. The
    // assert is reported only if nothing failed before.
    if (std::fclose(out) != 0) {
        noteWriteFailure(errno);
        if (result) {
            DebugInfo::reportAssert(kGZipLibSource, 125);
        }
        result = false;
    }
    noteWritesEnded();
    // A gzip stream that was cut short can read to its end without a negative count; zlib then
    // reports it on closing, so this result must be checked.
    if (gzclose(in) != Z_OK) {
        DebugInfo::reportAssert(kGZipLibSource, 133);
        return false;
    }
    return result;
}
