# shellcheck shell=bash
# The Debian 12 packages that ./run and ./check need, and how they get them.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config protobuf-compiler
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1 libgl1-mesa-dri fonts-wqy-microhei
    libglm-dev libprotobuf-dev liblua5.4-dev libasio-dev libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev
    libmd-dev libtweeny-dev libspdlog-dev libcli11-dev libcpp-httplib-dev
)
TEST_PACKAGES=(
    ccache mold libgtest-dev libgmock-dev libbenchmark-dev libegl1 libgles2 default-jdk-headless
)
FULL_CHECK_PACKAGES=(
    git python3 clang-16 clang-format-16 clang-tidy-16 libclang-rt-16-dev llvm-16 g++-aarch64-linux-gnu qemu-user
)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

install_missing() {
    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Install the counterparts of these Debian packages, then build with" >&2
        echo "'cmake --preset release && cmake --build build': ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq --yes --no-install-recommends "${missing[@]}" >/dev/null
}

# Unpacks protobuf and pugixml for 64-bit Arm below build/, leaving the system's own package lists alone.
fetch_arm_libraries() (
    local folder=$PWD/build/arm-libraries
    [[ -f $folder/usr/lib/aarch64-linux-gnu/libpugixml.a ]] && return
    mkdir -p "$folder/lists/partial"
    cd "$folder"
    local apt=(apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures::=arm64 -o APT::Sandbox::User="$(id -un)"
        -o Dir::State::Lists="$folder/lists" -o Dir::State::Status=/dev/null -o Dir::Cache="$folder/cache")
    "${apt[@]}" update
    "${apt[@]}" download libprotobuf-dev:arm64 libpugixml-dev:arm64
    local package
    for package in ./*.deb; do
        dpkg --extract "$package" .
    done
)
