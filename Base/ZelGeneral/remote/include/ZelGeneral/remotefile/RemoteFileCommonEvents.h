// The event forms that several remote-file calls share, one class for each
// call (the call's tag below tells them apart):
//
//   RemoteFileNamingReqEvent<Call>   a request that names a file and carries
//                                    nothing else; written after the Event
//                                    part: file description.
//   RemoteFileResultRspEvent<Call>   a reply that tells whether the call
//                                    succeeded; written after the Event
//                                    part: result (1 byte).
//   RemoteFileHandleEvent<Call>      an event that carries the handle of an
//                                    open file; written after the Event
//                                    part: handle (32 bits).
//
// Each call's header names its events and their export keys.
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILECOMMONEVENTS_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILECOMMONEVENTS_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/nvp.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/remotefile/RemoteFileWireForms.h"

namespace zel::remotefile {

// The calls that use the shared forms.
namespace call {
struct Erase;
struct GetFileSize;
struct GetFileTime;
struct DirCreate;
struct SetFileTime;
struct Open;
struct Close;
} // namespace call

template <class Call>
class RemoteFileNamingReqEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileNamingReqEvent, events::Event)
public:
    RemoteFileNamingReqEvent() : Event(events::kDefaultEventPriority, 0) {}
    explicit RemoteFileNamingReqEvent(const ZelFileInfo& fileInfo)
        : Event(events::kDefaultEventPriority, 0), m_fileInfo(fileInfo)
    {}
    RemoteFileNamingReqEvent(const RemoteFileNamingReqEvent& other) = default;
    ~RemoteFileNamingReqEvent() override = default;

    const ZelFileInfo& getFileInfo() const { return m_fileInfo; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        wire::io(ar, m_fileInfo);
    }

private:
    ZelFileInfo m_fileInfo;
};

template <class Call>
class RemoteFileResultRspEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileResultRspEvent, events::Event)
public:
    RemoteFileResultRspEvent() : Event(events::kDefaultEventPriority, 0), m_result(false) {}
    explicit RemoteFileResultRspEvent(bool result) : Event(events::kDefaultEventPriority, 0), m_result(result) {}
    RemoteFileResultRspEvent(const RemoteFileResultRspEvent& other) = default;
    ~RemoteFileResultRspEvent() override = default;

    bool getResult() const { return m_result; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        ar & boost::serialization::make_nvp("m_result", m_result);
    }

private:
    bool m_result;
};

template <class Call>
class RemoteFileHandleEvent : public events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoteFileHandleEvent, events::Event)
public:
    RemoteFileHandleEvent() : Event(events::kDefaultEventPriority, 0), m_fileHandle(0) {}
    explicit RemoteFileHandleEvent(std::uint32_t fileHandle)
        : Event(events::kDefaultEventPriority, 0), m_fileHandle(fileHandle)
    {}
    RemoteFileHandleEvent(const RemoteFileHandleEvent& other) = default;
    ~RemoteFileHandleEvent() override = default;

    std::uint32_t getFileHandle() const { return m_fileHandle; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<events::Event>(*this);
        ar & boost::serialization::make_nvp("m_fileHandle", m_fileHandle);
    }

private:
    std::uint32_t m_fileHandle;
};

} // namespace zel::remotefile

#endif
