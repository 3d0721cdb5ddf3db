// DispKeyDecoderProcess: the display key decoder process, which the
// simulator starts beside its keyboard process: the decoder key process
// (DecoderKeyProcess.h) under its own process id -7, turning the key frames
// of the central panels' decoders and MU into key events of the given key
// map, as on a display.
#ifndef BASE_KEYS_DISPKEYDECODERPROCESS_H
#define BASE_KEYS_DISPKEYDECODERPROCESS_H

#include "Base/keys/DecoderKeyProcess.h"

class DispKeyDecoderProcess : public DecoderKeyProcess {
public:
    // The unit lists come from the configuration, read here; no timer runs.
    DispKeyDecoderProcess(IKeyMapBase& keyMap, const SystemConfiguration& configuration)
        : DecoderKeyProcess(kProcessId, keyMap, configuration)
    {
    }
};

#endif
