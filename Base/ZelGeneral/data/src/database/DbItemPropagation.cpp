// The part of DbItemImpl that keeps the other instances and the subscribers
// informed: change mails, database messages and the caching of remote
// elements.
#include <cstring>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DbItemImpl.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

// Sleep after a subscription message, so that the owner can answer.
constexpr std::uint32_t kSubscribePause = 5;

} // namespace

void DbItemImpl::sendMessage(std::int32_t type, std::int32_t index, const unsigned char* data, std::int32_t length)
{
    m_message.type = type;
    m_message.index = index;
    m_message.length = length;
    if (length > 0) {
        std::memcpy(m_message.data, data, static_cast<std::size_t>(length));
    }
    m_canMail.length = static_cast<std::uint16_t>(m_message.serialize(m_canMail.data, CanMail::kMaxData, true));
    m_pCanService->send(m_canMail, false);
}

void DbItemImpl::sendElement(std::int32_t type, std::int32_t index)
{
    unsigned char cell[8];
    readCell(index, cell);
    if (m_type == 7) {
        sendMessage(type, index + DbMessage::kFirstHalfBit, cell, 4);
        sendMessage(type, index, cell + 4, 4);
        return;
    }
    sendMessage(type, index, cell, elementSize());
}

void DbItemImpl::sendFlag(std::int32_t type, std::int32_t index, bool flag)
{
    const unsigned char data = flag ? 1 : 0;
    sendMessage(type, index, &data, 1);
}

void DbItemImpl::sendChangeMail(const ProcessIdent& process, std::int32_t index, bool connected)
{
    unsigned char cell[8];
    readCell(index, cell);
    const std::int32_t unit =
        m_isSingle ? ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndexOrZero() : m_unit;
    DbParamOrder order;
    order.initShort(m_id, unit, zel::bytes::load32(cell), zel::bytes::load32(cell + 4), m_type, index,
                    connected ? 1 : 0);
    ZelMail mail;
    order.toMail(mail);
    m_pMailServer->send(process, mail);
}

bool DbItemImpl::isAvailable(std::int32_t index)
{
    const bool notCached = m_notCached[index];
    const bool fetchPending = m_fetchPending[index];
    if (!notCached) {
        if (fetchPending) {
            m_notCached[index] = true;
            m_fetchPending[index] = false;
        }
        return true;
    }
    if (!fetchPending) {
        m_fetchPending[index] = true;
        sendMessage(DbMessage::READ_REQUEST, index, nullptr, 0);
    }
    return false;
}

void DbItemImpl::notify(std::int32_t index, bool changed)
{
    if (isTextKind() && index > 0) {
        if (changed) {
            m_stringChanged = true;
        }
        return;
    }
    for (const SubscriberProcess& record : m_subscribers[index]) {
        if ((m_stringChanged || changed || record.always) && record.mailCount > 0) {
            sendChangeMail(record.process, index, true);
        }
    }
    m_stringChanged = false;
}

void DbItemImpl::publish(std::int32_t index, bool changed, bool broadcast)
{
    if (broadcast) {
        sendElement(DbMessage::VALUE_UPDATE, index);
        return;
    }
    if (isTextKind()) {
        if (m_remoteSubscribers[0] < 1) {
            return;
        }
        if (!changed) {
            if (index == 0 && m_remoteAlways[0] >= 1) {
                sendElement(DbMessage::VALUE_UPDATE, index);
            }
            return;
        }
        sendElement(DbMessage::VALUE_UPDATE, index);
        return;
    }
    if (m_remoteSubscribers[index] >= 1 && (changed || m_remoteAlways[index] >= 1)) {
        sendElement(DbMessage::VALUE_UPDATE, index);
    }
}

void DbItemImpl::forward(std::int32_t index) { sendElement(DbMessage::WRITE, index); }

void DbItemImpl::afterWrite(std::int32_t index, bool propagate, bool changed, bool broadcast)
{
    m_writeStamps.stamp(tick(), index);
    notify(index, changed);
    if (!propagate) {
        return;
    }
    if (m_isLocal) {
        publish(index, changed, broadcast);
    } else {
        forward(index);
    }
}

void DbItemImpl::subscribe(const ProcessIdent& process, std::int32_t index, bool always, bool mail)
{
    ZelList<SubscriberProcess>& list = m_subscribers[index];
    const bool wasEmpty = list.isEmpty();
    SubscriberProcess* record = nullptr;
    for (SubscriberProcess& candidate : list) {
        if (candidate.process == process) {
            record = &candidate;
            break;
        }
    }
    if (record == nullptr) {
        SubscriberProcess added;
        added.count = 1;
        added.process = process;
        added.always = always;
        added.mailCount = mail ? 1 : 0;
        list.addTail(added);
    } else {
        ++record->count;
        record->always = record->always || always;
        if (mail) {
            ++record->mailCount;
        }
    }
    if (!m_isLocal) {
        if (wasEmpty) {
            m_notCached[index] = true;
            m_fetchPending[index] = true;
            m_alwaysCount = always ? 1 : 0;
            sendFlag(DbMessage::SUBSCRIBE, index, always);
            m_pOsShell->OSH_sleep(kSubscribePause);
        } else if (always) {
            if (m_alwaysCount == 0) {
                sendFlag(DbMessage::ALWAYS, index, true);
                m_pOsShell->OSH_sleep(kSubscribePause);
            }
            ++m_alwaysCount;
        }
    }
    if (mail && !m_notCached[index]) {
        sendChangeMail(process, index, true);
    }
}

