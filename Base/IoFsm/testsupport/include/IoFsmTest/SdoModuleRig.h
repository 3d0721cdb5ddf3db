// Test support: a module that App configures by an SDO block download
// (the power, PWM and MMI I/O modules) over the decoder module rig, its
// download recorded.
#ifndef IOFSMTEST_SDOMODULERIG_H
#define IOFSMTEST_SDOMODULERIG_H

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "IoFsmTest/DecoderModuleRig.h"
#include "IoFsmTest/RecordingSdoDownload.h"

namespace fsmtest {

template <typename Module>
class SdoModuleRig : public DecoderModuleRig<Module> {
public:
    SdoModuleRig(std::int32_t moduleNumber, std::initializer_list<std::int32_t> statusIds)
        : DecoderModuleRig<Module>(moduleNumber, statusIds)
    {
    }

    // The module over the recording download, output supervision off.
    Module& make(bool master = false)
    {
        this->module = std::make_unique<Module>(this, this->net, this->moduleNumber, master, this->fsm.table,
                                                this->io.access(), &download);
        this->module->setOutputSupervision(false);
        return *this->module;
    }

    RecordingSdoDownload download;
};

} // namespace fsmtest

#endif
