/*
 * Keeps two data blocks of 100 bytes, a header and the software version in five NV memory areas.
 * allocateItems reserves the areas, one of the init methods compares the version and clears the
 * memory when it changed, and load checks the header and rebuilds what does not fit. An object
 * then uses save and restore, which move the blocks between memory and the shared State and call
 * serialize under the mutex; persistInt places the single values in the blocks.
 */
#include "ZelGeneral/database/PersistentData.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "Hw/NvRamProxy.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/Crc32.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/ZelMutexBase.h"
#include "ZelGeneral/database/PersistentDataHeader.h"

namespace {

constexpr const char* kPersistentDataSource = "PersistentData";
constexpr std::int32_t kBlockSize = 100;

// The order is the order of allocation and so decides the area numbers; changing it would put the
// stored data under other areas.
enum Area { kBlockA, kHeader, kBlockB, kVersionNumber, kVersionText, kAreaCount };

struct State {
    zel::memory::IMemory* memory = nullptr;
    std::int32_t areas[kAreaCount] = {-1, -1, -1, -1, -1};
    // Doubles as the mark of initialisation: it exists from the first init on.
    std::unique_ptr<ZelMutex> mutex;
    std::vector<std::uint8_t> blockA;
    std::vector<std::uint8_t> blockB;
    PersistentDataHeader header;
    std::int32_t versionNumber = 0;
    std::int32_t versionValue = 0;
    ZelString versionText;
};

// Made on first use and never deleted, so it outlives static objects that still use it while the
// program ends.
State& state()
{
    static State* s = new State();
    return *s;
}

std::uint32_t crcOf(const void* data, std::size_t length)
{
    Crc32 crc;
    crc.update(data, static_cast<unsigned>(length));
    return crc.getCrc();
}

// Lowest byte first, whatever the processor's own order: 0x01020304 is stored as 04 03 02 01.
// get32 reverses it.
void put32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint32_t get32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

// Step 2 of both initialisations; false (reported) when already done.
bool beginInit()
{
    State& s = state();
    if (s.mutex) {
        DebugInfo::reportAssert(kPersistentDataSource, __LINE__);
        return false;
    }
    s.mutex = std::make_unique<ZelMutex>("PersistentData");
    // Building the proxy calls allocateItems, which sets the memory pointer.
    if (s.memory == nullptr) {
        zel::memory::NvRamProxy::instance();
    }
    // Reported, but the initialisation goes on: version and blocks then live in State alone, and
    // load, save and restore refuse to work.
    if (s.memory == nullptr) {
        DebugInfo::reportAssert(kPersistentDataSource, __LINE__);
    }
    return true;
}

void endInit()
{
    State& s = state();
    s.blockA.assign(kBlockSize, 0);
    s.blockB.assign(kBlockSize, 0);
    s.header = PersistentDataHeader();
}

void writeBlocks()
{
    State& s = state();
    if (s.memory != nullptr) {
        s.memory->write(s.areas[kBlockA], s.blockA.data());
        s.memory->write(s.areas[kBlockB], s.blockB.data());
    }
}

// Makes the stored data fit the present layout and then renews the header. With clearing both
// blocks become zero; otherwise the old contents stay and just the part of block B that the old
// size did not cover is zeroed.
void rebuild(std::uint32_t signature, bool clearing)
{
    State& s = state();
    if (clearing) {
        std::fill(s.blockA.begin(), s.blockA.end(), 0);
        std::fill(s.blockB.begin(), s.blockB.end(), 0);
        writeBlocks();
    } else if (s.header.totalSize < kBlockSize * 2) {
        s.memory->read(s.areas[kBlockB], s.blockB.data());
        // An old size of 150 covers block A and 50 bytes of B, so B is zeroed from byte 50 on.
        const std::int32_t from = s.header.totalSize < kBlockSize ? 0 : s.header.totalSize - kBlockSize;
        std::fill(s.blockB.begin() + from, s.blockB.end(), 0);
        s.memory->write(s.areas[kBlockB], s.blockB.data());
    }
    s.header.setTag();
    s.header.totalSize = static_cast<std::uint16_t>(kBlockSize * 2);
    s.header.signature = signature;
    // Must follow the other fields, as the checksum is taken over them.
    s.header.checksum = s.header.computeChecksum();
    std::uint8_t bytes[PersistentDataHeader::kSize];
    s.header.toBytes(bytes);
    // The header goes last, so it vouches for the blocks only once they are written.
    s.memory->write(s.areas[kHeader], bytes);
}

} // namespace

