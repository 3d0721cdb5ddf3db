/*
 * Maps pipe loader lever deflections to region codes and connects the remote panel levers to their
 * button inputs.
 */
#include "DrillControl/PipeLoaderLeverAdapters.h"

#include "DrillControl/LeverRegionCode.h"
#include "RBInterface/RigDataPointIds.h"

namespace rb::pipeloader {

namespace {

constexpr rb::drillControl::LeverBands kPipeLoaderBands{0.05, 0.05, 0.8};

} // namespace

int leverPositionCode(double x, double y)
{
    return rb::drillControl::leverRegionCode(x, y, kPipeLoaderBands);
}

// Callers rely on the numbering of leverRegionCode(), so this list must change together with it.
bool isSingleAxisCode(int code)
{
    return code == 1 || code == 4 || code == 6 || code == 8 || code == 10 || code == 13;
}

LeverLeftAdaperOpPanel::LeverLeftAdaperOpPanel() : m_pair(0, 0, 2) {}

template <class Lever>
RemotePanelFirstLever<Lever>::RemotePanelFirstLever()
{
    m_remote.setFirstLeverButtons(DataBaseIdent::own(DBI_REMOTE_IN_DK26), DataBaseIdent::own(DBI_REMOTE_IN_DK27));
}

// The constructor template is defined in this source file, so each lever type used elsewhere needs
// an explicit instantiation here; without it the program would not link.
template class RemotePanelFirstLever<ILeverLeft>;
template class RemotePanelFirstLever<ILeverPair>;

LeverPairAdaperHetronicSmall::LeverPairAdaperHetronicSmall()
{
    m_remote.setSecondLeverButtons(DataBaseIdent::own(DBI_REMOTE_IN_DK28),
                                   DataBaseIdent::own(DBI_REMOTE_IN_DK29));
}

} // namespace rb::pipeloader
