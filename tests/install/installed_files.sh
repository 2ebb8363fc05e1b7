# shellcheck shell=bash
# The files the program installs under the prefix /usr, sorted, one a line: what the installed
# tree and the Debian package must hold. Usage: installed_files ID
installed_files() {
    local id=$1 size
    local files=(
        usr/bin/korvanta
        "usr/share/applications/$id.desktop"
        usr/share/doc/korvanta/changelog.Debian.gz
        usr/share/doc/korvanta/copyright
        usr/share/lintian/overrides/korvanta
        usr/share/man/man1/korvanta.1.gz
        "usr/share/metainfo/$id.metainfo.xml"
    )
    # Every size of the program's icon file, and 16 x 16.
    for size in 16 32 48 64 96 128; do
        files+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
    done
    printf '%s\n' "${files[@]}" | LC_ALL=C sort
}
