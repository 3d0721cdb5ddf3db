// zel::file::MultiFileIndexHandler: the ring of data files 0.bin, 1.bin, ...
// of a multi-file history in one directory, and its index file index.bin
// that remembers the oldest and the current file across restarts.
//
// Index file, 24 bytes of 32-bit little-endian values: identifier, number of
// files n, oldest counter (modulus n, value), current counter (modulus n,
// value).
//
// At construction an index with another identifier or file count, or none
// at all, discards the directory and starts a fresh ring. A torn index (a
// size other than 24 bytes, or counters that do not fit the ring) is moved
// aside to "index.bad" and rebuilt from the data files: the newest non-empty
// file is the current one, the first non-empty file after it in ring order
// the oldest, so the records survive.
#ifndef ZELGENERAL_FILE_MULTIFILEINDEXHANDLER_H
#define ZELGENERAL_FILE_MULTIFILEINDEXHANDLER_H

#include <cstdint>
#include <memory>

#include "ZelBasic/ZelQueue.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace zel::file {

// value = (value + 1) mod modulus on every advance.
struct CyclicCounter {
    std::int32_t modulus;
    std::int32_t value;
    void advance() { value = modulus > 0 ? (value + 1) % modulus : 0; }
};

class IMultiFileIndexHandler {
public:
    virtual ~IMultiFileIndexHandler() = default;
    virtual bool reset() = 0;
    virtual bool advance() = 0;
    virtual std::shared_ptr<ZelFile> getCurrentFile() = 0;
    virtual std::shared_ptr<ZelFile> getFile(std::int32_t index) = 0;
    virtual std::int32_t listIndexes(ZelQueue<std::int32_t>& indexes) = 0;
};

class MultiFileIndexHandler : public IMultiFileIndexHandler {
public:
    // A ring of count + 1 files below the directory (created with its
    // parents when missing), made through the factory (not owned).
    MultiFileIndexHandler(IZelFileFactory& factory, const ZelFileInfo& directory, std::int32_t count,
                          std::int32_t identifier, ZelFileFormat format);
    ~MultiFileIndexHandler() override;

    // Both counters to 0, every data file removed, file 0 emptied.
    bool reset() override;
    // The next file becomes current (and emptied); the oldest moves on when
    // reached. False when the file cannot be emptied (it is open elsewhere)
    // or the index cannot be written.
    bool advance() override;
    std::shared_ptr<ZelFile> getCurrentFile() override;
    std::shared_ptr<ZelFile> getFile(std::int32_t index) override;
    // The indexes from the oldest to the current, in ring order.
    std::int32_t listIndexes(ZelQueue<std::int32_t>& indexes) override;

    std::int32_t getFileCount() const { return m_n; }
    std::int32_t getOldest() const { return m_oldest.value; }
    std::int32_t getCurrent() const { return m_current.value; }

private:
    enum class StoredIndex { Matching, Other, Torn };

    StoredIndex readIndex();
    bool writeIndex();
    bool emptyFile(std::int32_t index);
    void startFresh(const ZelFileInfo& directory);
    void rebuild();

    std::int32_t m_n;
    std::int32_t m_identifier;
    std::int32_t m_storedCount;
    CyclicCounter m_oldest;
    CyclicCounter m_current;
    std::shared_ptr<ZelFile> m_indexFile;
    ZelVector<std::shared_ptr<ZelFile>> m_files;
    ZelFileInfo m_directory;
};

} // namespace zel::file

#endif