// Bytes 0 to 3 hold the tag, 4 to 7 the signature, 8 and 9 the size, 10 to 13 the checksum.
// Written field by field, so padding in the struct does not matter.
void PersistentDataHeader::toBytes(std::uint8_t bytes[kSize]) const
{
    std::memcpy(bytes, tag, 4);
    put32(bytes + 4, signature);
    bytes[8] = static_cast<std::uint8_t>(totalSize);
    bytes[9] = static_cast<std::uint8_t>(totalSize >> 8);
    put32(bytes + 10, checksum);
}

void PersistentDataHeader::fromBytes(const std::uint8_t bytes[kSize])
{
    std::memcpy(tag, bytes, 4);
    signature = get32(bytes + 4);
    totalSize = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    checksum = get32(bytes + 10);
}

std::uint32_t PersistentDataHeader::computeChecksum() const
{
    std::uint8_t bytes[kSize];
    toBytes(bytes);
    // Stops before the checksum's own bytes, so the value held there has no influence. The data
    // blocks are not covered either, which is why save can leave the header alone.
    return crcOf(bytes, 10);
}

bool PersistentDataHeader::hasTag() const
{
    return std::memcmp(tag, "VER3", 4) == 0;
}

void PersistentDataHeader::setTag()
{
    std::memcpy(tag, "VER3", 4);
}

void PersistentData::allocateItems(zel::memory::IMemory& target)
{
    State& s = state();
    if (s.memory != nullptr) {
        // Allocated once, by the NV memory front: a second set of areas
        // would split the data between two places.
        DebugInfo::reportAssert(kPersistentDataSource, __LINE__);
        return;
    }
    s.memory = &target;
    const std::int32_t sizes[kAreaCount] = {kBlockSize, kHeaderSize, kBlockSize, 4, kVersionTextSize};
    for (int area = 0; area < kAreaCount; ++area) {
        s.areas[area] = target.allocate(sizes[area], 1, nullptr);
    }
    // The areas are expected to be the first ones of the memory. Other numbers are reported, but
    // still used.
    if (s.areas[kBlockA] != 0 || s.areas[kHeader] != 1 || s.areas[kBlockB] != 2) {
        DebugInfo::reportAssertFormatted(kPersistentDataSource, __LINE__, "persistent areas at %ld %ld %ld",
                                         static_cast<long>(s.areas[kBlockA]), static_cast<long>(s.areas[kHeader]),
                                         static_cast<long>(s.areas[kBlockB]));
    }
}

void PersistentData::init(std::int32_t versionNumber, std::int32_t versionValue)
{
    if (!beginInit()) {
        return;
    }
    State& s = state();
    if (s.memory != nullptr) {
        std::int32_t stored = 0;
        s.memory->read(s.areas[kVersionNumber], &stored);
        // The version is written after clear(), so that the area holds it for the next start to
        // compare. The text is zeroed, so a number and a text version are not both stored.
        if (stored != versionNumber) {
            s.memory->clear();
            s.memory->write(s.areas[kVersionNumber], &versionNumber);
            const char zeros[kVersionTextSize] = {};
            s.memory->write(s.areas[kVersionText], zeros);
        }
    }
    s.versionNumber = versionNumber;
    s.versionValue = versionValue;
    endInit();
}

void PersistentData::init(const ZelString& versionText)
{
    if (!beginInit()) {
        return;
    }
    State& s = state();
    if (s.memory != nullptr) {
        // One byte more than the area, so a text that fills it is still terminated.
        char stored[kVersionTextSize + 1] = {};
        s.memory->read(s.areas[kVersionText], stored);
        if (!(ZelString(stored) == versionText)) {
            s.memory->clear();
            char text[kVersionTextSize] = {};
            // The last byte is kept for the terminating zero; a longer text is reported and the
            // area stays zero.
            if (versionText.getLength() > kVersionTextSize - 1) {
                DebugInfo::reportAssertFormatted(kPersistentDataSource, __LINE__, "%s", versionText.c_str());
            } else {
                std::memcpy(text, versionText.c_str(), static_cast<std::size_t>(versionText.getLength()));
            }
            s.memory->write(s.areas[kVersionText], text);
            const std::int32_t zero = 0;
            s.memory->write(s.areas[kVersionNumber], &zero);
        }
    }
    s.versionText = versionText;
    endInit();
}

