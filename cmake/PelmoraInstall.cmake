# The control as a library for other applications: one library `pelmora` made of the layers'
# objects (shared with BUILD_SHARED_LIBS, exporting only what the headers mark), its public
# headers, the programs, the Designer plugin, a CMake package and a pkg-config file.
include(CMakePackageConfigHelpers)

set(layers pelmora_platform pelmora_grid pelmora_data pelmora_charts pelmora_control)
set_target_properties(${layers} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
add_library(pelmora)
add_library(Pelmora::Pelmora ALIAS pelmora)
foreach(layer ${layers})
  target_sources(pelmora PRIVATE $<TARGET_OBJECTS:${layer}>)
endforeach()
target_include_directories(pelmora INTERFACE
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/pelmora> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_link_libraries(pelmora PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets PRIVATE PkgConfig::SQLITE3 GIF::GIF)
set_target_properties(pelmora PROPERTIES LINKER_LANGUAGE CXX EXPORT_NAME Pelmora
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})

set(public_headers control/pelmora.h control/dispatchtable.h control/typelibrary.h control/eventtable.h
  control/flexenums.h control/ocx/pelmoraocx.h platform/colors.h platform/failure.h platform/export.h)
foreach(header ${public_headers})
  cmake_path(GET header PARENT_PATH folder)
  install(FILES ${PROJECT_SOURCE_DIR}/src/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pelmora/${folder})
endforeach()

install(TARGETS pelmora EXPORT PelmoraTargets)
install(TARGETS pelmora-demo)
if(TARGET pelmora-mdbread)
  # The data layer runs the reader from here once installed.
  install(TARGETS pelmora-mdbread DESTINATION ${CMAKE_INSTALL_LIBEXECDIR})
endif()
if(TARGET pelmora_ocx)
  install(TARGETS pelmora_ocx LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()
if(TARGET pelmora_designer)
  install(TARGETS pelmora_designer LIBRARY DESTINATION ${QT6_INSTALL_PLUGINS}/designer)
endif()

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Pelmora)
install(EXPORT PelmoraTargets NAMESPACE Pelmora:: DESTINATION ${package_dir})
if(BUILD_SHARED_LIBS)
  set(PELMORA_STATIC OFF)
else()
  set(PELMORA_STATIC ON)
endif()
configure_package_config_file(cmake/PelmoraConfig.cmake.in PelmoraConfig.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(PelmoraConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/PelmoraConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/PelmoraConfigVersion.cmake
  DESTINATION ${package_dir})

# pkg-config finds the prefix from where the file lies, so the prefix can move.
file(RELATIVE_PATH PELMORA_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" PELMORA_PC_TO_PREFIX "${PELMORA_PC_TO_PREFIX}")
configure_file(cmake/pelmora.pc.in pelmora.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pelmora.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
