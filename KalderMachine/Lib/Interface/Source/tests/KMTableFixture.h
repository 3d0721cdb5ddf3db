// Test helpers of the machine tables: a machine configuration loaded from a
// SYSCONF.TXT of the test's own in a temporary application disk.
#ifndef KMINTERFACE_TESTS_KMTABLEFIXTURE_H
#define KMINTERFACE_TESTS_KMTABLEFIXTURE_H

#include <memory>
#include <string>

#include "KMConfiguration/KMConf.h"
#include "config/ConfigTestSupport.h"

class KMTableFixture : public ConfigurationFixture {
protected:
    // A fresh machine configuration loaded from the lines given.
    kalder::KMConf& configure(const std::string& content)
    {
        conf.reset();
        Configuration::resetStartup();
        writeFile(content);
        conf = std::make_unique<kalder::KMConf>();
        Configuration::loadConfigurations();
        return *conf;
    }

    std::unique_ptr<kalder::KMConf> conf;
};

#endif
