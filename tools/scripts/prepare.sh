# What ./run and ./test share. They set $root to the top of the repository first.

# Installs those of packages.txt that are missing. With none missing it needs neither root nor a network.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: building with what is installed. packages.txt lists what is needed." >&2
        return
    fi
    local installed missing=() package
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get --quiet --yes)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update >&2
    "${apt[@]}" install --no-install-recommends "${missing[@]}" >&2
}

# One compiler for each core, but no more than there are gigabytes of memory.
build_jobs() {
    awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1e6) + 1; print (fit < cores ? fit : cores) }' /proc/meminfo
}

# build PRESET TARGET...
build() (
    cd "$root"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" --target "${@:2}"
)
