target_sources(pelmora_charts PRIVATE
  chartsteps.h chartsteps.cpp barlinechart.cpp piechart.cpp rotatedtext.h)
# Until the platform's font functions are built, a stand-in lets the charts link.
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/platform/fontfunctions.cpp)
  target_sources(pelmora_charts PRIVATE fontfunctionsstub.cpp)
endif()
