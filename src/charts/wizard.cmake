# The chart hand-off, the two wizard dialogs with their pictures, the scaling,
# and the wizard sequence.
target_sources(pelmora_charts PRIVATE
  charthandoff.h charthandoff.cpp chartscaling.h chartscaling.cpp
  charttypepictures.h charttypepictures.cpp wizardwidgets.h wizardwidgets.cpp
  frmtype.h frmtype.cpp frmdata.h frmdata.cpp
  chartwizard.h chartwizard.cpp chartwindowlauncher.h)
if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/frmgraph.cpp)
  target_sources(pelmora_charts PRIVATE chartwindowstub.cpp)
endif()
