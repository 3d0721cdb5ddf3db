// zel::can_open::CanOpenDictionaryItem and its client kinds: one entry of
// the SDO object dictionaries. An entry binds a CANopen object (net, index,
// subindex) to database items: the item that carries the value or the file
// name (dataItemId), the item that triggers or answers (controlItemId), and
// for client file transfers the progress and total items.
//
// Roles of the two item ids:
//
//     client download (1, 2, 3)  data: value or file name, a change starts
//                                the transfer; control: result 1 / 2
//     client upload (1, 2)       data: receives the value; control: trigger
//     client upload (3)          data: result 1 / 2; control: the local
//                                file name, a change starts the transfer
//     client broadcast (4)       data: file name, trigger; control: result
//     server, all types          data: the item written, read or naming the
//                                file; control: block results
//
// File names are the text form of a file description (ZelFileInfo).
// compressed and viaRamFile exclude each other: setting viaRamFile on a
// compressed entry is a failed check ("Illegal combination") and the flag
// stays clear.
//
//     CanOpenClientDictionaryItem entry(kSdoBlock, 0, 0x2010, 0, -110070, "", -110071, -110072);
//     entry.setSizeIndicated(true);
//     entry.setUseCrc(true);
//     dictionary.addDownloadEntry(entry);
#ifndef ZELGENERAL_CANOPEN_CANOPENDICTIONARYITEM_H
#define ZELGENERAL_CANOPEN_CANOPENDICTIONARYITEM_H

#include <atomic>
#include <cstdint>

#include "ZelBasic/ZelString.h"

class DataBaseAccess;

namespace zel::can_open {

// The transfer types of an entry.
enum SdoTransferType : std::uint32_t {
    kSdoExpedited = 1,  // one database value of 1 to 4 bytes
    kSdoSegmented = 2,  // a text, 16-bit text, dword vector or double, at most 256 bytes
    kSdoBlock = 3,      // a file named by a string item
    kSdoBroadcast = 4   // a file sent to several modules at once
};

class CanOpenDictionaryItem {
public:
    static constexpr std::int32_t kNoItem = -1;

    // Flags 0, numbers 0, empty name, the four item ids -1.
    CanOpenDictionaryItem();
    // Flags 0, progress and total item -1.
    CanOpenDictionaryItem(std::uint32_t transferType, std::uint16_t net, std::uint16_t index, std::uint8_t subIndex,
                          const ZelString& name, std::int32_t dataItemId, std::int32_t controlItemId);

    void setCompressed(bool on) { m_compressed = on ? 1 : 0; }
    void setViaRamFile(bool on);
    void setSizeIndicated(bool on) { m_sizeIndicated = on ? 1 : 0; }
    void setUseCrc(bool on) { m_useCrc = on ? 1 : 0; }
    void setProgressItemId(std::int32_t id) { m_progressItemId = id; }
    void setTotalItemId(std::int32_t id) { m_totalItemId = id; }

    bool isCompressed() const { return m_compressed != 0; }
    bool isViaRamFile() const { return m_viaRamFile != 0; }
    bool isSizeIndicated() const { return m_sizeIndicated != 0; }
    bool isUseCrc() const { return m_useCrc != 0; }
    std::uint32_t getTransferType() const { return m_transferType; }
    std::uint16_t getNet() const { return m_net; }
    std::uint16_t getIndex() const { return m_index; }
    std::uint8_t getSubIndex() const { return m_subIndex; }
    const ZelString& getName() const { return m_name; }
    std::int32_t getDataItemId() const { return m_dataItemId; }
    std::int32_t getControlItemId() const { return m_controlItemId; }
    std::int32_t getProgressItemId() const { return m_progressItemId; }
    std::int32_t getTotalItemId() const { return m_totalItemId; }

private:
    std::uint8_t m_compressed;
    std::uint8_t m_viaRamFile;
    std::uint8_t m_sizeIndicated;
    std::uint8_t m_useCrc;
    std::uint32_t m_transferType;
    std::uint16_t m_net;
    std::uint16_t m_index;
    std::uint8_t m_subIndex;
    ZelString m_name;
    std::int32_t m_dataItemId;
    std::int32_t m_controlItemId;
    std::int32_t m_progressItemId;
    std::int32_t m_totalItemId;
};

// The first change of an entry's trigger item, which is no request
// (the value the item comes up with): set when the entry is made, cleared
// by the first test. The client process clears it in the dictionary's own
// entry while other threads copy that entry (the dictionary's look-ups):
// the flag is atomic, and a copy takes its value of the moment.
class FirstChangeSkip {
public:
    FirstChangeSkip() = default;
    FirstChangeSkip(const FirstChangeSkip& other) : m_set(other.m_set.load()) {}
    FirstChangeSkip& operator=(const FirstChangeSkip& other)
    {
        m_set.store(other.m_set.load());
        return *this;
    }
    ~FirstChangeSkip() = default;

    // The first call clears the flag and answers true; later calls false.
    bool testAndClear() { return m_set.exchange(false); }

private:
    std::atomic<bool> m_set{true};
};

// A client download or upload entry: the server module is given directly
// or, when moduleItemId is set, read from that long item for every transfer.
class CanOpenClientDictionaryItem : public CanOpenDictionaryItem {
public:
    CanOpenClientDictionaryItem();
    // module -1, skipFirstChange set.
    CanOpenClientDictionaryItem(std::uint32_t transferType, std::uint16_t net, std::uint16_t index,
                                std::uint8_t subIndex, std::int32_t moduleItemId, const ZelString& name,
                                std::int32_t dataItemId, std::int32_t controlItemId);

    void setModule(std::int32_t module) { m_module = module; }
    std::int32_t getModule() const { return m_module; }
    std::int32_t getModuleItemId() const { return m_moduleItemId; }

    // module without a module item; else the item's current value, -1 when
    // it cannot be read.
    std::int32_t getServerModule(DataBaseAccess& database) const;

    // The first call clears the flag and answers true; later calls false.
    bool testAndClearSkipFirstChange() { return m_skipFirstChange.testAndClear(); }

private:
    std::int32_t m_module;
    FirstChangeSkip m_skipFirstChange;
    std::int32_t m_moduleItemId;
};

// A client broadcast entry: the target modules are the elements of a long
// vector item up to the first -1; each target's outcome (1 answered,
// 2 failed, 0 not served) goes into a long vector item.
class CanOpenBroadcastDictionaryItem : public CanOpenDictionaryItem {
public:
    CanOpenBroadcastDictionaryItem();
    // skipFirstChange set.
    CanOpenBroadcastDictionaryItem(std::uint32_t transferType, std::uint16_t net, std::uint16_t index,
                                   std::uint8_t subIndex, const ZelString& name, std::int32_t dataItemId,
                                   std::int32_t modulesItemId, std::int32_t statusItemId,
                                   std::int32_t controlItemId);

    std::int32_t getModulesItemId() const { return m_modulesItemId; }
    std::int32_t getStatusItemId() const { return m_statusItemId; }

    bool testAndClearSkipFirstChange() { return m_skipFirstChange.testAndClear(); }

private:
    FirstChangeSkip m_skipFirstChange;
    std::int32_t m_modulesItemId;
    std::int32_t m_statusItemId;
};

} // namespace zel::can_open

#endif
