// rb::diagnostics::oilLeakage::OilLeakageGroup: a set of clients enabled
// together (enableAll, in the order they were added). The clients are
// borrowed.
#ifndef DIAGNOSTICS_OILLEAKAGE_OILLEAKAGEGROUP_H
#define DIAGNOSTICS_OILLEAKAGE_OILLEAKAGEGROUP_H

#include <cstdint>

#include "Diagnostics/OilLeakage/OilLeakageClient.h"
#include "ZelBasic/ZelList.h"

namespace rb::diagnostics::oilLeakage {

class OilLeakageGroup {
public:
    explicit OilLeakageGroup(std::int32_t id) : m_id(id) {}
    virtual ~OilLeakageGroup() = default;

    virtual void enableAll()
    {
        for (OilLeakageClient* client : m_clients) {
            client->setEnabled(true);
        }
    }
    std::int32_t getId() const { return m_id; }
    void addClient(OilLeakageClient* client) { m_clients.addTail(client); }

private:
    std::int32_t m_id;
    ZelList<OilLeakageClient*> m_clients;
};

} // namespace rb::diagnostics::oilLeakage

#endif
