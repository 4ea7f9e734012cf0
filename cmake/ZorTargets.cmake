# Shared compile settings and target helpers of the framework and its deliverables.

# Several value types pin exact floating-point results: no fused multiply-add contraction anywhere.
add_compile_options(-ffp-contract=off)

# g++ 12's interprocedural mod/ref analysis loses a whole-struct copy from one member to another of
# the same object inside a call that is not inlined: the caller goes on with the member's old value
# (seen in the lexer's scan, where the place after the longest punctuator went missing at -O1 and
# above). Optimised g++ builds turn the analysis off; at -O0 it does not run.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-fno-ipa-modref>)
endif()

# The warnings every target of the project is compiled with. The headers of outside libraries are
# reached through SYSTEM include directories (imported targets are SYSTEM already), so only our
# own code is held to them. The test, ThreadSanitizer, clang and fuzz builds make them errors; the
# viewer and benchmark builds only report them, so a newer compiler's new warning does not stop a
# user from building the program.
set(ZOR_WARNINGS -Wall -Wextra -Wshadow -Wimplicit-fallthrough -Wformat=2 -Wsuggest-override -Woverloaded-virtual
    -Wnon-virtual-dtor)
if(ZOR_WARNINGS_AS_ERRORS)
  list(APPEND ZOR_WARNINGS -Werror)
endif()

