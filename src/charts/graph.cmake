# The chart window, its capture and the save dialog.
target_sources(pelmora_charts PRIVATE
  chartwindowlauncher.h frmgraph.h frmgraph.cpp chartcapture.h chartcapture.cpp frmsave.h frmsave.cpp)
if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/renderers.cmake)
  target_sources(pelmora_charts PRIVATE rendererstub.cpp)
endif()
