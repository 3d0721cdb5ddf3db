#ifndef ZELBASIC_ZELSTATE_H
#define ZELBASIC_ZELSTATE_H

class ZelFsm;

// A state of a ZelFsm hierarchical state machine.
//
// A state knows its parent (null for the root) and remembers its active
// child: the sub-state entered when the state itself is entered (null for a
// leaf). The machine sets the active child on every transition, so a
// composite state is re-entered in the sub-state it was last in.
//
// Derived states override entry and exit, and setup, which links the state
// into its machine with setParent and setActiveChild (the initial
// sub-state). They add further virtual operations of their own for the
// inputs their machine offers them.
class ZelState {
public:
    ZelState() = default;
    virtual ~ZelState();
    ZelState(const ZelState&) = delete;
    ZelState& operator=(const ZelState&) = delete;

    // Called when the state is entered.
    virtual void entry();
    // Called when the state is left.
    virtual void exit();
    // Sets the parent and the initial active child. Each machine calls it
    // for its states when it is built. The default leaves both as they are.
    virtual void setup();

    ZelState* getParent() const { return m_parent; }
    ZelState* getActiveChild() const { return m_activeChild; }

protected:
    void setParent(ZelState* parent) { m_parent = parent; }
    void setActiveChild(ZelState* child) { m_activeChild = child; }

private:
    friend class ZelFsm;

    ZelState* m_parent = nullptr;
    ZelState* m_activeChild = nullptr;
};

#endif
