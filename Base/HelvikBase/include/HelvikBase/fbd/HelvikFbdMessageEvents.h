// The events that carry FBD messages of one module, (net, module number):
//
//   HelvikFbdCommandEvent    a downloaded command file, for the module's
//                            FBD actor to execute (raised by the download
//                            observer of object 0x2010:0)
//   HelvikFbdUploadMsgEvent  a 19-byte upload message of the module's
//                            program, for the upload preparator of object
//                            0x2010:1 to queue (raised by the upload
//                            listener)
//
// Plain events of priority 2 and id 0 directly below zel::events::Event;
// their bytes come from one shared, thread-safe pool.
#ifndef HELVIKBASE_FBD_HELVIKFBDMESSAGEEVENTS_H
#define HELVIKBASE_FBD_HELVIKFBDMESSAGEEVENTS_H

#include <cstdint>
#include <vector>

#include <boost/pool/pool_alloc.hpp>

#include "ZelGeneral/event/Event.h"

namespace helvikbase::fbd {

typedef std::vector<std::uint8_t, boost::pool_allocator<std::uint8_t>> FbdBytes;

class HelvikFbdCommandEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(HelvikFbdCommandEvent, zel::events::Event)
public:
    // The bytes are copied.
    HelvikFbdCommandEvent(std::uint16_t net, std::int32_t moduleNumber, const std::uint8_t* bytes,
                          std::size_t length)
        : Event(2, 0), m_net(net), m_moduleNumber(moduleNumber), m_bytes(bytes, bytes + (bytes != nullptr ? length : 0))
    {
    }
    HelvikFbdCommandEvent(const HelvikFbdCommandEvent& other) = default;
    ~HelvikFbdCommandEvent() override;

    std::uint16_t getNet() const { return m_net; }
    std::int32_t getModuleNumber() const { return m_moduleNumber; }
    const FbdBytes& getBytes() const { return m_bytes; }

private:
    std::uint16_t m_net;
    std::int32_t m_moduleNumber;
    FbdBytes m_bytes;
};

class HelvikFbdUploadMsgEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(HelvikFbdUploadMsgEvent, zel::events::Event)
public:
    static constexpr std::size_t kMessageSize = 19;

    // The 19 bytes are copied.
    HelvikFbdUploadMsgEvent(std::uint16_t net, std::int32_t moduleNumber, const std::uint8_t* message)
        : Event(2, 0), m_net(net), m_moduleNumber(moduleNumber), m_data(message, message + kMessageSize)
    {
    }
    HelvikFbdUploadMsgEvent(const HelvikFbdUploadMsgEvent& other) = default;
    ~HelvikFbdUploadMsgEvent() override;

    std::uint16_t getNet() const { return m_net; }
    std::int32_t getModuleNumber() const { return m_moduleNumber; }
    const FbdBytes& getData() const { return m_data; }

private:
    std::uint16_t m_net;
    std::int32_t m_moduleNumber;
    FbdBytes m_data;
};

} // namespace helvikbase::fbd

#endif
