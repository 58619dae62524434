# Small programs: optimised for size, every function and datum in a section of its own
# so that the linker drops what nothing calls. A map of each link lies beside its output.
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections -Wl,-Map=$<TARGET_PROPERTY:NAME>.map)

# The shipped code throws nothing, asks no type at run time and runs one thread: no
# exception tables, no type information, no locks around function-local statics, and the
# C++ run-time pieces of runtime/LeanPrelude.h. GoogleTest needs exceptions and type
# information, so a build with the tests keeps them (the i686 build, never a test build,
# still holds every shipped source to these flags).
if(NOT VDK_BUILD_TESTS)
  add_compile_options(
    $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions>
    $<$<COMPILE_LANGUAGE:CXX>:-fno-rtti>
    $<$<COMPILE_LANGUAGE:CXX>:-fno-threadsafe-statics>
    $<$<COMPILE_LANGUAGE:C,CXX>:-fno-asynchronous-unwind-tables>
    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_SOURCE_DIR}/runtime/LeanPrelude.h>")
endif()
