// The states of the I/O state machine: stateless singletons, every
// operation takes the machine. The base answers what all states answer
// alike.
#ifndef IOFSM_IOSTATE_H
#define IOFSM_IOSTATE_H

class CanMail;
class DbParamOrder;
class IOFSM;

class IOState {
public:
    virtual ~IOState() = default;
    virtual const char* name() const = 0;
    virtual void onPostRunReady(IOFSM&) {}
    virtual void onSyncReady(IOFSM&) {}
    void onSyncRegister(IOFSM& fsm);
    virtual void onCanMail(IOFSM& fsm, CanMail& mail);
    void onParameterChange(IOFSM& fsm, DbParamOrder& order);
    virtual void onTick(IOFSM& fsm) = 0;
};

class IOInitState : public IOState {
public:
    static IOInitState& instance();
    const char* name() const override { return "IOInitState"; }
    void onTick(IOFSM& fsm) override;
};

class IOIdleState : public IOState {
public:
    static IOIdleState& instance();
    const char* name() const override { return "IOIdleState"; }
    void onPostRunReady(IOFSM& fsm) override;
    void onCanMail(IOFSM& fsm, CanMail& mail) override;
    void onTick(IOFSM& fsm) override;

private:
    // A cycle begins (on the master's SYNC or the machine's own start): no
    // own start is pending any more, the modules start their cycle, reading
    // follows.
    static void beginCycle(IOFSM& fsm);
};

class IOReadState : public IOState {
public:
    static IOReadState& instance();
    const char* name() const override { return "IOReadState"; }
    void onCanMail(IOFSM& fsm, CanMail& mail) override;
    void onTick(IOFSM& fsm) override;
};

class IOCalculationState : public IOState {
public:
    static IOCalculationState& instance();
    const char* name() const override { return "IOCalculationState"; }
    void onSyncReady(IOFSM& fsm) override;
    void onTick(IOFSM& fsm) override;
};

#endif
