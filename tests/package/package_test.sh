#!/usr/bin/env bash
# The Debian package made from the build, as a distribution would take it.
# Usage: package_test.sh MODE STAGE BUILD SOURCE ID
#   make       makes the package from the build with CPack, into STAGE
#   files      it holds the program and its desktop files, owned by root, with the usual modes,
#              and the changelog of its version
#   depends    it depends on Qt Widgets, libjpeg-turbo and a CJK font
#   hardening  the program is PIE, with full RELRO, the stack protector, fortified calls and
#              its architecture's control flow protection, and no compiler notes
#   lintian    lintian reports no error or warning, and none of the hardening or section tags
set -euo pipefail
mode=$1 stage=$2 build=$3 source=$4 id=$5
# shellcheck source=tests/install/installed_files.sh
source "$source/tests/install/installed_files.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

package() {
    local debs=("$stage"/korvanta_*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        fail "no single package in $stage"
    fi
    echo "${debs[0]}"
}

make_package() {
    rm -rf "$stage"
    mkdir -p "$stage"
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$stage" >/dev/null
    package
}

check_files() {
    local deb listing
    deb=$(package)
    listing=$(dpkg-deb --contents "$deb")
    diff <(installed_files "$id") \
        <(awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' <<<"$listing" | LC_ALL=C sort) ||
        fail "the packaged files differ from the expected ones (< expected, > packaged)"

    local wrong
    wrong=$(awk '$2 != "root/root" {print "owner " $2 ": " $6}
                 $1 ~ /^d/ && $1 != "drwxr-xr-x" {print "mode " $1 ": " $6}
                 $6 == "./usr/bin/korvanta" && $1 != "-rwxr-xr-x" {print "mode " $1 ": " $6}
                 $1 ~ /^-/ && $6 != "./usr/bin/korvanta" && $1 != "-rw-r--r--" {print "mode " $1 ": " $6}' \
        <<<"$listing")
    [ -z "$wrong" ] || fail "entries with another owner or mode: $wrong"

    local unpacked=$stage/unpacked
    rm -rf "$unpacked"
    dpkg-deb --extract "$deb" "$unpacked"
    cmp -s <(zcat "$unpacked/usr/share/doc/korvanta/changelog.Debian.gz") "$source/packaging/changelog" ||
        fail "the packaged changelog is not packaging/changelog"
    local version changelog_version
    version=$(dpkg-deb --field "$deb" Version)
    changelog_version=$(dpkg-parsechangelog -l "$source/packaging/changelog" -SVersion)
    [ "$version" = "$changelog_version" ] ||
        fail "the package is version $version, its changelog's latest entry $changelog_version"
    echo "version $version, $(wc -l <<<"$listing") entries"
}

check_depends() {
    local deb depends group found
    deb=$(package)
    depends=$(dpkg-deb --field "$deb" Depends)
    echo "Depends: $depends"
    # Each wanted entry: the alternatives of one group, without versions.
    local wanted=(
        libqt6widgets6
        libjpeg62-turbo
        "fonts-wqy-microhei | fonts-noto-cjk"
    )
    local entry
    for entry in "${wanted[@]}"; do
        found=no
        while IFS= read -r group; do
            group=$(sed -E 's/ *\([^)]*\)//g; s/^ +//; s/ +$//' <<<"$group")
            if [ "$group" = "$entry" ]; then
                found=yes
            fi
        done < <(tr ',' '\n' <<<"$depends")
        [ $found = yes ] || fail "Depends has no \"$entry\""
    done
}

# The tools that read the program's machine code: the machine's own, or for a package of another
# architecture, those of Debian's cross binutils.
binutils_prefix() {
    local architecture=$1
    if [ "$architecture" != "$(dpkg --print-architecture)" ]; then
        echo "$(dpkg-architecture -a "$architecture" -q DEB_HOST_GNU_TYPE)-"
    fi
}

# The control flow protection of each architecture, as Debian's hardening gives it there
# (dpkg-buildflags, feature branch): the option, and the instruction that starts every function
# reachable indirectly. Other architectures have none.
control_flow_protection() {
    case $1 in
    amd64 | i386) echo "-fcf-protection endbr(64|32)" ;;
    arm64) echo "-mbranch-protection=standard (bti|paciasp)" ;;
    esac
}

check_hardening() {
    local program=$stage/hardening/usr/bin/korvanta deb architecture prefix
    deb=$(package)
    architecture=$(dpkg-deb --field "$deb" Architecture)
    prefix=$(binutils_prefix "$architecture")
    rm -rf "$stage/hardening"
    dpkg-deb --extract "$deb" "$stage/hardening"
    local header dynamic segments symbols sections
    header=$(readelf --file-header "$program")
    dynamic=$(readelf --dynamic "$program")
    segments=$(readelf --program-headers "$program")
    sections=$(readelf --section-headers "$program")
    symbols=$("${prefix}nm" --dynamic --undefined-only "$program")

    grep -q 'Type: *DYN' <<<"$header" || fail "the program is no position independent executable"
    grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "the program is not marked PIE"
    grep -q 'GNU_RELRO' <<<"$segments" || fail "the program has no RELRO segment"
    grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "the program is not bound now"
    grep -q ' __stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
    grep -Eq ' __[a-z_]+_chk(@|$)' <<<"$symbols" || fail "the program calls no fortified function"
    ! grep -q ' \.comment ' <<<"$sections" || fail "the program keeps its .comment section"

    grep -E 'FLAGS|RELRO' <<<"$dynamic$segments"
    grep -E ' __stack_chk_fail| __[a-z_]+_chk' <<<"$symbols"

    local option marks entries flags
    read -r option marks <<<"$(control_flow_protection "$architecture")"
    # A newer dpkg-buildflags that asks for protection this check does not know fails here, so
    # that the check is brought up to date rather than passing without it.
    flags=$(DEB_HOST_ARCH=$architecture DEB_BUILD_MAINT_OPTIONS=hardening=+all \
        dpkg-buildflags --get CXXFLAGS 2>/dev/null || true)
    local asked
    for asked in $(grep -oE -- '-fcf-protection[^ ]*|-mbranch-protection[^ ]*' <<<"$flags"); do
        [ "${asked%%=*}" = "${option%%=*}" ] ||
            fail "dpkg-buildflags asks for $asked on $architecture, which this check does not know"
    done
    if [ -z "$option" ]; then
        echo "control flow protection: none on $architecture"
        return
    fi
    entries=$("${prefix}objdump" --disassemble "$program" | grep -cE "[[:space:]]$marks([[:space:]]|$)" || true)
    [ "$entries" -gt 100 ] ||
        fail "the program has no control flow protection ($option: $entries of $marks)"
    echo "$option on $architecture: $entries of $marks"
}

check_lintian() {
    local deb report
    deb=$(package)
    # lintian warns on stderr when run as root; its findings are on stdout, and its exit status
    # says only whether it could check the package.
    report=$(lintian --fail-on none --display-info --pedantic "$deb" 2>"$stage/lintian.log") ||
        fail "lintian did not run: $(cat "$stage/lintian.log")"
    echo "${report:-lintian: no tag}"
    ! grep -E '^[EW]: ' <<<"$report" || fail "lintian reports errors or warnings"
    local tag
    for tag in hardening-no-bindnow hardening-no-fortify-functions binary-has-unneeded-section; do
        ! grep -q ": $tag " <<<"$report" || fail "lintian reports $tag"
    done
}

case $mode in
make) make_package ;;
files) check_files ;;
depends) check_depends ;;
hardening) check_hardening ;;
lintian) check_lintian ;;
*) fail "unknown check $mode" ;;
esac
