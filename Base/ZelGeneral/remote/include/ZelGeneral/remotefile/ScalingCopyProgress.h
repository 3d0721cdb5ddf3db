// zel::remotefile::ScalingCopyProgress: passes the running byte count of a
// file copy on to a progress scaling (the bytes as its raw value).
#ifndef ZELGENERAL_REMOTEFILE_SCALINGCOPYPROGRESS_H
#define ZELGENERAL_REMOTEFILE_SCALINGCOPYPROGRESS_H

#include "ZelGeneral/database/IDbLinearScaling.h"
#include "ZelGeneral/file/ZelFile.h"

namespace zel::remotefile {

class ScalingCopyProgress : public zel::file::IFileCopyProgress {
public:
    // The scaling is not owned.
    explicit ScalingCopyProgress(IDbLinearScaling& scaling) : m_scaling(scaling) {}
    void setProgress(double bytes) override { m_scaling.write(bytes); }

private:
    IDbLinearScaling& m_scaling;
};

} // namespace zel::remotefile

#endif
