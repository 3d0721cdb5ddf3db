// PersistentData: the small fixed region at the start of the NV memory that
// survives software updates and database changes. It is made of the first
// five areas of the NV memory front (NvRamProxy), allocated right after the
// front is built, in this order (one element each):
//
//     area 0  100 bytes  data block A
//     area 1   14 bytes  header (PersistentDataHeader.h)
//     area 2  100 bytes  data block B
//     area 3    4 bytes  stored system version number (little-endian)
//     area 4   33 bytes  stored system version text (zero-terminated)
//
// NvRam's clear keeps exactly these 251 bytes. A changed system version
// (init) clears all other NV content; a damaged header, a foreign tag or a
// new signature (load) zeroes the two blocks; a grown block size zeroes the
// new tail of block B only.
//
// The application derives its persistent-data class from PersistentData
// and implements serialize, which reads (write false) or writes (write
// true) each of its long-lived fields in a fixed order through persistInt,
// starting at offset 0; the two blocks are one run of 200 bytes to it, and
// a value never straddles them.
//
// Everything is process-wide. load, save and restore hold the mutex
// "PersistentData"; allocation and initialisation belong to the
// single-threaded start-up. Misuse (a second init, use before init, offsets
// past the blocks, areas not at 0 to 2) is a failed check and changes
// nothing.
#ifndef ZELGENERAL_DATABASE_PERSISTENTDATA_H
#define ZELGENERAL_DATABASE_PERSISTENTDATA_H

#include <cstdint>

#include "Hw/IMemory.h"
#include "ZelBasic/ZelString.h"

class PersistentData {
public:
    static constexpr std::int32_t kHeaderSize = 14;
    static constexpr std::int32_t kVersionTextSize = 33;

    // Allocates the five areas in the memory (not owned; kept for the
    // process). Called by the NV memory front's assembly, which init makes
    // when it is not there yet; a second allocation is a failed check and
    // changes nothing.
    static void allocateItems(zel::memory::IMemory& memory);

    // Number-based initialisation, once: a stored version number other than
    // versionNumber clears the NV memory and stores the new number (and an
    // empty text).
    static void init(std::int32_t versionNumber, std::int32_t versionValue);
    // Text-based initialisation, once: the same on the version text (more
    // than 32 characters is a failed check and stored as an empty text).
    static void init(const ZelString& versionText);
    static bool isInitialised();

    static std::int32_t getVersionNumber();
    static std::int32_t getVersionValue();
    static ZelString getVersionText();
    static std::int32_t getBlockASize();
    static std::int32_t getBlockBSize();

    // Checks the header against the CRC-32 of signatureText and repairs the
    // region, printing (through the print hook, without line end) "wrong
    // checkSum", "wrong system version", "size is changed" or "old signature
    // != new signature".
    static void load(const ZelString& signatureText);

    // One 32-bit little-endian value at offset of the two blocks taken as
    // one run; the offset advances by 4. An offset whose value would cross
    // into block B starts at block B.
    static void persistInt(std::int32_t& value, std::int32_t& offset, bool write);

    // Forgets the initialisation and the allocation, so that a test can
    // start again in the same process.
    static void resetForTesting();

    // Reports a failed check when the persistent data is not initialised.
    PersistentData();
    virtual ~PersistentData();
    PersistentData(const PersistentData&) = delete;
    PersistentData& operator=(const PersistentData&) = delete;

    // Stores the application's fields: zeroes both blocks, serialize(true),
    // writes the blocks.
    void save();
    // Reads the blocks, then serialize(false).
    void restore();

protected:
    virtual void serialize(bool write) = 0;
};

#endif
