/*
 * Keeps a table of items in the banks of a non-volatile memory device and changes them through a
 * write journal, so that an interrupted write can be completed at the next start. allocate()
 * places items in the banks before the last one, which holds the journal. The write methods all go
 * through journalledWrite() and the read methods through copyOut(); both take the mutex and let
 * locate() turn an index into a place. instance() examines the journal left by the previous run
 * before the constructor replays it.
 */
#include "Hw/NvRam.h"

#include <atomic>
#include <cstdio>
#include <vector>

#include "Hw/DDNVRam.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

const char kNvRamSource[] = "NvRam";
const char kAllocationFailed[] = "Allocation failed!";

std::atomic<std::int32_t> s_maxItems{NvRam::kDefaultMaxItems};
std::atomic<NvRam*> s_nvRam{nullptr};

// The journal header as words: element count, bank, offset, length,
// checksum, state.
struct JournalHeader {
    std::uint32_t words[6];

    void load(const unsigned char* bytes)
    {
        for (int i = 0; i < 6; ++i) {
            words[i] = zel::bytes::load32(bytes + 4 * i);
        }
    }
    void store(unsigned char* bytes) const
    {
        for (int i = 0; i < 6; ++i) {
            zel::bytes::store32(bytes + 4 * i, words[i]);
        }
    }
    std::uint32_t length() const { return words[3]; }
    std::uint32_t& checksum() { return words[4]; }
    std::uint32_t& state() { return words[5]; }
};

// Sums the first four header words, the seed and the data bytes, modulo 2^32. The state word is
// left out, so an entry can go from complete to done without a new checksum. Element count 2, bank
// 0, offset 64, length 4 and data 1, 2, 3, 4 give 80 plus the seed.
std::uint32_t journalChecksum(const JournalHeader& header, const unsigned char* data, std::uint32_t length)
{
    std::uint32_t sum = header.words[0] + header.words[1] + header.words[2] + header.words[3] + NvRam::kChecksumSeed;
    for (std::uint32_t i = 0; i < length; ++i) {
        sum += data[i];
    }
    return sum;
}

// The header of the device's journal bank; false when the device has no
// bank that holds one.
bool loadJournalHeader(zel::memory::IMemoryDevice& device, JournalHeader& header)
{
    const std::int32_t bankCount = device.getBlockCount();
    // A bank smaller than the header is refused here, so callers can subtract the header size from
    // the bank size without going below zero.
    if (bankCount < 1 || static_cast<std::int32_t>(device.getBlockSize()) < NvRam::kJournalHeaderBytes) {
        return false;
    }
    unsigned char bytes[NvRam::kJournalHeaderBytes];
    device.read(bankCount - 1, 0, bytes, NvRam::kJournalHeaderBytes);
    header.load(bytes);
    return true;
}

} // namespace

NvRam* NvRam::instance()
{
    return createOnce(s_nvRam, [] {
        DDNVRam* file = DDNVRam::instance();
        zel::memory::IMemoryDevice* device = file->getDevice(0);
        if (device != nullptr) {
            // Both checks must come before the constructor below, since its replay writes to the
            // device. At most one text is filled: a fault needs the complete state, which
            // ignoredJournal() passes over.
            const std::string fault = journalFault(*device);
            const std::string ignored = ignoredJournal(*device);
            if (!fault.empty()) {
                file->startBlank(fault);
            } else if (!ignored.empty()) {
                file->sayJournalIgnored(ignored);
            }
        }
        // A null device still gives an object; the constructor reports it and leaves the object
        // without items.
        return new NvRam(device);
    });
}

std::string NvRam::journalFault(zel::memory::IMemoryDevice& device)
{
    JournalHeader header;
    if (!loadJournalHeader(device, header) || header.state() != kStateComplete) {
        return std::string();
    }
    // The range is written with the entry's first header, before the entry
    // is marked finished; a checksum that fails may be a header write cut
    // off, which the replay ignores.
    const std::int32_t bankCount = device.getBlockCount();
    const std::int32_t bankSize = static_cast<std::int32_t>(device.getBlockSize());
    const std::uint32_t room = static_cast<std::uint32_t>(bankSize - kJournalHeaderBytes);
    // The length is tested first so that the unsigned subtraction in the last test cannot wrap.
    // With banks of 1024 bytes, a length of 16 allows offsets up to 1008. The bank must lie before
    // the last one, so a replay never overwrites the journal itself.
    const bool sound = header.length() <= room && header.words[1] < static_cast<std::uint32_t>(bankCount - 1) &&
                       header.words[2] <= static_cast<std::uint32_t>(bankSize) - header.length();
    return sound ? std::string() : "holds a finished write in its journal whose range lies outside the NV-RAM";
}

