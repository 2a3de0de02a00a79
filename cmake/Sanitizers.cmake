# Instrumented builds, each in a build folder of its own:
#   MEROVAT_SANITIZE  the whole program and its tests under AddressSanitizer and
#                     UndefinedBehaviorSanitizer (any compiler that has them);
#   MEROVAT_FUZZ      the libFuzzer targets of fuzz/ (clang only). Every library
#                     they link is compiled with the sanitizers and with the
#                     fuzzer's coverage hooks, so the fuzzer sees inside it.
option(MEROVAT_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(MEROVAT_FUZZ "Build the libFuzzer targets of fuzz/ (clang), everything sanitized" OFF)

if(MEROVAT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "MEROVAT_FUZZ needs clang: cmake -DCMAKE_CXX_COMPILER=clang++ -DMEROVAT_FUZZ=ON")
  endif()
  # An undefined behaviour stops the run, so the fuzzer records it as a finding.
  add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(MEROVAT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
