// One slot of the RAM disk: a named file whose contents are a chain of
// 500-byte clusters drawn from, and returned to, the RAM disk's shared
// cluster pool. Checks name the source RamDiskFile.
#ifndef ZELGENERAL_FILE_RAMDISKFILE_H
#define ZELGENERAL_FILE_RAMDISKFILE_H

#include <cstdint>
#include <list>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelSystemTime.h"

struct RamDiskCluster {
    static constexpr std::int32_t kSize = 500;
    unsigned char data[kSize] = {};
    std::int32_t position = 0;  // next byte to read or write
    std::int32_t count = 0;     // bytes held
};

// The spare clusters shared by all slots, with a lock of its own so that
// slots written from different threads take and return nodes safely. Nodes
// are never given back to the heap.
class RamDiskClusterPool {
public:
    RamDiskClusterPool();
    ~RamDiskClusterPool();
    RamDiskClusterPool(const RamDiskClusterPool&) = delete;
    RamDiskClusterPool& operator=(const RamDiskClusterPool&) = delete;

    // Appends one node to the chain (from the pool, or newly allocated).
    void takeInto(std::list<RamDiskCluster>& chain);
    // Moves every node of the chain into the pool.
    void giveBack(std::list<RamDiskCluster>& chain);
    std::int64_t spareCount();
    // Every cluster the pool has made: the spare ones and those the files
    // hold.
    std::int64_t madeCount();

private:
    struct Lock;
    Lock* m_lock;
    std::list<RamDiskCluster> m_spare;
    std::int64_t m_made = 0;
};

class RamDiskFile {
public:
    RamDiskFile();
    RamDiskFile(const RamDiskFile&) = delete;
    RamDiskFile& operator=(const RamDiskFile&) = delete;

    // The pool the slot draws from (set by the RAM disk).
    void setPool(RamDiskClusterPool* pool) { m_pool = pool; }

    bool open(const ZelString& name, int mode);
    bool close();
    // Only while closed: clusters back to the pool, the slot free.
    bool remove();

    // The next byte, or -1 at the end (the end flag is then set).
    int readByte();
    bool writeByte(unsigned char byte);

    // Text and block operations that keep the times.
    bool writeCharacter(unsigned char byte);
    // Modes 2 and 4: CR inserted before every LF, CR LF at the end with
    // newline.
    bool writeString(const char* text, bool newline);
    std::int32_t writeBlock(const void* data, std::int32_t itemSize, std::int32_t itemCount);
    std::int32_t readBlock(void* buffer, std::int32_t itemSize, std::int32_t itemCount);
    int readCharacter();
    bool readLine(char* buffer, std::int32_t size, bool keepNewline);
    bool readLine(ZelString& line, bool keepNewline);

    bool isInUse() const { return m_inUse; }
    bool isEndReached() const { return m_endFlag; }
    int getMode() const { return m_mode; }
    const ZelString& getName() const { return m_name; }
    std::int32_t getByteCount() const { return m_byteCount; }

    ZelSystemTime creationTime;
    ZelSystemTime lastAccessTime;
    ZelSystemTime lastWriteTime;

private:
    // Stores the current cluster into the chain.
    void flushCluster();
    void truncate();
    void touchAccess();
    void touchWrite();

    bool m_endFlag;
    bool m_appendFlag;
    ZelString m_name;
    int m_mode;
    std::list<RamDiskCluster> m_clusters;
    RamDiskCluster m_current;
    std::list<RamDiskCluster>::iterator m_readCursor;
    std::int32_t m_byteCount;
    bool m_inUse;
    RamDiskClusterPool* m_pool;
};

#endif
