#include "DrillControl/PipeLoaderLeverAdapters.h"

#include "RBInterface/RigDataPointIds.h"

namespace rb::pipeloader {

namespace {

constexpr double kPipeLoaderYDeadBand = 0.05;
constexpr double kPipeLoaderXFast = 0.8;
constexpr double kPipeLoaderXDeadBand = 0.05;

} // namespace

int leverPositionCode(double x, double y)
{
    int code = y > kPipeLoaderYDeadBand ? 6 : (y < -kPipeLoaderYDeadBand ? 8 : 7);
    if (x > kPipeLoaderXFast) {
        code -= 6;
    } else if (x > kPipeLoaderXDeadBand) {
        code -= 3;
    } else if (x < -kPipeLoaderXFast) {
        code += 6;
    } else if (x < -kPipeLoaderXDeadBand) {
        code += 3;
    }
    return code;
}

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

template class RemotePanelFirstLever<ILeverLeft>;
template class RemotePanelFirstLever<ILeverPair>;

LeverPairAdaperHetronicSmall::LeverPairAdaperHetronicSmall()
{
    m_remote.setSecondLeverButtons(DataBaseIdent::own(DBI_REMOTE_IN_DK28),
                                   DataBaseIdent::own(DBI_REMOTE_IN_DK29));
}

} // namespace rb::pipeloader
