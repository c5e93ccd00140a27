# The chart hand-off, the two wizard dialogs with their pictures, the scaling,
# and the wizard sequence.
target_sources(pelmora_charts PRIVATE
  charthandoff.h charthandoff.cpp chartscaling.h chartscaling.cpp
  charttypepictures.h charttypepictures.cpp wizardwidgets.h wizardwidgets.cpp
  frmtype.h frmtype.cpp frmdata.h frmdata.cpp
  chartwizard.h chartwizard.cpp chartwindowlauncher.h
  ${PROJECT_SOURCE_DIR}/resources/charttypes/charttypes.qrc)
if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/frmgraph.cpp)
  target_sources(pelmora_charts PRIVATE chartwindowstub.cpp)
endif()

# Draws the chart-type pictures afresh:
#   cmake --build build --target pelmora-charttypes
#   build/src/charts/pelmora-charttypes resources/charttypes
add_executable(pelmora-charttypes EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/resources/charttypes/generate.cpp)
target_link_libraries(pelmora-charttypes PRIVATE pelmora_platform)
