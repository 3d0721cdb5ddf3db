// IBailingAutomationHandler: whether the bailing lets an automatic
// sequence start. DummyBailingAutomationHandler, given where the rig has
// no bailing automation, always answers that it does.
#ifndef AUTODRILLING_IBAILINGAUTOMATIONHANDLER_H
#define AUTODRILLING_IBAILINGAUTOMATIONHANDLER_H

class IBailingAutomationHandler {
public:
    virtual bool isBailingOk() = 0;

protected:
    ~IBailingAutomationHandler() = default;
};

class DummyBailingAutomationHandler : public IBailingAutomationHandler {
public:
    bool isBailingOk() override { return true; }
};

#endif
