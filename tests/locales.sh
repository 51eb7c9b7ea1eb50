# Sourced by the tests that run a program under another system language.
# make_locales DIR LOCALE...: makes each LOCALE.UTF-8 in DIR from the definitions of the package locales and
# points LOCPATH at DIR, so a test needs none generated on the machine. Exits the test when one cannot be made.
make_locales() {
    local dir=$1 locale
    shift
    export LOCPATH=$dir
    mkdir -p "$LOCPATH"
    for locale in "$@"; do
        if ! localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" 2>"$LOCPATH/localedef.txt"; then
            echo "FAIL: cannot make the locale $locale.UTF-8 (package locales): $(cat "$LOCPATH/localedef.txt")"
            exit 1
        fi
    done
}
