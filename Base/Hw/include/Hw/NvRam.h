// NvRam: the main NV-RAM as an IMemory of items, over device 0 of the NV-RAM
// file (DDNVRam): N banks of S bytes, banks 0..N-2 for items and the last
// bank for the journal of the write under way.
//
// Items are numbered in allocation order and carry no id or size in the
// NV-RAM: each is placed first-fit in bank order and never freed, so a
// program finds its data again only when it allocates the same items in the
// same order at every start. An item must fit into the journal (S - 24
// bytes at most).
//
// Every write first copies its data into the journal, then to the item:
//
//     offset  0  element count      offset 12  length of the range
//            4  bank of the range           16  checksum
//            8  offset in the bank          20  state
//           24  the data (length bytes)
//
// (32-bit little-endian words). The checksum is the wrapping sum of the
// words at 0, 4, 8 and 12, 0x5A06A5F0 and every data byte. A write cut off
// before the entry is complete leaves the old content; a complete entry
// (state 0xA5A5A5A5) is copied to its range again when the next NvRam is
// constructed over the device.
//
// Failed checks (source NvRam) never stop the caller: bad indexes and
// elements answer false and change nothing, failed allocations answer -1.
// The size queries throw AssertLessFailure<long> for an item not allocated.
// Every operation but the size queries runs under the mutex "NvRam".
#ifndef HW_NVRAM_H
#define HW_NVRAM_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "Hw/NvArea.h"
#include "Hw/NvRamBase.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/IMemoryDevice.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"

class NvRam : public zel::memory::NvRamBase {
public:
    static constexpr std::int32_t kDefaultMaxItems = 500;
    static constexpr std::int32_t kJournalHeaderBytes = 24;
    static constexpr std::uint32_t kStatePreparing = 0xA0A51111u;
    static constexpr std::uint32_t kStateComplete = 0xA5A5A5A5u;
    static constexpr std::uint32_t kStateDone = 0x36363644u;
    static constexpr std::uint32_t kChecksumSeed = 0x5A06A5F0u;

    // The persistent data allocates the first five items at every start:
    // block A, its 14-byte header, block B, the 4-byte system version
    // number and the 33-byte version text. clear keeps these bytes at the
    // start of bank 0.
    static constexpr std::int32_t kPersistentBlockBytes = 100;
    static constexpr std::int32_t kPersistentRegionBytes = 33 + 14 + 4 + 2 * kPersistentBlockBytes;

    // The program's NV-RAM over DDNVRam device 0, created on first use under
    // the singleton lock and never destroyed. A device whose journal fails
    // journalFault starts blank first (DDNVRam::startBlank keeps a copy); a
    // journal that ignoredJournal names is said and not replayed, and the
    // item banks are kept as they are.
    static NvRam* instance();
    // A finished journal entry whose range lies outside the item banks, which
    // no write leaves and whose replay would write out of bounds; empty when
    // the journal holds none.
    static std::string journalFault(zel::memory::IMemoryDevice& device);
    // A journal in a state that no write leaves (a write cut off leaves
    // none): its entry is not replayed, the items keep what they hold. Empty
    // when the state is one a write leaves.
    static std::string ignoredJournal(zel::memory::IMemoryDevice& device);
    // The size of the item table of every NvRam constructed afterwards
    // (default 500); the program sets it before the first instance().
    static void setMaxItems(std::int32_t count);
    static std::int32_t getMaxItems();
    // The bank size of DDNVRam's reserved device, 0 when there is none.
    static std::int32_t getReservedSize();

    // Over the device (not owned); a complete journal entry is replayed.
    // Without a device "Default NVRAM not supported" is reported, and the
    // memory holds no items.
    explicit NvRam(zel::memory::IMemoryDevice* device);
    ~NvRam() override;
    NvRam(const NvRam&) = delete;
    NvRam& operator=(const NvRam&) = delete;

    bool read(std::int32_t index, void* buffer) override;
    bool write(std::int32_t index, const void* data) override;
    // A negative size or count is refused like a failed allocation.
    // initialData (may be null) is written through the journal, deferred:
    // a new item's first content reaches the file before the next write
    // or clear, not before allocate returns, so that the hundreds of items
    // laid out at a first start wait for the disk once. A full item
    // table, an item beyond the journal or no bank with room: failed check,
    // "Allocation failed!", -1.
    std::int32_t allocate(std::int32_t elementSize, std::int32_t elementCount, const void* initialData) override;
    bool matches(std::int32_t index, std::int32_t elementSize, std::int32_t elementCount) override;
    std::int32_t getSize(std::int32_t index) override;
    std::int32_t getElementSize(std::int32_t index) override;
    bool readElement(std::int32_t index, void* buffer, std::int32_t element) override;
    bool writeElement(std::int32_t index, const void* data, std::int32_t element) override;
    // Through the journal as the writes above, with the device's deferred
    // writes: the file takes them, in their order, before the next write or
    // clear and at a flush, and only then waits for the disk.
    bool writeDeferred(std::int32_t index, const void* data) override;
    bool writeElementDeferred(std::int32_t index, const void* data, std::int32_t element) override;
    // Makes the deferred writes and first contents durable (the device's
    // flush).
    void flush() override;
    // Zeroes every bank, the journal included, except the persistent data
    // region at the start of bank 0. The allocation stays as it is.
    void clear() override;

    // Appends "NvInfo:" and "(free bytes)" of each item bank in bank order,
    // beginning a new line whenever one has grown beyond width - 10
    // characters. Always true.
    bool printInfo(ZelList<ZelString>& lines, std::int32_t width);

private:
    struct Item : zel::memory::NvArea {
        std::int32_t bank;
    };

    std::int32_t itemBanks() const;
    bool validIndex(std::int32_t index) const;
    const Item& sized(std::int32_t index, int line) const;
    // The whole item or one element; false after a failed check.
    bool locate(std::int32_t index, std::int32_t element, bool whole, std::int32_t& offset, std::int32_t& length,
                int line) const;
    // Through the device's deferred writes when deferred.
    bool journalledWrite(std::int32_t index, std::int32_t element, bool whole, const void* data, int line,
                         bool deferred = false);
    bool copyOut(std::int32_t index, std::int32_t element, bool whole, void* buffer, int line);
    void replayJournal();

    ZelMutex m_mutex;
    zel::memory::IMemoryDevice* m_device;
    std::int32_t m_bankSize;
    std::int32_t m_bankCount;
    std::int32_t m_maxItems;
    std::unique_ptr<Item[]> m_items;
    std::atomic<std::int32_t> m_itemCount;
    std::unique_ptr<std::int32_t[]> m_fillLevels;
};

#endif
