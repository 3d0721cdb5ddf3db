/*
 * Writes chosen items below a root folder into a tar file. create() resets the state and opens the
 * output, then writeArchive() gathers the whole entry list, descending into folders, before it
 * writes a header and data for each entry. Output passes through writeBlock() in whole blocks,
 * which keeps m_blocks for the final padding and records a failed write in m_failed. Writing goes
 * on after such a failure, and create() reports it at the end.
 */
#include "ZelGeneral/file/TarArchive.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"

namespace {

constexpr std::int32_t kBlock = static_cast<std::int32_t>(TarEntryHeader::kBlockSize);
// The archive length is padded to a multiple of this many blocks.
constexpr std::uint32_t kRecordBlocks = 20;
constexpr int kModeRead = 5;
constexpr int kModeWrite = 6;

// The name below the root: the root's name, a backslash and the relative
// name, or the relative name alone for the disk's root folder.
ZelString tarPathBelow(const ZelFileInfo& root, const ZelString& relative)
{
    if (root.getName().isEmpty()) {
        return relative;
    }
    ZelString name(root.getName());
    name += "\\";
    name += relative;
    return name;
}

ZelFileInfo renamed(const ZelFileInfo& info, const ZelString& name)
{
    ZelFileInfo copy(info);
    copy.setName(name, false);
    return copy;
}

bool isTarDotName(const ZelString& name)
{
    return std::strcmp(name.c_str(), ".") == 0 || std::strcmp(name.c_str(), "..") == 0;
}

bool isDirectory(const ZelFileData& data)
{
    return (data.getAttributes() & ZelFileData::Directory) != 0;
}

} // namespace

bool TarArchive::create(const ZelFileInfo& root, const ZelFileInfo& tarFile, const ZelList<ZelFileInfo>& items)
{
    if (tarFile.getFileType() != FILE_TYPE_DISK || root.getFileType() != FILE_TYPE_DISK) {
        DebugInfo::reportAssert("TarArchive", 60);
        return false;
    }
    // Listing and input files share this disk, built on the root's shell; the output gets one from
    // its own description.
    m_disk = std::make_shared<IDisk>(nullptr, root.getOsShell());
    m_blocks = 0;
    m_failed = false;
    ZelDiskFile out(tarFile, std::make_shared<IDisk>(nullptr, tarFile.getOsShell()));
    if (!out.open(kModeWrite)) {
        return false;
    }
    writeArchive(out, root, items);
    int result = 0;
    // Bytes may still be buffered when the last block is written, so the close result decides
    // success together with m_failed.
    out.close(result);
    return !m_failed && result == 0;
}

void TarArchive::writeArchive(ZelText& out, const ZelFileInfo& root, const ZelList<ZelFileInfo>& items)
{
    ZelList<TarFileData> entries;
    for (const ZelFileInfo& item : items) {
        collectEntries(root, item.getName(), entries);
    }
    for (const TarFileData& entry : entries) {
        writeEntry(out, root, entry);
    }
    // Two zero blocks end a tar archive, and more follow to fill the record. Seven blocks of
    // entries become 9 with the end marks, then 11 more make 20.
    const std::uint8_t zero[TarEntryHeader::kBlockSize] = {};
    writeBlock(out, zero);
    writeBlock(out, zero);
    while (m_blocks % kRecordBlocks != 0) {
        writeBlock(out, zero);
    }
}

// The pattern is relative to the root, and so are the names collected. With the folder "docs" and
// a listed "a.txt", the entry is named "docs\a.txt".
void TarArchive::collectEntries(const ZelFileInfo& root, const ZelString& pattern, ZelList<TarFileData>& entries)
{
    ZelList<ZelFileData> listed;
    if (!m_disk->listFileData(renamed(root, tarPathBelow(root, pattern)), listed)) {
        return;
    }
    const ZelFileInfo patternInfo = renamed(root, pattern);
    ZelString directory;
    const bool hasDirectory = patternInfo.getDirectory(directory);
    for (const ZelFileData& data : listed) {
        // Without this, a folder's own "." entry would be searched again without end.
        if (isTarDotName(data.getName())) {
            continue;
        }
        ZelString relative;
        if (hasDirectory) {
            relative = directory;
            relative += "\\";
        }
        relative += data.getName();
        TarFileData entry{renamed(root, relative), data};
        entry.data.setName(relative);
        // A folder is added ahead of its contents, so an unpacker meets it before the files
        // inside.
        entries.addTail(entry);
        if (isDirectory(data)) {
            ZelString inside(relative);
            inside += "\\*.*";
            collectEntries(root, inside, entries);
        }
    }
}

void TarArchive::writeEntry(ZelText& out, const ZelFileInfo& root, const TarFileData& entry)
{
    m_header.build(entry.data);
    if (isDirectory(entry.data)) {
        writeHeader(out);
        return;
    }
    ZelDiskFile in(renamed(root, tarPathBelow(root, entry.info.getName())), m_disk);
    // The file is opened before its header is written, so one that cannot be opened leaves nothing
    // in the archive. m_failed is not set for it.
    if (!in.open(kModeRead)) {
        return;
    }
    writeHeader(out);
    writeFileData(out, in, entry.data.getSize());
    in.close();
}

void TarArchive::writeHeader(ZelText& out)
{
    // A path that does not fit goes out first as an entry of its own: a header, then the path in
    // whole blocks. The normal header with the shortened name must follow directly.
    if (m_header.hasLongName()) {
        const std::string path = m_header.getPath();
        TarEntryHeader longName;
        longName.buildLongName(path);
        writeBlock(out, longName.getBlock().data());
        // Counts the terminating NUL, matching the size buildLongName() puts in the header. A path
        // of exactly kBlockSize characters takes two blocks.
        const std::size_t length = path.size() + 1;
        for (std::size_t at = 0; at < length; at += TarEntryHeader::kBlockSize) {
            std::uint8_t block[TarEntryHeader::kBlockSize] = {};
            std::memcpy(block, path.c_str() + at, std::min(length - at, TarEntryHeader::kBlockSize));
            writeBlock(out, block);
        }
    }
    writeBlock(out, m_header.getBlock().data());
}

// Writes exactly the blocks the header's size calls for, whatever the file now holds: a shorter
// file is filled up with zeros and a longer one is cut. Otherwise the next header would not be
// where a reader looks for it.
void TarArchive::writeFileData(ZelText& out, ZelText& in, std::uint32_t size)
{
    std::uint32_t left = size;
    bool readable = true;
    while (left > 0) {
        std::uint8_t block[TarEntryHeader::kBlockSize] = {};
        const std::int32_t wanted = static_cast<std::int32_t>(std::min<std::uint32_t>(left, kBlock));
        std::int32_t got = 0;
        // A read may deliver less than asked, so it is repeated until the block has its bytes or
        // the input ends.
        while (readable && got < wanted) {
            const std::int32_t n = in.read(block + got, 1, wanted - got);
            if (n <= 0) {
                readable = false;
                break;
            }
            got += n;
        }
        writeBlock(out, block);
        left -= static_cast<std::uint32_t>(wanted);
    }
}

void TarArchive::writeBlock(ZelText& out, const void* block)
{
    if (out.write(block, 1, kBlock) != kBlock) {
        m_failed = true;
    }
    // Failed writes count as well, or the padding loop in writeArchive() would not end when the
    // output refuses data.
    ++m_blocks;
}
