/*
 * Keeps the network listeners of a service and passes its events on to them in the order they were
 * added. A second list, the change listeners, hears of each listener that is added or removed. The
 * lists hold plain pointers and have no lock, so listeners must be removed before they are
 * destroyed and calls must not overlap between threads.
 */
#include "QuorNet/quornet/service/detail/NetListenerContainer.h"

#include <algorithm>

#include "ZelBasic/AssertionFailure.h"

namespace zel::quornet::service::detail {

namespace {

template <class T>
bool contains(const std::vector<T*>& list, T* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Returns whether the item was found, which lets removeListener() stay silent about an unknown
// one.
template <class T>
bool erase(std::vector<T*>& list, T* item)
{
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

} // namespace

void NetListenerContainer::addListener(INetListener* pListener)
{
    zel::assert::assertNotNull(pListener, "pListener", "NetListenerContainer", __LINE__);
    // Adding a listener twice has no effect: it is called once per event, and the change listeners
    // hear of it once.
    if (contains(m_listeners, pListener)) {
        return;
    }
    m_listeners.push_back(pListener);
    // The list is already changed when the change listeners are called, and the copy lets them add
    // or remove change listeners meanwhile.
    const std::vector<IChangeListener*> changeListeners = m_changeListeners;
    for (IChangeListener* changeListener : changeListeners) {
        changeListener->listenerAdded(*this, pListener);
    }
}

// As the method is noexcept, an exception from a listenerRemoved() call would end the program.
void NetListenerContainer::removeListener(INetListener* listener) noexcept
{
    if (!erase(m_listeners, listener)) {
        return;
    }
    const std::vector<IChangeListener*> changeListeners = m_changeListeners;
    for (IChangeListener* changeListener : changeListeners) {
        changeListener->listenerRemoved(*this, listener);
    }
}

void NetListenerContainer::addChangeListener(IChangeListener* pChangeListener)
{
    zel::assert::assertNotNull(pChangeListener, "pChangeListener", "NetListenerContainer", __LINE__);
    if (!contains(m_changeListeners, pChangeListener)) {
        m_changeListeners.push_back(pChangeListener);
    }
}

void NetListenerContainer::removeChangeListener(IChangeListener* changeListener) noexcept
{
    erase(m_changeListeners, changeListener);
}

// The notifications walk a copy, so that a listener may add or remove
// listeners from inside its call.
void NetListenerContainer::notifyServiceError(int result)
{
    // A listener removed during the walk is still in the copy and may yet be called, so it must
    // stay alive until the walk ends. One added meanwhile is first called at the next event.
    const std::vector<INetListener*> listeners = m_listeners;
    for (INetListener* listener : listeners) {
        listener->serviceError(result);
    }
}

void NetListenerContainer::notifyPeerConnected(const std::shared_ptr<IServicePeer>& peer)
{
    const std::vector<INetListener*> listeners = m_listeners;
    for (INetListener* listener : listeners) {
        listener->peerConnected(peer);
    }
}

void NetListenerContainer::notifyPeerDisconnected(const std::shared_ptr<IServicePeer>& peer)
{
    const std::vector<INetListener*> listeners = m_listeners;
    for (INetListener* listener : listeners) {
        listener->peerDisconnected(peer);
    }
}

void NetListenerContainer::notifyPacketListenerRemoved(IPacketListener* listener)
{
    const std::vector<INetListener*> listeners = m_listeners;
    for (INetListener* netListener : listeners) {
        netListener->packetListenerRemoved(listener);
    }
}

} // namespace zel::quornet::service::detail