std::string NvRam::ignoredJournal(zel::memory::IMemoryDevice& device)
{
    JournalHeader header;
    if (!loadJournalHeader(device, header)) {
        return std::string();
    }
    const std::uint32_t state = header.state();
    // Zero stands beside the three states that journalledWrite() stores; any other value is put in
    // the text for the caller to report.
    if (state == 0 || state == kStatePreparing || state == kStateComplete || state == kStateDone) {
        return std::string();
    }
    char text[96];
    std::snprintf(text, sizeof text, "holds a write journal in a state no write leaves (0x%08X)",
                  static_cast<unsigned int>(state));
    return text;
}

// The constructor reads this limit once to size its table, so a change has no effect on an NvRam
// that already exists. A negative count is reported and the old limit stays.
void NvRam::setMaxItems(std::int32_t count)
{
    if (count < 0) {
        DebugInfo::reportAssertValue(kNvRamSource, __LINE__, count);
        return;
    }
    s_maxItems.store(count);
}

std::int32_t NvRam::getMaxItems() { return s_maxItems.load(); }

std::int32_t NvRam::getReservedSize()
{
    const zel::memory::IMemoryDevice* reserved = DDNVRam::instance()->getDevice(1);
    return reserved != nullptr ? static_cast<std::int32_t>(reserved->getBlockSize()) : 0;
}

NvRam::NvRam(zel::memory::IMemoryDevice* device)
    : m_mutex("NvRam"),
      m_device(device),
      m_bankSize(0),
      m_bankCount(0),
      m_maxItems(0),
      m_items(),
      m_itemCount(0),
      m_fillLevels()
{
    // With no device the item limit and bank count stay 0. allocate() then refuses every request
    // and no index is valid, so the read and write methods return before they touch the device.
    if (m_device == nullptr) {
        DebugInfo::reportAssertFormatted(kNvRamSource, __LINE__, "Default NVRAM not supported");
        return;
    }
    m_bankSize = static_cast<std::int32_t>(m_device->getBlockSize());
    m_bankCount = m_device->getBlockCount();
    m_maxItems = getMaxItems();
    // The table has its final size from here on. Entries never move, which lets sized() return a
    // reference without the mutex.
    m_items.reset(new Item[static_cast<std::size_t>(m_maxItems)]());
    m_fillLevels.reset(new std::int32_t[static_cast<std::size_t>(m_bankCount > 0 ? m_bankCount : 0)]());
    replayJournal();
}

NvRam::~NvRam() = default;

// The last bank belongs to the journal, so a device with a single bank has no room for items.
std::int32_t NvRam::itemBanks() const { return m_bankCount > 1 ? m_bankCount - 1 : 0; }

// Finishes a write that was cut off after its journal entry was complete but before it was marked
// done. In an earlier state the item's own bytes had not been touched yet, so its old value stands
// and nothing needs doing.
void NvRam::replayJournal()
{
    JournalHeader header;
    if (!loadJournalHeader(*m_device, header)) {
        return;
    }
    const std::int32_t journal = m_bankCount - 1;
    const std::uint32_t room = static_cast<std::uint32_t>(m_bankSize - kJournalHeaderBytes);
    if (header.state() != kStateComplete || header.length() > room) {
        return;
    }
    std::vector<unsigned char> data(header.length());
    const std::int32_t length = static_cast<std::int32_t>(header.length());
    m_device->read(journal, kJournalHeaderBytes, data.data(), length);
    // A mismatch means header and data do not belong together, for example when the entry was only
    // partly stored; the item is then left as it is.
    if (journalChecksum(header, data.data(), header.length()) != header.checksum()) {
        return;
    }
    m_device->write(static_cast<std::int32_t>(header.words[1]), static_cast<std::int32_t>(header.words[2]),
                    data.data(), length);
    // Marked done only after the item is written. If the replay is itself cut off before this, the
    // next start copies the same bytes again, with the same result.
    header.state() = kStateDone;
    unsigned char bytes[kJournalHeaderBytes];
    header.store(bytes);
    m_device->write(journal, 0, bytes, kJournalHeaderBytes);
}