void DbItemImpl::unsubscribe(const ProcessIdent& process, std::int32_t index, bool mail)
{
    ZelList<SubscriberProcess>& list = m_subscribers[index];
    ZelList<SubscriberProcess>::iterator found = list.end();
    for (ZelList<SubscriberProcess>::iterator it = list.begin(); it != list.end(); ++it) {
        if (it->process == process) {
            found = it;
            break;
        }
    }
    if (found == list.end()) {
        return;
    }
    const bool hadAlways = found->always;
    if (found->count < 2) {
        ZelList<SubscriberProcess>::Position node = found.node();
        list.removeAt(node);
    } else {
        --found->count;
        if (mail && found->mailCount > 0) {
            --found->mailCount;
        }
    }
    if (m_isLocal) {
        return;
    }
    if (list.isEmpty()) {
        sendFlag(DbMessage::UNSUBSCRIBE, index, m_alwaysCount > 0);
        m_notCached[index] = true;
        m_fetchPending[index] = false;
        m_alwaysCount = 0;
    } else if (hadAlways) {
        --m_alwaysCount;
        if (m_alwaysCount == 0) {
            sendFlag(DbMessage::ALWAYS, index, false);
        }
    }
}

void DbItemImpl::notifyAllSubscribers(bool connected)
{
    for (std::int32_t element = 0; element < numberOfItems(); ++element) {
        for (const SubscriberProcess& record : m_subscribers[element]) {
            sendChangeMail(record.process, element, connected);
        }
    }
}

void DbItemImpl::answerSubscription(std::int32_t index)
{
    if (!isTextKind() || index != 0) {
        sendElement(DbMessage::VALUE_UPDATE, index);
        return;
    }
    std::int32_t position = 0;
    if (m_type == 3) {
        ZelString text;
        getString(text, position);
    } else {
        ZelStringUC text;
        getStringUC(text, position);
    }
    const std::int32_t last = position < numberOfItems() ? position : numberOfItems() - 1;
    for (std::int32_t element = last; element >= 0; --element) {
        sendElement(DbMessage::VALUE_UPDATE, element);
    }
}

void DbItemImpl::receive(const DbMessage& message, bool addressed, bool broadcast)
{
    if (message.type < DbMessage::WRITE || message.type > DbMessage::ALWAYS) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, message.type);
        return;
    }
    std::int32_t index = message.index & 0xFF;
    unsigned char cell[8] = {};
    const bool carriesValue = message.type == DbMessage::WRITE || message.type == DbMessage::READ_REPLY ||
                              message.type == DbMessage::VALUE_UPDATE;
    if (carriesValue) {
        if (m_type == 7) {
            if ((index & DbMessage::kFirstHalfBit) != 0) {
                std::memcpy(m_pDoubleHalves.get(), message.data, 4);
                return;
            }
            std::memcpy(cell, m_pDoubleHalves.get(), 4);
            std::memcpy(cell + 4, message.data, 4);
        } else {
            std::memcpy(cell, message.data, sizeof message.data);
        }
    }
    if (index >= numberOfItems()) {
        reportId(__LINE__);
        return;
    }
    const bool ownerAddressed = addressed && m_isLocal;
    switch (message.type) {
    case DbMessage::WRITE: {
        if (addressed && !m_isLocal) {
            return;
        }
        const bool changed = storeIfChanged(index, cell);
        m_writeStamps.stamp(tick(), index);
        notify(index, changed);
        if (addressed) {
            publish(index, changed, broadcast);
        }
        return;
    }
    case DbMessage::READ_REQUEST:
        if (ownerAddressed) {
            sendElement(DbMessage::READ_REPLY, index);
        }
        return;
    case DbMessage::READ_REPLY:
        if (addressed && m_fetchPending[index]) {
            storeIfChanged(index, cell);
            m_notCached[index] = false;
            m_writeStamps.stamp(tick(), index);
        }
        return;
    case DbMessage::VALUE_UPDATE: {
        if (m_subscribers[isTextKind() ? 0 : index].isEmpty() && !broadcast) {
            return;
        }
        const bool changed = storeIfChanged(index, cell);
        m_fetchPending[index] = false;
        const bool wasNotCached = m_notCached[index];
        m_notCached[index] = false;
        m_writeStamps.stamp(tick(), index);
        notify(index, changed || wasNotCached);
        return;
    }
    case DbMessage::SUBSCRIBE:
        if (ownerAddressed) {
            ++m_remoteSubscribers[index];
            if (message.data[0] != 0) {
                ++m_remoteAlways[index];
            }
            answerSubscription(index);
        }
        return;
    case DbMessage::UNSUBSCRIBE:
        if (ownerAddressed) {
            if (m_remoteSubscribers[index] < 1) {
                reportId(__LINE__);
                return;
            }
            --m_remoteSubscribers[index];
            if (message.data[0] != 0) {
                --m_remoteAlways[index];
            }
        }
        return;
    default:
        if (ownerAddressed) {
            m_remoteAlways[index] += message.data[0] != 0 ? 1 : -1;
        }
        return;
    }
}
