# `cmake --install` lays the SDK out for a game's find_package(KXMVNimbSDK CONFIG): the static
# libraries of its layers, their headers below include/KXMVNimbSDK/, the resource bundle and the
# sample plists below share/KXMVNimbSDK/, and the package files below lib/cmake/KXMVNimbSDK/.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KX_INSTALL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/KXMVNimbSDK)
set(KX_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/KXMVNimbSDK)

set_target_properties(KXMVNimbSDK PROPERTIES EXPORT_NAME SDK)
install(TARGETS ${KX_SDK_TARGETS} EXPORT KXMVNimbSDKTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT KXMVNimbSDKTargets NAMESPACE KX:: DESTINATION ${KX_INSTALL_CMAKE_DIR})

foreach(folder IN LISTS KX_SDK_FOLDERS)
    install(DIRECTORY ${folder}/ DESTINATION ${KX_INSTALL_INCLUDE_DIR}/${folder} FILES_MATCHING PATTERN "*.h")
endforeach()
install(DIRECTORY KXJOYSDK.bundle DESTINATION ${KX_INSTALL_DATA_DIR})
install(FILES demo/KXMVPLIST.plist demo/TaVexPLIST.plist DESTINATION ${KX_INSTALL_DATA_DIR}/samples)

configure_package_config_file(cmake/KXMVNimbSDKConfig.cmake.in
    ${PROJECT_BINARY_DIR}/KXMVNimbSDKConfig.cmake INSTALL_DESTINATION ${KX_INSTALL_CMAKE_DIR}
    PATH_VARS KX_INSTALL_DATA_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KXMVNimbSDKConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KXMVNimbSDKConfig.cmake ${PROJECT_BINARY_DIR}/KXMVNimbSDKConfigVersion.cmake
    DESTINATION ${KX_INSTALL_CMAKE_DIR})
