// IBailingAutomationHandler: whether the bailing keeps up with the
// drilling. Only isBailingOk is asked; the other slots are reserved and
// keep their places. DummyBailingAutomationHandler: bailing always ok.
#ifndef DIAGNOSTICS_MACHINE_IBAILINGAUTOMATIONHANDLER_H
#define DIAGNOSTICS_MACHINE_IBAILINGAUTOMATIONHANDLER_H

class IBailingAutomationHandler {
public:
    virtual void reserved1() = 0;
    virtual void reserved2() = 0;
    virtual bool isBailingOk() = 0;
    virtual void reserved4() = 0;
    virtual double reservedQuery() = 0;

protected:
    ~IBailingAutomationHandler() = default;
};

class DummyBailingAutomationHandler : public IBailingAutomationHandler {
public:
    virtual ~DummyBailingAutomationHandler() = default;
    void reserved1() override {}
    void reserved2() override {}
    bool isBailingOk() override { return true; }
    void reserved4() override {}
    double reservedQuery() override { return 0.0; }
};

#endif
