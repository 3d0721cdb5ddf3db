/*
 * Turns a wanted velocity into an output current while the manual state is active, and holds the
 * output at 0 in the idle state. Commands and the cyclic update enter at the root state, and the
 * handlers of Idle and Manual decide what they do.
 */
#include "Pos/CylinderControlFSM.h"

#include "Pos/PosCylinderData.h"

class CylinderControlFSM::Root : public CylinderControlFSMState {
public:
    using CylinderControlFSMState::CylinderControlFSMState;
    void setup() override { link(nullptr, fsm().m_idle.get()); }
};

class CylinderControlFSM::Idle : public CylinderControlFSMState {
public:
    using CylinderControlFSMState::CylinderControlFSMState;
    void setup() override { link(fsm().m_root.get(), nullptr); }
    void entry() override
    {
        // onSync leaves the output alone in this state, so the zero set here is what update
        // returns until manual mode starts.
        fsm().m_output = 0;
        fsm().m_wantedVelocity = 0.0;
    }
    void onManual() override
    {
        // A placeholder cylinder stays idle, so it gets no current.
        if (fsm().m_cylinder.getCylinderNumber() != PosCylinderData::kPlaceholder) {
            fsm().m_machine.changeState(fsm().m_manual.get());
        }
    }
    void onSync() override {}
    void onStop() override {}
};

class CylinderControlFSM::Manual : public CylinderControlFSMState {
public:
    using CylinderControlFSMState::CylinderControlFSMState;
    void setup() override { link(fsm().m_root.get(), nullptr); }
    void onManual() override {}
    void onSync() override { fsm().m_output = fsm().m_transformation->toCurrent(fsm().m_wantedVelocity); }
    void onStop() override { fsm().m_machine.changeState(fsm().m_idle.get()); }
};

CylinderControlFSM::CylinderControlFSM(PosCylinderData& cylinder, IPositionData*)
    : m_cylinder(cylinder),
      m_transformation(cylinder.createOutputTransformation()),
      m_manual(new Manual(*this)),
      m_idle(new Idle(*this)),
      m_root(new Root(*this))
{
    // Setup needs all three states to exist, because each one links to another through the
    // machine's pointers.
    m_manual->setup();
    m_idle->setup();
    m_root->setup();
}

CylinderControlFSM::~CylinderControlFSM() = default;

void CylinderControlFSM::startManual()
{
    m_root->onManual();
}

void CylinderControlFSM::stop()
{
    m_root->onStop();
}

int CylinderControlFSM::update(double velocity, int& current)
{
    // Must be stored before onSync, where Manual converts it to the current.
    m_wantedVelocity = velocity;
    m_root->onSync();
    current = m_output;
    return m_output;
}

bool CylinderControlFSM::isManual() const
{
    return m_machine.getCurrentState() == m_manual.get();
}
