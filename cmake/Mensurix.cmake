# Build settings shared by every target of the project.

add_library(mensurix_options INTERFACE)
target_compile_options(mensurix_options INTERFACE -Wall -Wextra -Werror)
target_compile_definitions(mensurix_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS)
if(MENSURIX_SANITIZE)
    target_compile_options(mensurix_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(mensurix_options INTERFACE -fsanitize=address,undefined)
endif()
# The fuzz targets' build (clang only): every library instrumented for libFuzzer's coverage,
# the targets in tests/fuzz linked with libFuzzer's own main.
if(MENSURIX_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "MENSURIX_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
    endif()
    target_compile_options(mensurix_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(mensurix_options INTERFACE -fsanitize=address,undefined)
endif()

# mensurix_library(NAME [DEPS ...]): one static library per source folder, made of
# every .cpp and .h file in that folder.
function(mensurix_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC mensurix_options ${ARG_DEPS})
endfunction()

# mensurix_test(NAME [DEPS ...]): one GoogleTest executable made of every .cpp file in
# the calling folder, registered with CTest case by case.
function(mensurix_test name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE mensurix_options mensurix_test_support ${ARG_DEPS})
    # One variable only: discovered tests split a list of them into property names. The shared
    # main sets QT_QPA_PLATFORM itself.
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "MENSURIX_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
        DISCOVERY_TIMEOUT 60)
endfunction()