if(ZOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZOR_FUZZ needs clang for libFuzzer; configure with the fuzz preset")
  endif()
  # Every object file is instrumented for coverage; only the fuzz programs link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
  set(ZOR_SANITIZE ON)
endif()

if(ZOR_SANITIZE)
  # UndefinedBehaviorSanitizer without its vptr check: that check keeps a type record at every
  # member access through a pointer to a polymorphic class, which in this framework of deep class
  # templates doubled the size of every object file and test program (and so the build's disk by
  # several gigabytes). AddressSanitizer still catches an object used after its release, and the
  # framework checks its class casts by class GUID.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # No AddressSanitizer redzones around globals in g++'s sanitized build. Every check site of
  # UndefinedBehaviorSanitizer is a global of its own, and each one's redzone and registration
  # record made the framework's data several times its size: a third of every object file, and of
  # every program that links the framework, which the test run's disk and every test case's start
  # paid for (the build came to 19 GB). Indexes into global arrays stay checked by the bounds
  # sanitizer; the heap and the stack keep their redzones. The fuzz build's clang keeps them.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(--param=asan-globals=0)
  endif()
  # Blocks of exactly the requested size, so that AddressSanitizer sees a one-byte overrun.
  add_compile_definitions(ZOR_HEAP_EXACT_SIZE)
endif()
if(ZOR_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Disk: a sanitized build with full debug information is mostly DWARF, written once into each
# object, again into its module's archive and again into every program that links it. The
# debug sections are compressed in the objects and in what is linked from them (the debuggers and
# the sanitizers' symbolizers read them as they are), and the modules' archives are thin: they
# list the objects instead of holding copies of them.
add_compile_options(-gz)
add_link_options(-gz)
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qc --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> q --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

# The most memory a build step takes is a test program's unit (a few test files, each walking
# many classes' templates) and a sanitized link: both kinds run in pools sized by the machine's
# memory, about 3 GB a test unit beside the library compiles and 6 GB a link, so that a build with
# every core busy stays within the memory of a machine with few gigabytes a core.
cmake_host_system_information(RESULT ZOR_MEMORY_MB QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR ZOR_TEST_COMPILE_JOBS "(${ZOR_MEMORY_MB} - 4096) / 3072")
math(EXPR ZOR_LINK_JOBS "${ZOR_MEMORY_MB} / 6144")
foreach(jobs ZOR_TEST_COMPILE_JOBS ZOR_LINK_JOBS)
  if(${jobs} LESS 1)
    set(${jobs} 1)
  endif()
endforeach()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS zor_test_compile=${ZOR_TEST_COMPILE_JOBS} zor_link=${ZOR_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK zor_link)

# zor_add_module(<name> SOURCES ... [DEPENDS ...] [LIBS ...])
# One static library per framework module, position independent so the plug-ins can embed it.
function(zor_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${ZOR_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBS})
  # Every header of the module in one generated header, <name>_headers.h, which the module's
  # initialise source includes: its class rows (reflection/class_guids_<module>.h) name the classes
  # it registers, so a new class needs no include line there. The glob is checked again at every
  # build, so a new header is listed as soon as it exists.
  file(GLOB_RECURSE headers RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(SORT headers)
  set(content "// Generated from the headers of ${name}; do not edit.\n#pragma once\n")
  foreach(header IN LISTS headers)
    string(APPEND content "#include \"${header}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/${name}_headers.h CONTENT "${content}" @ONLY)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
endfunction()

# The compile settings of the test programs' own sources (and of their precompiled headers).
function(zor_apply_test_compile_settings name)
  target_compile_options(${name} PRIVATE ${ZOR_WARNINGS})
  # Every test case runs in a process of its own: a position-dependent program starts without the
  # millions of load-time relocations that the sanitizers' metadata gives a position-independent one.
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # The PipeWire flags that come with the system module define _REENTRANT in the programs that link
  # it; every test program defines it alike (glibc gives it no meaning of its own), so that all of
  # them can use the one precompiled header.
  target_compile_definitions(${name} PRIVATE ZOR_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data" _REENTRANT)
endfunction()

# zor_add_test_program(<name> SOURCES ... DEPENDS ... [PROCESSORS <n>] [TIMEOUT <s>])
# One GoogleTest program per module, its cases discovered by CTest. PROCESSORS is how many of the
# test run's jobs one case takes: a case that runs whole programs beside it counts as more than one.
# TIMEOUT bounds each case (120 s unless given). RUN_SERIAL runs each case with nothing beside it,
# for the cases whose figures are the machine's own timing (how late a sound comes).
function(zor_add_test_program name)
  cmake_parse_arguments(ARG "RUN_SERIAL" "PROCESSORS;TIMEOUT" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_PROCESSORS)
    set(ARG_PROCESSORS 1)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  zor_apply_test_compile_settings(${name})
  # The test frameworks' headers are the largest part of every test file's parse. Only they are
  # precompiled, once for all the test programs, which share their compile settings: the
  # framework's own headers are still included file by file, so a missing include in a test still
  # fails to compile.
  if(NOT TARGET zor_test_pch)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tests/generated/zor_test_pch.cpp
         CONTENT "// The unit that the test programs' precompiled headers are built with.\n")
    add_library(zor_test_pch OBJECT ${CMAKE_BINARY_DIR}/tests/generated/zor_test_pch.cpp)
    zor_apply_test_compile_settings(zor_test_pch)
    target_link_libraries(zor_test_pch PRIVATE GTest::gmock GTest::gtest)
    target_precompile_headers(zor_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  target_precompile_headers(${name} REUSE_FROM zor_test_pch)
  # Test files are compiled a few to a unit: the framework templates they share are then
  # instantiated once per unit instead of once per file. A file whose file-local names clash with a
  # neighbour's is listed in tests/unity_excluded.txt and compiled on its own.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${ZOR_UNITY_TESTS} UNITY_BUILD_BATCH_SIZE 4
                                           JOB_POOL_COMPILE zor_test_compile)
  file(STRINGS ${CMAKE_SOURCE_DIR}/tests/unity_excluded.txt excluded)
  foreach(file IN LISTS excluded)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} TARGET_DIRECTORY ${name} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  target_link_options(${name} PRIVATE -no-pie)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gmock GTest::gtest_main Threads::Threads)
  # The tests listed in tests/gcc_function_text_tests.txt compare log lines and assertion texts
  # with g++'s pretty-function text; another compiler prints its own, so they run with g++ only.
  set(filter)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    file(STRINGS ${CMAKE_SOURCE_DIR}/tests/gcc_function_text_tests.txt gccOnly)
    list(JOIN gccOnly ":" gccOnly)
    set(filter TEST_FILTER "-${gccOnly}")
  endif()
  set(serial)
  if(ARG_RUN_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} ${filter} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${ARG_TIMEOUT} PROCESSORS ${ARG_PROCESSORS}
                       ${serial})
endfunction()

# zor_add_plugin(<name> SOURCES ... [DEFINITIONS ...] [DEPENDS ...] [INCLUDES ...])
# A plug-in library: a loadable module (no soname, so two copies of it load as two libraries) that
# embeds its own copy of the framework modules it depends on and exports nothing but its C entry
# points.
function(zor_add_plugin name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEFINITIONS;DEPENDS;INCLUDES" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZOR_WARNINGS} -fvisibility=hidden -fvisibility-inlines-hidden)
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  target_include_directories(${name} PRIVATE ${ARG_INCLUDES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  # The embedded framework modules stay private to the library.
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
endfunction()
