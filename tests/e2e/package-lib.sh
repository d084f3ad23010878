# shellcheck shell=bash
# Sourced by the tests of the Debian package, after lib.sh: make_package packs this build with CPack into the
# test's scratch folder and sets deb to the one package made.

make_package() {
    : "${CPACK_COMMAND:?CTest sets CPACK_COMMAND}" "${CPACK_CONFIG:?CTest sets CPACK_CONFIG}"
    "$CPACK_COMMAND" --config "$CPACK_CONFIG" -G DEB -B "$E2E_TMP/pack" >"$E2E_TMP/cpack.log" 2>&1 ||
        fail "cpack failed: $(tail -n 20 "$E2E_TMP/cpack.log")"
    local debs=("$E2E_TMP"/pack/frund_*.deb)
    expect_eq "packages made" 1 "${#debs[@]}"
    deb=${debs[0]}
    [[ -f $deb ]] || fail "no frund_*.deb in $E2E_TMP/pack"
}
