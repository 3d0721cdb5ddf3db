// zel::enet::IENetGlobalApi: the ENet library as a whole. ENetGlobalApi
// forwards to enet_initialize and enet_deinitialize; instance is the
// process-wide object (made on first use under the singleton mutex).
#ifndef QUORNET_ENET_ENETGLOBALAPI_H
#define QUORNET_ENET_ENETGLOBALAPI_H

namespace zel::enet {

class IENetGlobalApi {
public:
    // 0 on success.
    virtual int initialize() = 0;
    virtual void deinitialize() = 0;
    virtual ~IENetGlobalApi() = default;
};

class ENetGlobalApi : public IENetGlobalApi {
public:
    static ENetGlobalApi* instance();

    int initialize() override;
    void deinitialize() override;
};

} // namespace zel::enet

#endif
