// The visitors of every datapoint kind (namespace zel::datapoint).
//
// AbstractDatapointVisitor<Owner> is a Visitor of each of the fourteen kinds
// (long, float, bool, string, 16-bit string, word, dword, double, then the
// vector kinds long, float, bool, word, dword, double); its visits are
// abstract. DatapointVisitor<Owner> forwards each visit to the owner's
// addDatapoint for that kind, so an owner handles a datapoint of any kind
// without testing its class:
//
//     class MyGroup {
//     public:
//         void addDatapoint(LongDatapoint& datapoint);
//         ...                           // one per kind
//         void onDatapointAdded(Datapoint* datapoint)
//         {
//             DatapointVisitor<MyGroup> visitor(this);
//             datapoint->accept(visitor);
//         }
//     };
#ifndef ZELGENERAL_DATAPOINT_DATAPOINTVISITOR_H
#define ZELGENERAL_DATAPOINT_DATAPOINTVISITOR_H

#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"
#include "ZelGeneral/event/Visitor.h"

namespace zel::datapoint {

template <class Owner>
class AbstractDatapointVisitor : public virtual zel::behavior::IVisitor,
                                 public zel::behavior::Visitor<LongDatapoint, void>,
                                 public zel::behavior::Visitor<FloatDatapoint, void>,
                                 public zel::behavior::Visitor<BoolDatapoint, void>,
                                 public zel::behavior::Visitor<StringDatapoint, void>,
                                 public zel::behavior::Visitor<StringUCDatapoint, void>,
                                 public zel::behavior::Visitor<WordDatapoint, void>,
                                 public zel::behavior::Visitor<DWordDatapoint, void>,
                                 public zel::behavior::Visitor<DoubleDatapoint, void>,
                                 public zel::behavior::Visitor<LongVectorDatapoint, void>,
                                 public zel::behavior::Visitor<FloatVectorDatapoint, void>,
                                 public zel::behavior::Visitor<BoolVectorDatapoint, void>,
                                 public zel::behavior::Visitor<WordVectorDatapoint, void>,
                                 public zel::behavior::Visitor<DWordVectorDatapoint, void>,
                                 public zel::behavior::Visitor<DoubleVectorDatapoint, void> {
public:
    ~AbstractDatapointVisitor() override = default;
};

template <class Owner>
class DatapointVisitor : public AbstractDatapointVisitor<Owner> {
public:
    // The owner is not owned.
    explicit DatapointVisitor(Owner* owner) : m_pOwner(owner) {}

    void visit(LongDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }
    void visit(FloatDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }
    void visit(BoolDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }
    void visit(StringDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }
    void visit(StringUCDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }
    void visit(WordDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }
    void visit(DWordDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }
    void visit(DoubleDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }
    void visit(LongVectorDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }
    void visit(FloatVectorDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }
    void visit(BoolVectorDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }
    void visit(WordVectorDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }
    void visit(DWordVectorDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }
    void visit(DoubleVectorDatapoint& datapoint) override { m_pOwner->addDatapoint(datapoint); }

private:
    Owner* m_pOwner;
};

} // namespace zel::datapoint

#endif
