#include "Base/ILogHeaderSource.h"

#include "Base/InstalledOrDefault.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace {

class DefaultHeaderSource : public ILogHeaderSource {
public:
    std::int32_t getSerialNoHigh() const override { return 1234; }
    std::int32_t getSerialNoLow() const override { return 567890; }
    ZelString& getVersion(std::int32_t, ZelString& text) const override { return text = "0.0"; }
    ZelString& getRevision(std::int32_t, ZelString& text) const override { return text = "-1.0"; }
};

const DefaultHeaderSource s_defaults;
InstalledOrDefault<const ILogHeaderSource> s_installedLogHeaderSource{s_defaults};

} // namespace

ILogHeaderSource::~ILogHeaderSource() = default;

const ILogHeaderSource& ILogHeaderSource::installed()
{
    return s_installedLogHeaderSource.get();
}

void ILogHeaderSource::install(const ILogHeaderSource* source)
{
    s_installedLogHeaderSource.install(source);
}

std::string ILogHeaderSource::startupText()
{
    ZelString version;
    installed().getVersion(currentModuleNumber(), version);
    return std::string("**** QUOR STARTED - Version: ") + version.c_str() + " ****";
}
