// One frame of the rig's operator panel 0 in the simulator's window: the
// panel view with the lever group and the 49 decoder keys with their label
// bitmaps drawn into the back buffer of the headless drawing layer and
// copied to the screen, beside memset and memcpy of buffers of the same
// size in the same binary. The panel is built as the operator-panel
// instance builds it: the rig's lever axes, then its decoder keys over an
// operator-panel map of the rig's first panel. The decoder modules and the
// panel's signals are not made here (the set-up reports them missing once):
// the keys draw without their LED squares, the levers with their texts.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "BenchDataBase.h"
#include "BenchScreenCopy.h"
#include "Gfx/Gfx.h"
#include "GfxTest/HeadlessLayer.h"
#include "Gui/GuiBitmaps.h"
#include "HelvikBase/HelvikModuleInfo.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/oppanel/OpPanelView.h"
#include "HelvikRig/RBOpSimSetup.h"
#include "HelvikRig/RigIoTable.h"
#include "Hw/os_shell.h"
#include "Hw/os_shell_tasks.h"
#include "ZelGeneral/can/OpPanel.h"
#include "ZelGeneral/can/OpPanelMap.h"

namespace {

constexpr int kWidth = gfxtest::kHeadlessWidth;
constexpr int kHeight = gfxtest::kHeadlessHeight;
constexpr std::size_t kBytes = static_cast<std::size_t>(kWidth) * kHeight * 4;

// The rig's first operator panel: decoders 160 and 161 (the second from
// key 1000).
class RigPanelMap : public OpPanelMap {
protected:
    void fill() override
    {
        reservePanels(0, 1);
        OpPanel panel;
        panel.type = OpPanel::kDecT2Panel;
        panel.enabled = 1;
        panel.unit = 10;
        panel.setSlot(0, 160, 0, 0);
        panel.setSlot(1, 161, 1000, 0);
        addPanel(0, panel);
    }
};

OpPanelView& panelView()
{
    static OpPanelView* view = [] {
        gfxtest::storeHeadlessCommandLine("bench_oppanel");
        OSH_setQuiet(true);
        OSH_init("BenchOpPanel", false);
        static UnitNumber unit(1);
        new HelvikModuleInfo(unit, "");
        new BenchDataBase();
        static RigPanelMap map;
        map.initialise();
        Nets::instance()->setNet(0, new Net(0));
        registerButtonBitmaps();
        gfxtest::initHeadlessLayer("bench");
        addRigLeverAxes();
        defineDecoderKeys();
        return new OpPanelView(1, nullptr, 0, 0, 0, 600, 500, 0);
    }();
    return *view;
}

void BM_OpPanelFrame(benchmark::State& state)
{
    OpPanelView& view = panelView();
    gfxSelectTarget(1);
    for (auto _ : state) {
        setFillColor(7);
        fillRectangle(0, 0, kWidth, kHeight);
        view.draw();
        gfxCopyToScreen(0, 0, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
}

void BM_MemsetAndMemcpy(benchmark::State& state)
{
    benchMemsetAndMemcpy(state, kBytes);
}

} // namespace

BENCHMARK(BM_OpPanelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemsetAndMemcpy)->Unit(benchmark::kMicrosecond);