// Items are packed one after another and never released. An item's index and place follow from the
// sizes and order of the allocations before it, so the same sequence of calls is needed to find
// stored data again at the next start.
std::int32_t NvRam::allocate(std::int32_t elementSize, std::int32_t elementCount, const void* initialData)
{
    std::int32_t index = -1;
    {
        MutexLock lock(m_mutex);
        // Computed in 64 bits: 70000 elements of 70000 bytes would overflow a 32-bit product and
        // could slip past the size test.
        const std::int64_t size = static_cast<std::int64_t>(elementSize) * elementCount;
        if (m_itemCount.load() >= m_maxItems) {
            DebugInfo::reportAssertValue(kNvRamSource, __LINE__, m_itemCount.load());
            DebugInfo::reportAssertFormatted(kNvRamSource, __LINE__, kAllocationFailed);
            return -1;
        }
        // The header's size is taken off because a write of the whole item must fit into the
        // journal bank behind the header.
        if (elementSize < 0 || elementCount < 0 || size > m_bankSize - kJournalHeaderBytes) {
            DebugInfo::reportAssertValue(kNvRamSource, __LINE__, static_cast<std::int32_t>(size > 0x7FFFFFFF ? -1 : size));
            DebugInfo::reportAssertFormatted(kNvRamSource, __LINE__, kAllocationFailed);
            return -1;
        }
        // First fit: with banks of 1000 bytes filled to 900 and 200, an item of 150 goes to bank 1
        // at offset 200. A following item of 50 still goes to bank 0, at offset 900.
        std::int32_t bank = 0;
        while (bank < itemBanks() && m_bankSize - m_fillLevels[bank] < size) {
            ++bank;
        }
        if (bank >= itemBanks()) {
            DebugInfo::reportAssertValue(kNvRamSource, __LINE__, static_cast<std::int32_t>(size));
            DebugInfo::reportAssertFormatted(kNvRamSource, __LINE__, kAllocationFailed);
            return -1;
        }
        index = m_itemCount.load();
        m_items[index] = Item{{elementCount, m_fillLevels[bank], elementSize}, bank};
        m_fillLevels[bank] += static_cast<std::int32_t>(size);
        // The count is raised last, with release order. validIndex() loads it with acquire, so a
        // thread that accepts the new index also sees the finished entry, even without the mutex.
        m_itemCount.store(index + 1, std::memory_order_release);
    }
    // Runs after the block above has let the mutex go, as journalledWrite() takes it itself.
    // Without initial data the bytes already on the device stay, which is how an item keeps its
    // value across starts.
    if (initialData != nullptr) {
        journalledWrite(index, 0, true, initialData, __LINE__, true);
    }
    return index;
}

bool NvRam::validIndex(std::int32_t index) const
{
    return index >= 0 && index < m_itemCount.load(std::memory_order_acquire);
}

// Gives the byte range inside the item's bank, for the whole item or one element. The caller's
// line number is passed along so that a report points at the public method used.
bool NvRam::locate(std::int32_t index, std::int32_t element, bool whole, std::int32_t& offset, std::int32_t& length,
                   int line) const
{
    if (!validIndex(index)) {
        DebugInfo::reportAssertValue(kNvRamSource, line, index);
        return false;
    }
    return m_items[index].locate(element, whole, kNvRamSource, line, offset, length);
}

// Stores the new bytes twice, first in the journal and then in the item, with the journal state
// telling how far the write came. The mutex is held throughout because there is a single journal
// entry for all items. data must supply as many bytes as locate() returns in length.
bool NvRam::journalledWrite(std::int32_t index, std::int32_t element, bool whole, const void* data, int line,
                            bool deferred)
{
    MutexLock lock(m_mutex);
    std::int32_t offset = 0;
    std::int32_t length = 0;
    if (!locate(index, element, whole, offset, length, line)) {
        return false;
    }
    const Item& item = m_items[index];
    const std::int32_t journal = m_bankCount - 1;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    zel::memory::IMemoryDevice& device = *m_device;
    // Deferred and direct writes take the same steps in the same order; they differ only in the
    // device call used.
    const auto put = [&device, deferred](std::int32_t block, std::int32_t at, const void* source, std::int32_t count) {
        if (deferred) {
            device.writeDeferred(block, at, source, count);
        } else {
            device.write(block, at, source, count);
        }
    };
    unsigned char raw[kJournalHeaderBytes];
    m_device->read(journal, 0, raw, kJournalHeaderBytes);
    JournalHeader header;
    header.load(raw);
    header.words[0] = static_cast<std::uint32_t>(item.elementCount);
    header.words[1] = static_cast<std::uint32_t>(item.bank);
    header.words[2] = static_cast<std::uint32_t>(offset);
    header.words[3] = static_cast<std::uint32_t>(length);
    // Until the data and its checksum are in place, this state keeps replayJournal() from using
    // the entry. It must reach the journal before the data, or the previous entry's header would
    // stand over new bytes.
    header.state() = kStatePreparing;
    header.store(raw);
    put(journal, 0, raw, kJournalHeaderBytes);
    put(journal, kJournalHeaderBytes, bytes, length);
    // The checksum and the complete state go out in one header write, after the data. From then on
    // a restart can finish the write from the journal alone.
    header.checksum() = journalChecksum(header, bytes, static_cast<std::uint32_t>(length));
    header.state() = kStateComplete;
    header.store(raw);
    put(journal, 0, raw, kJournalHeaderBytes);
    // The item is changed only now. An interruption during this write leaves the complete entry
    // behind, and the replay writes the full range again.
    put(item.bank, offset, bytes, length);
    header.state() = kStateDone;
    header.store(raw);
    put(journal, 0, raw, kJournalHeaderBytes);
    return true;
}

