# Builds for another Debian architecture with Debian's cross compiler and that architecture's
# packages installed through multiarch; the programs built run under qemu-user. Set
# KORVANTA_CROSS_ARCH to a Debian architecture (arm64, armhf, s390x, ...), as
# scripts/test-architecture.sh does.
if(NOT KORVANTA_CROSS_ARCH)
  message(FATAL_ERROR "KORVANTA_CROSS_ARCH names no Debian architecture")
endif()
# Where the architecture's libraries cannot be installed through multiarch, KORVANTA_CROSS_LIBRARIES
# names a folder that its packages were unpacked into (dpkg -x); the C library is then the cross
# compiler's own, in /usr/<triplet>.
# Try-compiles configure projects of their own, which must see both too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KORVANTA_CROSS_ARCH KORVANTA_CROSS_LIBRARIES)

function(dpkg_architecture_value variable result)
  execute_process(COMMAND dpkg-architecture -a ${KORVANTA_CROSS_ARCH} -q ${variable}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  COMMAND_ERROR_IS_FATAL ANY)
  set(${result} ${value} PARENT_SCOPE)
endfunction()

dpkg_architecture_value(DEB_HOST_GNU_TYPE triplet)
dpkg_architecture_value(DEB_HOST_GNU_CPU cpu)
dpkg_architecture_value(DEB_BUILD_MULTIARCH build_multiarch)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${cpu})
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triplet})
set(PKG_CONFIG_EXECUTABLE ${triplet}-pkg-config CACHE FILEPATH "")

# The target's libraries come from /usr/lib/<triplet>; the programs run at build time (Qt's moc
# and uic) are the machine's own.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake)

# Test discovery and ctest start the test programs through the emulator; a static qemu finds the
# target's loader and libraries where multiarch put them.
# qemu names a few processors otherwise than Debian does.
set(qemu_cpu ${cpu})
if(cpu STREQUAL "powerpc64le")
  set(qemu_cpu ppc64le)
elseif(cpu MATCHES "^i[3-6]86$")
  set(qemu_cpu i386)
endif()
find_program(KORVANTA_CROSS_EMULATOR NAMES qemu-${qemu_cpu}-static qemu-${qemu_cpu} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVANTA_CROSS_EMULATOR})

if(KORVANTA_CROSS_LIBRARIES)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${KORVANTA_CROSS_LIBRARIES})
  # The architecture's own headers, such as libjpeg-turbo's jconfig.h.
  set(CMAKE_C_FLAGS_INIT "-isystem ${KORVANTA_CROSS_LIBRARIES}/usr/include/${triplet}")
  set(CMAKE_CXX_FLAGS_INIT "-isystem ${KORVANTA_CROSS_LIBRARIES}/usr/include/${triplet}")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVANTA_CROSS_EMULATOR} -L /usr/${triplet})
endif()
