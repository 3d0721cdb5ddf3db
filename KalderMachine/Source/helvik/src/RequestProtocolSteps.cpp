#include "helvik/RequestProtocolSteps.h"

#include "HelvikBase/HvkServices.h"

namespace {

// The one set of request protocol services of the program, made by the
// first step; it lives to the end of the program, as its servers do.
HvkServices& requestProtocolServices(const HelvikSettings& settings)
{
    static HvkServices* services = nullptr;
    if (services == nullptr) {
        HvkSettings hvk;
        hvk.address = settings.hvkAddress;
        hvk.firstPort = settings.hvkPort;
        hvk.idleTimeoutMs = settings.hvkIdleSeconds * 1000;
        hvk.frameTimeoutMs = settings.hvkFrameSeconds * 1000;
        services = new HvkServices(hvk);
    }
    return *services;
}

} // namespace

void startHvkStatusServer(const HelvikSettings& settings)
{
    requestProtocolServices(settings).createStatusServer();
}

void startHvkRequestServer(const HelvikSettings& settings)
{
    requestProtocolServices(settings).createRequestServer();
}
