#!/usr/bin/env bash
# Installs the SDK component into a temporary prefix and builds a C program against it twice:
# with pkg-config and with the CMake package. Both programs run their offline checks.
#   install_check.sh <build dir> <source dir>
set -euo pipefail
build=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$build" --component sdk --prefix "$tmp/prefix" >/dev/null
libdir=$(dirname "$(find "$tmp/prefix" -name 'libMurakRobotSDK.so' | head -n1)")
export PKG_CONFIG_PATH="$libdir/pkgconfig"

cc -std=c99 -D_POSIX_C_SOURCE=200809L -o "$tmp/client-pc" "$src/tests/sdk/sdk_c_client.c" \
   $(pkg-config --cflags --libs MurakRobotSDK)

mkdir -p "$tmp/consumer"
cp "$src/tests/sdk/sdk_c_client.c" "$tmp/consumer/"
cat > "$tmp/consumer/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(consumer C)
find_package(MurakRobotSDK REQUIRED)
add_executable(client sdk_c_client.c)
target_compile_definitions(client PRIVATE _POSIX_C_SOURCE=200809L)
target_link_libraries(client PRIVATE MurakRobotSDK::MurakRobotSDK)
CMAKE
cmake -S "$tmp/consumer" -B "$tmp/consumer/build" -DCMAKE_PREFIX_PATH="$tmp/prefix" >/dev/null
cmake --build "$tmp/consumer/build" >/dev/null

# Port 1 on loopback: nothing listens there, so the connect is refused at once.
cd "$tmp"
LD_LIBRARY_PATH="$libdir" "$tmp/client-pc" offline 1
LD_LIBRARY_PATH="$libdir" "$tmp/consumer/build/client" offline 1
echo "installed SDK builds and runs with pkg-config and with find_package"
