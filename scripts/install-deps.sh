#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the demo need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  # toolchain and test frameworks
  build-essential cmake ninja-build pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # the debugger a viewer test counts the main loop's turns with
  gdb
  # clang and libFuzzer's runtime, for the clang and fuzz presets
  clang libclang-rt-14-dev
  # framework runtime
  libxxhash-dev liblz4-dev zlib1g-dev
  # the reference libraries of the text-format benchmark
  libxml2-dev rapidjson-dev libpugixml-dev
  # the reference library of the binary-format benchmark
  libmsgpack-dev
  # the second reference map of the collections benchmark
  libabsl-dev
  # the reference parser of the C parser's benchmark
  libclang-14-dev
  # TLS: the library, and the command-line tools the tests check against
  libssl-dev openssl curl
  # the reference converter of the RGB/YUV benchmark
  libyuv-dev
  # images: stb, QOI, and the reference decoders the tests check against
  libstb-dev libqoi-dev libturbojpeg0-dev file
  # video: the FFmpeg plug-in's codec, utility and scaling libraries
  libavcodec-dev libavutil-dev libswscale-dev
  # audio: resampling, Ogg Vorbis, the command-line decoder the tests check against, and OpenAL Soft for playback
  libspeexdsp-dev libogg-dev libvorbis-dev vorbis-tools libopenal1 libopenal-dev
  # audio capture: PulseAudio's client library, and the sound server and players its tests run
  libpulse-dev pulseaudio pulseaudio-utils
  # the system module: Xlib, FreeType, the sources of the built-in fonts, and its tests' X server
  libx11-dev libfreetype-dev fonts-liberation xvfb
  # the X11 back end: its extensions, and the window manager, X clients and keymap compiler its tests drive
  libxtst-dev libxext-dev libxfixes-dev libxrandr-dev libxrender-dev openbox x11-utils x11-xkb-utils xdotool xclip xsel
  # the independent JSON and XML parsers the syntax tree's and the programs' documents are checked with
  jq libxml2-utils
  # the geometry module's polygon tessellator (the GLU one; Debian has no libtess2 headers)
  libglu1-mesa-dev
  # the reference GLSL compiler the generated shader text is checked with
  glslang-tools
  # PAM, and the test modules its tests configure it with
  libpam0g-dev libpam-wrapper libpamtest0-dev
  # the Wayland back end: the protocol descriptions its code is generated from, the keymap and capture
  # libraries, and the compositor, PipeWire daemon and X clients its tests drive
  libwayland-dev wayland-protocols libxkbcommon-dev libpipewire-0.3-dev libspa-0.2-dev weston xwayland pipewire-bin
  # the software graphics device, and the fonts its text tests draw with
  libcairo2-dev fonts-dejavu-core
  # the login manager's client library, the session registry's database, and the session bus
  libsystemd-dev libsqlite3-dev dbus-daemon
  # the NVIDIA plug-in's OpenGL side: libGL and libEGL, and Mesa's llvmpipe its tests render with
  libgl-dev libegl-dev libgl1-mesa-dri libglx-mesa0
  # the broker capture's Vulkan device, and Mesa's lavapipe its tests run on
  libvulkan-dev mesa-vulkan-drivers
  # the GLSL to SPIR-V compiler of the Vulkan device (shaderc with the static glslang and SPIRV-Tools it
  # links), and the Vulkan validation layer its tests run under
  libshaderc-dev glslang-dev spirv-tools vulkan-validationlayers
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

# The non-interactive setting goes through env so that sudo, which resets the environment, keeps it.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
