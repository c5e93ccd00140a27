# The chart window, its capture and the save dialog.
target_sources(pelmora_charts PRIVATE
  chartwindowlauncher.h frmgraph.h frmgraph.cpp chartcapture.h chartcapture.cpp gifwriter.h gifwriter.cpp frmsave.h frmsave.cpp)
# Qt writes no GIF; giflib does.
find_package(GIF REQUIRED)
target_link_libraries(pelmora_charts PRIVATE GIF::GIF)
if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/renderers.cmake)
  target_sources(pelmora_charts PRIVATE rendererstub.cpp)
endif()
