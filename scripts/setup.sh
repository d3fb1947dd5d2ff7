# Shared by the run and test scripts: installs the Debian packages the project needs when
# any is missing, then configures and builds one build folder.

MENSURIX_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
    libgsf-1-dev libpugixml-dev libifcplusplus-dev libboost-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-openpyxl python3-xlrd python3-olefile python3-pil libreoffice-calc-nogui
    xvfb xauth
    clang libclang-rt-14-dev
)

ensure_packages() {
    local missing=()
    local package
    for package in "${MENSURIX_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build FOLDER [CMAKE OPTION ...]
configure_and_build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$folder" --parallel "$(nproc)"
}
