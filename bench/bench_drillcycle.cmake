target_sources(${name} PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/drillcycle/CountingDataBase.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/drillcycle/DrillCycleRig.cpp)
target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
set(deps MainDrillMachine MotorControlFSM)
target_link_libraries(${name} PRIVATE DiagnosticsTestSupport DrillControlTestSupport DrillPositionTestSupport
                                      HydDriveTestSupport RigMainModuleSupport)
set(framework_main ON)
