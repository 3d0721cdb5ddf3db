// The module information of the rig's main module (type 0, index 0, number
// 0), where the drilling and machine functions run; module numbers are
// type * 10 + index. The test database installs it; a test that builds its
// own program state may install it as well, for the rest of the program:
//
//     rigc::test::RigMainModule::install();
#ifndef RIGCOMMONTEST_RIGMAINMODULE_H
#define RIGCOMMONTEST_RIGMAINMODULE_H

#include <cstdint>

#include "ZelBasic/ModuleInfoProvider.h"

namespace rigc::test {

class RigMainModule : public zel::DefaultModuleInfo {
public:
    std::int32_t getModuleType() const override { return 0; }
    std::int32_t getModuleIndex() const override { return 0; }
    std::int32_t getModuleNumber() const override { return 0; }
    std::int32_t getModuleIndexOf(std::int32_t moduleNumber) const override { return moduleNumber % 10; }
    std::int32_t getModuleTypeOf(std::int32_t moduleNumber) const override { return moduleNumber / 10; }
    std::int32_t getModuleNumberOf(std::int32_t type, std::int32_t index) const override
    {
        return type * 10 + index;
    }
    std::int32_t getModuleIndexOrZero() const override { return 0; }

    // Installs the program's one instance, which is never destroyed: tasks
    // ask it to their end, past the destruction of the statics.
    static void install()
    {
        static RigMainModule* const s_module = new RigMainModule();
        ModuleInfoProvider::instance()->setModuleInfo(s_module);
    }
};

} // namespace rigc::test

#endif
