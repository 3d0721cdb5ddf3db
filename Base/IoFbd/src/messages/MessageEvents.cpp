#include "IoFbd/messages/MessageEvents.h"

#include "ZelBasic/Singleton.h"

namespace zel::iofbd {

MessageEvent::MessageEvent(const FbdIoAddress& address, const boost::shared_ptr<FbdMessage>& spMsg)
    : Event(2, 0), m_address(address), m_spMsg(spMsg)
{
    zel::assert::assertNotNull(spMsg.get(), "spMsg", __FILE__, __LINE__);
}

MessageEvent::~MessageEvent() = default;

IMessageEventCreator::~IMessageEventCreator() = default;
IMessageEventFactory::~IMessageEventFactory() = default;

MessageEventFactory::MessageEventFactory(IMessageEventCreatorRegistry* pRegistry) : m_pRegistry(pRegistry)
{
    zel::assert::assertNotNull(pRegistry, "pRegistry", __FILE__, __LINE__);
}

boost::intrusive_ptr<zel::events::Event> MessageEventFactory::create(const FbdIoAddress& source,
                                                                     std::unique_ptr<FbdMessage> pMsg)
{
    zel::assert::assertNotNull(pMsg.get(), "pMsg", __FILE__, __LINE__);
    const FbdMsgType key = static_cast<FbdMsgType>(pMsg->getType());
    return m_pRegistry->get(key)->create(source, std::move(pMsg));
}

GlobalMessageEventFactory::GlobalMessageEventFactory() : MessageEventFactory(globalMsgEventCreatorRegistry()) {}

GlobalMsgEventCreatorRegistry* globalMsgEventCreatorRegistry()
{
    return Singleton<GlobalMsgEventCreatorRegistry>::getInstance();
}

GlobalMessageEventFactory* globalMessageEventFactory()
{
    return Singleton<GlobalMessageEventFactory>::getInstance();
}

} // namespace zel::iofbd
