// zel::datapoint::Datapoint: a named, typed value that code reads, writes and
// subscribes to without knowing where the value lives, and
// zel::datapoint::VectorDatapoint, the root of the vector kinds. The kinds
// themselves are in ScalarDatapoints.h and VectorDatapoints.h.
//
// Datapoints come from servers (IDatapointServer.h) by configuration; users
// hold plain pointers or references and never delete them. Subscriptions
// pair up per subscriber, and a subscriber unsubscribes before it is
// destroyed. Vector datapoints refuse subscriptions: their elements
// (getElement) are subscribed to instead.
//
// Visitors (DatapointVisitor.h): accept visits the datapoint as its own
// kind when the visitor is a Visitor of that kind, else as a Datapoint when
// it is a Visitor<Datapoint>; any other visitor gives
// zel::behavior::UnknownVisitorException. acceptConst does the same with the
// const kinds.
#ifndef ZELGENERAL_DATAPOINT_DATAPOINT_H
#define ZELGENERAL_DATAPOINT_DATAPOINT_H

#include <cstdint>

#include "ZelGeneral/datapoint/DatapointConfig.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"
#include "ZelGeneral/event/Visitable.h"

namespace zel::datapoint {

class IDatapointSubscriber;

class Datapoint : public zel::behavior::Visitable<void, zel::behavior::ExceptionalUnknownPolicy> {
public:
    Datapoint(const Datapoint&) = delete;
    Datapoint& operator=(const Datapoint&) = delete;
    ~Datapoint() override;

    // The configuration the datapoint was made with, owned by it.
    virtual const DatapointConfig& getConfig() const = 0;
    // A null subscriber throws zel::assert::AssertNotNullFailure.
    virtual void subscribe(const DatapointSubscription& subscription) = 0;
    virtual void unsubscribe(IDatapointSubscriber* subscriber) = 0;
    // True when the datapoint stands for one indexed element whose index
    // (the key's discriminator) texts show with its name; fixed when built.
    virtual bool isIndexed() const = 0;

protected:
    Datapoint() = default;
};

class VectorDatapoint : public Datapoint {
public:
    ~VectorDatapoint() override;

    // The number of elements.
    virtual std::int32_t size() const = 0;

protected:
    VectorDatapoint() = default;
};

} // namespace zel::datapoint

#endif
