#include "ZelGeneral/can/DataProxyMail.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

DataProxyMail::DataProxyMail() : Message(kMessageId) {}

void DataProxyMail::write(ZelMail& mail) const
{
    mail.putLong(kind);
    mail.putLong(ringValue);
    mail.putLong(senderModule);
    mail.putLong(order.proxyId);
    mail.putLong(order.kind);
    std::int32_t length = order.length;
    if (length < 0 || length > kMaxDataBytes) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, length);
        length = length < 0 ? 0 : kMaxDataBytes;
    }
    mail.putLong(length);
    for (std::int32_t i = 0; i < length; ++i) {
        mail.putByte(order.data[i]);
    }
}

void DataProxyMail::read(ZelMail& mail)
{
    kind = mail.getLong();
    ringValue = mail.getLong();
    senderModule = mail.getLong();
    order = DataProxyOrder();
    order.proxyId = mail.getLong();
    order.kind = mail.getLong();
    std::int32_t length = mail.getLong();
    if (length < 0 || length > kMaxDataBytes) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, length);
        length = 0;
    }
    order.length = length;
    for (std::int32_t i = 0; i < length; ++i) {
        order.data[i] = mail.getByte();
    }
}
