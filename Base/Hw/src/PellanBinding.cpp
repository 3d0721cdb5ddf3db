#include "Hw/PellanBinding.h"

#include "Hw/ProgramLibrary.h"

PellanBinding& PellanBinding::instance()
{
    static PellanBinding binding("libPellan.so");
    return binding;
}

PellanBinding::PellanBinding(const char* libraryFileName)
    : m_libraryFileName(libraryFileName != nullptr ? libraryFileName : ""),
      m_loaded(false),
      m_initializeResult(PELLAN_FAILURE),
      m_initialize(nullptr),
      m_getPort(nullptr)
{
}

std::int32_t PellanBinding::initialize(const char* connectionFile)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_loaded) {
        return m_initializeResult;
    }
    void* library = ProgramLibrary::load(m_libraryFileName.c_str());
    if (library == nullptr) {
        return PELLAN_FAILURE;
    }
    m_loaded = true;
    m_initialize = reinterpret_cast<PellanInitializeFn>(ProgramLibrary::resolve(library, "Pellan_initialize"));
    m_getPort = reinterpret_cast<PellanGetPortFn>(ProgramLibrary::resolve(library, "Pellan_getPort"));
    m_initializeResult = m_initialize != nullptr ? m_initialize(connectionFile) : PELLAN_FAILURE;
    return m_initializeResult;
}

bool PellanBinding::getPort(PellanPortRequest& request)
{
    PellanGetPortFn getPort = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        getPort = m_getPort;
    }
    if (getPort == nullptr || getPort(&request) == 0) {
        return false;
    }
    request.portName[PELLAN_PORT_NAME_SIZE - 1] = '\0';
    return true;
}