// Holds the mutex so that a read does not fall between the steps of a write. The buffer must have
// room for the whole item, or for one element when whole is false; on failure it is not touched.
bool NvRam::copyOut(std::int32_t index, std::int32_t element, bool whole, void* buffer, int line)
{
    MutexLock lock(m_mutex);
    std::int32_t offset = 0;
    std::int32_t length = 0;
    if (!locate(index, element, whole, offset, length, line)) {
        return false;
    }
    m_device->read(m_items[index].bank, offset, buffer, length);
    return true;
}

bool NvRam::read(std::int32_t index, void* buffer) { return copyOut(index, 0, true, buffer, __LINE__); }

bool NvRam::write(std::int32_t index, const void* data) { return journalledWrite(index, 0, true, data, __LINE__); }

bool NvRam::readElement(std::int32_t index, void* buffer, std::int32_t element)
{
    return copyOut(index, element, false, buffer, __LINE__);
}

bool NvRam::writeElement(std::int32_t index, const void* data, std::int32_t element)
{
    return journalledWrite(index, element, false, data, __LINE__);
}

// Goes through the journal like write(), but with the device's deferred calls; flush() passes the
// request to write out on to the device.
bool NvRam::writeDeferred(std::int32_t index, const void* data)
{
    return journalledWrite(index, 0, true, data, __LINE__, true);
}

bool NvRam::writeElementDeferred(std::int32_t index, const void* data, std::int32_t element)
{
    return journalledWrite(index, element, false, data, __LINE__, true);
}

// Lets a caller test an index and its expected shape. Unlike locate(), it answers false for an
// unknown index without a report.
bool NvRam::matches(std::int32_t index, std::int32_t elementSize, std::int32_t elementCount)
{
    MutexLock lock(m_mutex);
    return validIndex(index) && m_items[index].hasShape(elementSize, elementCount);
}

// Throws for an unknown index, as a size has no spare value to signal failure. It works without
// the mutex because an entry does not change once its index is valid.
const NvRam::Item& NvRam::sized(std::int32_t index, int line) const
{
    if (!validIndex(index)) {
        throw zel::assert::AssertLessFailure<long>(kNvRamSource, line, "index", index, m_itemCount.load());
    }
    return m_items[index];
}

std::int32_t NvRam::getSize(std::int32_t index) { return sized(index, __LINE__).size(); }

std::int32_t NvRam::getElementSize(std::int32_t index) { return sized(index, __LINE__).elementSize; }

void NvRam::flush()
{
    MutexLock lock(m_mutex);
    // No index check stands in front of the device here, so the null case needs its own test.
    if (m_device != nullptr) {
        m_device->flush();
    }
}

// Wipes the stored bytes but leaves the item table and fill levels, so existing indexes stay
// valid. The first kPersistentRegionBytes of bank 0 survive; the other banks are cleared in full,
// the journal included when it has a bank of its own.
void NvRam::clear()
{
    MutexLock lock(m_mutex);
    for (std::int32_t bank = 0; bank < m_bankCount; ++bank) {
        if (bank > 0) {
            m_device->clear(bank, 0, m_bankSize);
        } else if (m_bankSize > kPersistentRegionBytes) {
            m_device->clear(0, kPersistentRegionBytes, m_bankSize - kPersistentRegionBytes);
        }
    }
}

// Lists the free bytes of the item banks, without the journal bank. Fill levels of 900 and 200 in
// banks of 1000 give "NvInfo:(100)(800)".
bool NvRam::printInfo(ZelList<ZelString>& lines, std::int32_t width)
{
    MutexLock lock(m_mutex);
    ZelString line("NvInfo:");
    for (std::int32_t bank = 0; bank < itemBanks(); ++bank) {
        ZelString free;
        free.format("(%ld)", static_cast<long>(m_bankSize - m_fillLevels[bank]));
        line += free;
        // The break comes after the entry that passes the limit: at width 40 a line ends once it
        // is longer than 30 characters. The ten spare characters leave room for that last entry,
        // and the next line starts without the prefix.
        if (line.getLength() > width - 10) {
            lines.addTail(line);
            line.clear();
        }
    }
    if (line.getLength() > 0) {
        lines.addTail(line);
    }
    return true;
}
