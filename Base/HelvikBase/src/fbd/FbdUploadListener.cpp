/*
 * Turns each message uploaded by the engine into an event that carries the net and module number,
 * and dispatches it to the receiver.
 */
#include "HelvikBase/fbd/FbdUploadListener.h"

#include "HelvikBase/fbd/HelvikFbdMessageEvents.h"

namespace helvikbase::fbd {

FbdUploadListener::FbdUploadListener(std::uint16_t net, std::int32_t moduleNumber,
                                     zel::events::IEventDispatcher& receiver)
    : m_lastMessage{}, m_net(net), m_moduleNumber(moduleNumber), m_receiver(receiver)
{
}

void FbdUploadListener::uploadMessage(const helvikfbd::FbdUploadMessage& message)
{
    // Stored before the dispatch, so m_lastMessage is already current while handlers run.
    m_lastMessage = message;
    const boost::intrusive_ptr<zel::events::Event> event(
        new HelvikFbdUploadMsgEvent(m_net, m_moduleNumber, message.data()));
    m_receiver.dispatch(event);
}

} // namespace helvikbase::fbd
