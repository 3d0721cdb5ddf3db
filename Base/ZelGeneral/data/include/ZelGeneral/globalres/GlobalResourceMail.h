// GlobalResourceData and GlobalResourceMail (message id -23): the requests
// and answers between the allocation processes and the manager of the
// global resources. Byte form: resource id, then command, 4 bytes each,
// little-endian. A field without its 4 bytes of room is a failed check and
// counts 0; the record counts what was written or read.
//
// Commands: 1 request (allocation process to manager), 2 granted (manager to
// the new holder), 3 release (holder to manager), 4 release done (manager to
// the releasing process).
#ifndef ZELGENERAL_GLOBALRES_GLOBALRESOURCEMAIL_H
#define ZELGENERAL_GLOBALRES_GLOBALRESOURCEMAIL_H

#include <cstdint>

#include "ZelBasic/ZelObject.h"
#include "ZelGeneral/mail/Message.h"

class GlobalResourceData : public ZelObject {
public:
    static constexpr std::int32_t kRequest = 1;
    static constexpr std::int32_t kGranted = 2;
    static constexpr std::int32_t kRelease = 3;
    static constexpr std::int32_t kReleaseDone = 4;

    GlobalResourceData() = default;
    GlobalResourceData(std::int32_t command, std::int32_t resourceId) : m_command(command), m_resourceId(resourceId)
    {
    }

    using ZelObject::serialize;
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;

    std::int32_t getCommand() const { return m_command; }
    std::int32_t getResourceId() const { return m_resourceId; }

private:
    std::int32_t m_command = 0;
    std::int32_t m_resourceId = -1;
};

class GlobalResourceMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -23;

    GlobalResourceMail() : Message(kMessageId) {}
    GlobalResourceMail(std::int32_t command, std::int32_t resourceId)
        : Message(kMessageId), m_data(command, resourceId)
    {
    }

    // The data of mail when it is a GlobalResourceMail carrying command or
    // otherCommand; otherwise false, refused being the mail's message id or
    // its command.
    static bool readDataOf(ZelMail& mail, std::int32_t command, std::int32_t otherCommand,
                           GlobalResourceData& data, std::int32_t& refused);

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    void setResource(long resourceId, long command)
    {
        m_data = GlobalResourceData(static_cast<std::int32_t>(command), static_cast<std::int32_t>(resourceId));
    }
    void setData(GlobalResourceData data) { m_data = data; }
    GlobalResourceData getData() const { return m_data; }
    long getResourceId() const { return m_data.getResourceId(); }
    long getCommand() const { return m_data.getCommand(); }

private:
    GlobalResourceData m_data;
};

#endif
