// StorageMail (-3): one mail of another process carried into a storage or
// log process.
//
// Payload, in order: sender process id (4), sender instance (1), sender
// module index (1), receiver process id (4), receiver instance (1), receiver
// module index (1), time (4), storage id (4), message id of the carried mail
// (4), part (1), the data buffer (4-byte length and the data). Only the low
// 8 bits of instances and module indices travel; the fields take 29 of the
// 200 payload bytes, so one mail carries at most 171 data bytes.
#ifndef ZELGENERAL_MAIL_STORAGEMAIL_H
#define ZELGENERAL_MAIL_STORAGEMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/StorageMailDataBuffer.h"

class StorageMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -3;
    static constexpr std::int32_t kMaxData = 171;
    static constexpr std::int32_t kMaxMerge = 29;

    StorageMail();

    const ProcessIdent& getSender() const { return m_sender; }
    const ProcessIdent& getReceiver() const { return m_receiver; }
    void setSender(const ProcessIdent& sender) { m_sender = sender; }
    void setReceiver(const ProcessIdent& receiver) { m_receiver = receiver; }
    std::int32_t getTime() const { return m_time; }
    // A millisecond tick count.
    void setTime(std::int32_t time) { m_time = time; }
    std::int32_t getStorageId() const { return m_storageId; }
    void setStorageId(std::int32_t storageId) { m_storageId = storageId; }
    std::int32_t getCarriedMessageId() const { return m_carriedMessageId; }
    void setCarriedMessageId(std::int32_t messageId) { m_carriedMessageId = messageId; }
    std::uint8_t getPart() const { return m_part; }
    void setPart(std::uint8_t part) { m_part = part; }
    const StorageMailDataBuffer& getData() const { return m_data; }
    void setData(const void* data, std::int32_t count) { m_data.set(0, data, count); }

    // Ordered by time.
    bool operator<(const StorageMail& other) const { return m_time < other.m_time; }
    // Equal time, receiver and sender.
    bool operator==(const StorageMail& other) const;

    // Puts at most 29 data bytes of the other mail behind the first 171 of
    // this one (a longer buffer is a failed check with its length) and sets
    // the part to 0.
    void merge(const StorageMail& other);

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    std::int32_t m_storageId;
    std::int32_t m_carriedMessageId;
    ProcessIdent m_sender;
    ProcessIdent m_receiver;
    std::int32_t m_time;
    std::uint8_t m_part;
    StorageMailDataBuffer m_data;
};

#endif