bool PersistentData::isInitialised()
{
    return state().mutex != nullptr;
}

std::int32_t PersistentData::getVersionNumber()
{
    return state().versionNumber;
}

std::int32_t PersistentData::getVersionValue()
{
    return state().versionValue;
}

ZelString PersistentData::getVersionText()
{
    return state().versionText;
}

std::int32_t PersistentData::getBlockASize()
{
    return kBlockSize;
}

std::int32_t PersistentData::getBlockBSize()
{
    return kBlockSize;
}

// Needs a finished init. Compares the stored header with the signature of the given text and
// rebuilds on a mismatch; the blocks themselves are read later, by restore.
void PersistentData::load(const ZelString& signatureText)
{
    State& s = state();
    if (!s.mutex || s.memory == nullptr) {
        DebugInfo::reportAssert(kPersistentDataSource, __LINE__);
        return;
    }
    MutexLock lock(*s.mutex);
    const std::uint32_t signature = crcOf(signatureText.c_str(), static_cast<std::size_t>(signatureText.getLength()));
    std::uint8_t bytes[PersistentDataHeader::kSize] = {};
    s.memory->read(s.areas[kHeader], bytes);
    s.header.fromBytes(bytes);
    // Checked first, since tag, signature and size mean nothing in a damaged header.
    if (s.header.checksum != s.header.computeChecksum()) {
        printHook("%s", "wrong checkSum");
        rebuild(signature, true);
    } else if (!s.header.hasTag()) {
        printHook("%s", "wrong system version");
        rebuild(signature, true);
    } else if (s.header.signature == signature) {
        // Same signature but another size: the existing data is kept and just extended.
        if (s.header.totalSize != kBlockSize * 2) {
            printHook("%s", "size is changed");
            rebuild(signature, false);
        }
    } else {
        printHook("%s", "old signature != new signature");
        rebuild(signature, true);
    }
}

// Moves one value between the caller and the blocks and advances the offset by 4. It takes no lock
// of its own; save and restore hold the mutex around serialize.
void PersistentData::persistInt(std::int32_t& value, std::int32_t& offset, bool write)
{
    State& s = state();
    if (s.blockA.empty() || offset < 0 || offset + 4 > kBlockSize * 2) {
        DebugInfo::reportAssertValue(kPersistentDataSource, __LINE__, offset);
        return;
    }
    std::uint8_t* at = nullptr;
    if (offset + 4 > kBlockSize) {
        // A value is not split between the blocks: at offset 98 it would need bytes 98 to 101, so
        // it goes to offset 100, the start of block B, and the next offset is 104. Offset 96 still
        // fits in block A.
        if (offset < kBlockSize) {
            offset = kBlockSize;
        }
        at = s.blockB.data() + (offset - kBlockSize);
    } else {
        at = s.blockA.data() + offset;
    }
    if (write) {
        put32(at, static_cast<std::uint32_t>(value));
    } else {
        value = static_cast<std::int32_t>(get32(at));
    }
    offset += 4;
}

void PersistentData::resetForTesting()
{
    State& s = state();
    s = State();
}

PersistentData::PersistentData()
{
    if (!isInitialised()) {
        DebugInfo::reportAssert(kPersistentDataSource, __LINE__);
    }
}

PersistentData::~PersistentData() = default;

void PersistentData::save()
{
    State& s = state();
    if (!s.mutex || s.memory == nullptr) {
        DebugInfo::reportAssert(kPersistentDataSource, __LINE__);
        return;
    }
    MutexLock lock(*s.mutex);
    // Bytes that serialize does not fill are stored as zero instead of keeping values of an
    // earlier save.
    std::fill(s.blockA.begin(), s.blockA.end(), 0);
    std::fill(s.blockB.begin(), s.blockB.end(), 0);
    serialize(true);
    writeBlocks();
}

void PersistentData::restore()
{
    State& s = state();
    if (!s.mutex || s.memory == nullptr) {
        DebugInfo::reportAssert(kPersistentDataSource, __LINE__);
        return;
    }
    MutexLock lock(*s.mutex);
    // The header is not looked at here; load has to have settled before that the blocks are valid.
    s.memory->read(s.areas[kBlockA], s.blockA.data());
    s.memory->read(s.areas[kBlockB], s.blockB.data());
    serialize(false);
}
