// zel::datapoint::NotSupportedVectorDatapoint: the vector kind of the two
// text kinds, which have none. Building one throws
// zel::exception::NotSupportedOperationException "Vector type not
// supported", so no instance ever exists; the database providers of the
// text kinds end their vector path in it.
#ifndef ZELGENERAL_DATAPOINT_NOTSUPPORTEDVECTORDATAPOINT_H
#define ZELGENERAL_DATAPOINT_NOTSUPPORTEDVECTORDATAPOINT_H

#include <cstdint>

#include "ZelGeneral/datapoint/Datapoint.h"

namespace zel::datapoint {

class NotSupportedVectorDatapoint : public VectorDatapoint {
public:
    NotSupportedVectorDatapoint();
    ~NotSupportedVectorDatapoint() override;

    void acceptConst(zel::behavior::IVisitor& visitor) const override;
    void accept(zel::behavior::IVisitor& visitor) override;
    const DatapointConfig& getConfig() const override;
    void subscribe(const DatapointSubscription& subscription) override;
    void unsubscribe(IDatapointSubscriber* subscriber) override;
    bool isIndexed() const override;
    std::int32_t size() const override;
};

} // namespace zel::datapoint

#endif
