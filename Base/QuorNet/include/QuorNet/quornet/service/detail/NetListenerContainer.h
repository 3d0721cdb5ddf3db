// The net listeners of one network service (not owned, each listed once, in
// the order of adding) and the change listeners told when a net listener is
// added or removed (the service peer registry). Used on the network worker
// thread only; no lock.
//
//   addListener: null throws AssertNotNullFailure ("pListener"); a listener
//     already listed changes nothing; else it is appended and every change
//     listener gets listenerAdded.
//   removeListener: a listed listener is removed and every change listener
//     gets listenerRemoved; an unknown one changes nothing.
//   addChangeListener (null: AssertNotNullFailure "pChangeListener") and
//     removeChangeListener.
//   notify...: the matching INetListener operation on every net listener.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_NETLISTENERCONTAINER_H
#define QUORNET_QUORNET_SERVICE_DETAIL_NETLISTENERCONTAINER_H

#include <cstddef>
#include <memory>
#include <vector>

#include "QuorNet/quornet/service/INetListener.h"

namespace zel::quornet::service::detail {

class INetListenerContainer {
public:
    class IChangeListener {
    public:
        virtual void listenerAdded(INetListenerContainer& container, INetListener* listener) = 0;
        virtual void listenerRemoved(INetListenerContainer& container, INetListener* listener) noexcept = 0;
        virtual ~IChangeListener() = default;
    };

    virtual std::size_t getListenerCount() const = 0;
    virtual void addListener(INetListener* pListener) = 0;
    virtual void removeListener(INetListener* listener) noexcept = 0;
    virtual void addChangeListener(IChangeListener* pChangeListener) = 0;
    virtual void removeChangeListener(IChangeListener* changeListener) noexcept = 0;
    virtual void notifyServiceError(int result) = 0;
    virtual void notifyPeerConnected(const std::shared_ptr<IServicePeer>& peer) = 0;
    virtual void notifyPeerDisconnected(const std::shared_ptr<IServicePeer>& peer) = 0;
    virtual void notifyPacketListenerRemoved(IPacketListener* listener) = 0;
    virtual ~INetListenerContainer() = default;
};

class NetListenerContainer : public INetListenerContainer {
public:
    std::size_t getListenerCount() const override { return m_listeners.size(); }
    void addListener(INetListener* pListener) override;
    void removeListener(INetListener* listener) noexcept override;
    void addChangeListener(IChangeListener* pChangeListener) override;
    void removeChangeListener(IChangeListener* changeListener) noexcept override;
    void notifyServiceError(int result) override;
    void notifyPeerConnected(const std::shared_ptr<IServicePeer>& peer) override;
    void notifyPeerDisconnected(const std::shared_ptr<IServicePeer>& peer) override;
    void notifyPacketListenerRemoved(IPacketListener* listener) override;

private:
    std::vector<INetListener*> m_listeners;
    std::vector<IChangeListener*> m_changeListeners;
};

} // namespace zel::quornet::service::detail

#endif
