// helvikfbd::FbdEngine: the engine objects of one simulated IoT2 module,
// owned together: its input and output tables, upload subject, execution
// timer, binding, block factory and runtime.
//
//     FbdEngine engine;
//     engine.upload.add(&listener);
//     engine.runtime.command(bytes, length);
//     engine.inputs.set(14, 1);
//     engine.runtime.step();            // every 10 ms
//     std::int16_t out = engine.outputs.get(0);
#ifndef HELVIKFBD_FBDENGINE_H
#define HELVIKFBD_FBDENGINE_H

#include "HelvikFbd/FbdBlockFactory.h"
#include "HelvikFbd/FbdIoTables.h"
#include "HelvikFbd/FbdRuntime.h"
#include "HelvikFbd/FbdUploadSubject.h"

namespace helvikfbd {

struct FbdEngine {
    FbdEngine() : binding{inputs, outputs, upload}, factory(binding), runtime(upload, factory, timer) {}
    FbdEngine(const FbdEngine&) = delete;
    FbdEngine& operator=(const FbdEngine&) = delete;

    FbdInputTable inputs;
    FbdOutputTable outputs;
    FbdUploadSubject upload;
    FbdExecutionTimer timer;
    FbdIoBinding binding;
    FbdBlockFactory factory;
    FbdRuntime runtime;
};

} // namespace helvikfbd

#endif
