// zel::datapoint::detail::DatapointProxy: the notification side of every
// datapoint implementation. Whoever holds the value calls notify after it
// has stored a new value (and released its own value lock); notify calls
// every subscriber of the datapoint on the calling thread.
#ifndef ZELGENERAL_DATAPOINT_DETAIL_DATAPOINTPROXY_H
#define ZELGENERAL_DATAPOINT_DETAIL_DATAPOINTPROXY_H

namespace zel::datapoint::detail {

class DatapointProxy {
public:
    virtual ~DatapointProxy();
    virtual void notify() = 0;
};

} // namespace zel::datapoint::detail

#endif
