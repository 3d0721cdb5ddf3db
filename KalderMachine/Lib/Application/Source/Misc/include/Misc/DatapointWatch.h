// kalder::misc::DatapointWatch: the datapoints that one subscriber follows.
// Each one added is subscribed at once for its changes (change mails, not
// every write: DatapointSubscription(subscriber)); every one is
// unsubscribed when the watch ends. The machine functions keep it as their
// last member, so that their datapoints are left first.
#ifndef MISC_DATAPOINTWATCH_H
#define MISC_DATAPOINTWATCH_H

#include <initializer_list>
#include <vector>

#include "ZelGeneral/datapoint/Datapoint.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"

namespace kalder {
namespace misc {

class DatapointWatch {
public:
    explicit DatapointWatch(zel::datapoint::IDatapointSubscriber* subscriber) : m_pSubscriber(subscriber) {}
    ~DatapointWatch();
    DatapointWatch(const DatapointWatch&) = delete;
    DatapointWatch& operator=(const DatapointWatch&) = delete;

    void add(std::initializer_list<zel::datapoint::Datapoint*> datapoints);

private:
    zel::datapoint::IDatapointSubscriber* m_pSubscriber;
    std::vector<zel::datapoint::Datapoint*> m_datapoints;
};

} // namespace misc
} // namespace kalder

#endif
