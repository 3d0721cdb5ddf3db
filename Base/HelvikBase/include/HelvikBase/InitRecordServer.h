// The SDO side of the modules that App configures with one init record
// (at the object its layout names as kInitObject, sub-index 0):
//
// - TextBufferActor: the object's byte buffer of a fixed size. A block
//   download writes into it from its start (what does not fit is dropped);
//   the bytes beyond the downloaded length read as 0. It takes nothing by
//   expedited or segmented transfer and gives nothing to an upload.
// - InitRecordServer: the module's dictionary with that one object, its
//   SDO server task for (net, module number) and the observer that, after
//   each completed download, hands the buffer and the downloaded length to
//   the module (on the SDO server's task; the module takes its lock).
#ifndef HELVIKBASE_INITRECORDSERVER_H
#define HELVIKBASE_INITRECORDSERVER_H

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ZelGeneral/canopen/CanOpenServerDictionary.h"
#include "ZelGeneral/canopen/CanOpenServerObserver.h"
#include "ZelGeneral/canopen/ICanOpenServerActor.h"
#include "ZelGeneral/canopen/ZelTextBufferAdapter.h"

namespace zel::can_open {
class CanOpenSDOServerTask;
} // namespace zel::can_open

class TextBufferActor : public zel::can_open::ICanOpenServerActor {
public:
    explicit TextBufferActor(std::int32_t size);

    std::int32_t readValue(const zel::can_open::CanOpenServerDictionaryItem& entry, unsigned char* buffer,
                           std::int32_t room) override;
    std::int32_t writeValue(const zel::can_open::CanOpenServerDictionaryItem& entry, const unsigned char* bytes,
                            std::int32_t count) override;
    ZelText* getBlockText(const zel::can_open::CanOpenServerDictionaryItem& entry, std::uint32_t& size) override;

    // True once, after each block download into the buffer.
    bool takeFresh();
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(m_buffer.data()); }
    std::int32_t length() const { return m_adapter ? m_adapter->getLength() : 0; }
    std::int32_t size() const { return static_cast<std::int32_t>(m_buffer.size()); }

private:
    std::vector<char> m_buffer;
    std::unique_ptr<zel::can_open::ZelTextBufferPutCharAdapter> m_adapter;
    bool m_fresh = false;
};

class InitRecordServer : public zel::can_open::CanOpenServerObserver {
public:
    // The record (its buffer, of the buffer's size) and the downloaded length.
    typedef std::function<void(const std::uint8_t* record, std::int32_t length)> Apply;

    InitRecordServer(std::uint16_t index, std::int32_t size, Apply apply);
    ~InitRecordServer();

    void start(std::uint16_t net, std::int32_t moduleNumber);
    // The SDO server's held task (0 before start).
    std::int32_t getTaskIndex() const;

    void transferDone(const zel::can_open::CanOpenServerDictionaryItem& entry) override;
    void transferFailed(const zel::can_open::CanOpenServerDictionaryItem& entry) override;

private:
    std::uint16_t m_index;
    TextBufferActor m_actor;
    Apply m_apply;
    zel::can_open::CanOpenServerDictionary m_dictionary;
    std::unique_ptr<zel::can_open::CanOpenSDOServerTask> m_server;
};

#endif
