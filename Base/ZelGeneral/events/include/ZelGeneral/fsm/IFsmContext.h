// zel::fsm::IFsmContext: an object that knows the machine it belongs to (see
// AbstractFsmContext).
#ifndef ZELGENERAL_FSM_IFSMCONTEXT_H
#define ZELGENERAL_FSM_IFSMCONTEXT_H

namespace zel::fsm {

class IFsm;

class IFsmContext {
public:
    virtual void setFsm(IFsm* pFsm) = 0;
    virtual IFsm* getFsm() const = 0;

protected:
    ~IFsmContext() = default;
};

} // namespace zel::fsm

#endif
