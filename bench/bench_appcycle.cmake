# Starts the real Helvik and App; measures no library of its own.
add_dependencies(${name} App Helvik Trevo)
target_compile_definitions(${name} PRIVATE
  KALDER_APP_PROGRAM="$<TARGET_FILE:App>"
  KALDER_HELVIK_PROGRAM="$<TARGET_FILE:Helvik>"
  KALDER_TREVO_LIBRARY="$<TARGET_FILE:Trevo>"
  KALDER_RIG_SYSCONF="${PROJECT_SOURCE_DIR}/KalderMachine/Source/helvik/data/SYSCONF.TXT"
  KALDER_APP_CONFIG="${PROJECT_SOURCE_DIR}/KalderMachine/Source/App/config"
  KALDER_RS232_CONNECTIONS="${PROJECT_SOURCE_DIR}/RS232Connections.xml")
