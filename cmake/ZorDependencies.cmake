# Third-party libraries of the framework, found once at configure time so that a missing package
# stops the configuration with its name instead of failing at link time.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(ZOR_XXHASH REQUIRED IMPORTED_TARGET libxxhash)
pkg_check_modules(ZOR_LZ4 REQUIRED IMPORTED_TARGET liblz4)
# The TurboJPEG plug-in's codec library.
pkg_check_modules(ZOR_TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
# The FFmpeg plug-in's video codecs and scaler.
pkg_check_modules(ZOR_FFMPEG REQUIRED IMPORTED_TARGET libavcodec libavutil libswscale)
# PAM, through which the server side checks a user's password.
pkg_check_modules(ZOR_PAM REQUIRED IMPORTED_TARGET pam)
# sd-login, through which the seat queries and the session watcher ask the login manager.
pkg_check_modules(ZOR_SYSTEMD REQUIRED IMPORTED_TARGET libsystemd)
# SQLite, the remote module's session registry.
pkg_check_modules(ZOR_SQLITE REQUIRED IMPORTED_TARGET sqlite3)

if(ZOR_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # The PAM test modules (pam_matrix) that the authentication tests configure PAM with.
  pkg_get_variable(ZOR_PAM_WRAPPER_MODULES pam_wrapper modules)
  if(NOT ZOR_PAM_WRAPPER_MODULES)
    message(FATAL_ERROR "pam_wrapper not found: install libpam-wrapper")
  endif()
endif()
if(ZOR_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  # The reference libraries of the text-format benchmark: only that program links them.
  find_package(LibXml2 REQUIRED)
  find_package(RapidJSON CONFIG REQUIRED)
  add_library(zor_rapidjson INTERFACE IMPORTED)
  target_include_directories(zor_rapidjson SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIRS})
endif()
