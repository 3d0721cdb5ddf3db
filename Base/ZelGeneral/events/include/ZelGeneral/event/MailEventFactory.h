// The mail event factory: maps a message id to the creator of its event
// type and turns received mails into events. The first creator registered
// for an id wins. All operations take the factory's lock; creators are
// called under it.
//
//     boost::intrusive_ptr<zel::mail::MailEvent> event =
//         SingletonMailEventFactory::instance()->create(mail, nullptr);
#ifndef ZELGENERAL_EVENT_MAILEVENTFACTORY_H
#define ZELGENERAL_EVENT_MAILEVENTFACTORY_H

#include <memory>

#include <boost/intrusive_ptr.hpp>
#include <boost/unordered_map.hpp>

#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelMutexBase.h"
#include "ZelGeneral/event/IMailEventCreator.h"
#include "ZelGeneral/event/MailEvent.h"
#include "ZelGeneral/mail/NotSupportedMailTypeException.h"

namespace zel::mail {

class IMailEventFactory {
public:
    virtual ~IMailEventFactory() = default;
    virtual void registerCreator(const std::shared_ptr<IMailEventCreator>& creator) = 0;
    // Not owned.
    virtual void registerCreator(IMailEventCreator* creator) = 0;
    // The event of the mail, from the pool (null: the factory's default
    // pool). A mail without creator goes to the error policy.
    virtual boost::intrusive_ptr<MailEvent> create(const ZelMail& mail, zel::memory::IMemoryPool* pool) = 0;
};

template <class ErrorPolicy>
class MailEventFactory : public IMailEventFactory {
public:
    // The default pool is not owned; null means the events' own pool.
    explicit MailEventFactory(zel::memory::IMemoryPool* defaultPool = nullptr)
        : m_creators(), m_defaultPool(defaultPool), m_mutex("MailEventFactory")
    {
    }

    void registerCreator(const std::shared_ptr<IMailEventCreator>& creator) override
    {
        if (!creator) {
            return;
        }
        MutexLock lock(m_mutex);
        m_creators.emplace(creator->getMailId(), creator);
    }

    void registerCreator(IMailEventCreator* creator) override
    {
        registerCreator(std::shared_ptr<IMailEventCreator>(creator, [](IMailEventCreator*) {}));
    }

    boost::intrusive_ptr<MailEvent> create(const ZelMail& mail, zel::memory::IMemoryPool* pool) override
    {
        MutexLock lock(m_mutex);
        const auto found = m_creators.find(mail.getMsgId());
        if (found == m_creators.end()) {
            ErrorPolicy::onUnknownMail(mail);
        }
        return boost::intrusive_ptr<MailEvent>(found->second->create(mail, pool != nullptr ? pool : m_defaultPool));
    }

private:
    boost::unordered_map<std::int32_t, std::shared_ptr<IMailEventCreator>> m_creators;
    zel::memory::IMemoryPool* m_defaultPool;
    ZelMutex m_mutex;
};

class SingletonMailEventFactory : public MailEventFactory<ExceptionalFactoryErrorPolicy> {
public:
    // The program's factory, created on first use under the singleton lock.
    static SingletonMailEventFactory* instance();

    SingletonMailEventFactory() : MailEventFactory<ExceptionalFactoryErrorPolicy>(nullptr) {}
};

} // namespace zel::mail

#endif
