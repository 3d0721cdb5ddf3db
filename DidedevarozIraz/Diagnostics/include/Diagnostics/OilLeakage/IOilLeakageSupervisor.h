// rb::diagnostics::oilLeakage::IOilLeakageSupervisor: the supervisor that
// adds up its clients' changes of oil quantity and decides whether oil is
// leaking (the machine's), and OilLeakageSupervisorOptionNotUsed, the
// stand-in of a machine without the oil leakage option: never a leak,
// nothing kept.
#ifndef DIAGNOSTICS_OILLEAKAGE_IOILLEAKAGESUPERVISOR_H
#define DIAGNOSTICS_OILLEAKAGE_IOILLEAKAGESUPERVISOR_H

namespace rb::diagnostics::oilLeakage {

class OilLeakageClient;

class IOilLeakageSupervisor {
public:
    // True while no leak is detected.
    virtual bool isOilLeakageOk() = 0;
    // The client is borrowed and kept in the supervisor's list.
    virtual void addClient(OilLeakageClient* client) = 0;
    virtual void setPumpsRunning(bool running) = 0;
    // Every kept client takes a new reference.
    virtual void resetAll() = 0;

protected:
    ~IOilLeakageSupervisor() = default;
};

class OilLeakageSupervisorOptionNotUsed : public IOilLeakageSupervisor {
public:
    virtual ~OilLeakageSupervisorOptionNotUsed() = default;
    bool isOilLeakageOk() override { return true; }
    void addClient(OilLeakageClient*) override {}
    void setPumpsRunning(bool) override {}
    void resetAll() override {}
};

} // namespace rb::diagnostics::oilLeakage

#endif
