// SafetyActuationSettings: the program's safety-actuation settings. They
// hold the configuration that every process, task and thread is built with
// (both flags off) and the identity of the process that owns the outputs
// (none in this system).
#ifndef ZELGENERAL_EXCEPTION_SAFETYACTUATIONSETTINGS_H
#define ZELGENERAL_EXCEPTION_SAFETYACTUATIONSETTINGS_H

#include "ZelGeneral/exception/SafetyActuationConfiguration.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class SafetyActuationSettings {
public:
    // Created on first use under the singleton lock.
    static SafetyActuationSettings* instance();
    // The program's configuration, both flags off.
    static zel::exception::SafetyActuationConfiguration& getConfiguration();

    SafetyActuationSettings();

    // False while no owner is named; else true with its ident.
    bool getOutputOwner(ProcessIdent& owner) const;
    void setOutputOwner(const ProcessIdent& owner) { m_outputOwner = owner; }

private:
    ProcessIdent m_outputOwner;
};

#endif
