#!/bin/sh
# brinell-key as a teacher runs it: bad arguments end in a message and exit status 2,
# the same seed prints the same variants, slips carry names but never the seed, the
# workbook and the Moodle bank read back, and a file that cannot be written is
# reported and not left half-written.
set -eu
key=$1
here=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

refused() {
    if "$key" "$@" >"$dir/out" 2>"$dir/err"; then status=0; else status=$?; fi
    if [ "$status" != 2 ] || ! grep -q '^brinell-key: ' "$dir/err"; then
        echo "brinell-key $*: exit status $status, message: $(cat "$dir/err")"
        exit 1
    fi
}
# The message names the option or the file at fault: in English under the C locale,
# in Russian under a Russian one.
refused_naming() {
    subject=$1
    shift
    for language in C.UTF-8 ru_RU.UTF-8; do
        LC_ALL=$language refused "$@"
        # Cyrillic letters begin with the byte 0xD0 or 0xD1 in UTF-8.
        if LC_ALL=C grep -q "$(printf '[\320\321]')" "$dir/err"; then russian=yes; else russian=no; fi
        if ! grep -q -F -- "$subject" "$dir/err" ||
            [ "$russian" != "$([ "$language" = C.UTF-8 ] && echo no || echo yes)" ]; then
            echo "brinell-key $* under $language: $(cat "$dir/err")"
            exit 1
        fi
    done
}
# A Russian locale, which makes printf write decimal commas; built here when the
# system has none.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    mkdir "$dir/locales"
    localedef -i ru_RU -f UTF-8 "$dir/locales/ru_RU.UTF-8"
    export LOCPATH="$dir/locales"
fi
env LC_ALL=ru_RU.UTF-8 printf '%.1f' 0.5 | grep -q '0,5'

refused_naming --variants --variants 0
refused_naming --variants --variants 100000
refused_naming --ball --variants 3 --ball abc
refused_naming --load --load 1e3
refused_naming '--ball 1' --variants 3 --seed a --ball 1
refused_naming '--ball 10 --load 1500' --variants 3 --seed a --ball 10 --load 1500
refused_naming --bogus --bogus
refused_naming --seed --seed a
refused_naming "$dir/missing/sheet.pdf" --variants 3 --pdf "$dir/missing/sheet.pdf"
LC_ALL=ru_RU.UTF-8 "$key" --help | grep -q '^Использование: brinell-key'
LC_ALL=C.UTF-8 "$key" --help | grep -q '^Usage: brinell-key'
refused_naming --students --students "$dir/no-such-list.txt"
printf '\n  \n' >"$dir/blank.txt"
refused_naming --students --students "$dir/blank.txt"
awk 'BEGIN { for (i = 1; i <= 1001; i++) print "Студент " i }' >"$dir/crowd.txt"
refused_naming --students --students "$dir/crowd.txt"

# The same seed gives the same variants, with or without a sheet and a display.
env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY \
    "$key" --variants 3 --seed 'ИС-21' --group 'группа «Б»' --pdf "$dir/sheet.pdf" >"$dir/first"
"$key" --variants 3 --seed 'ИС-21' --group 'группа «Б»' >"$dir/second"
cmp "$dir/first" "$dir/second"
grep -q 'группа «Б»' "$dir/first"
pdftotext "$dir/sheet.pdf" - | grep -q 'вариант 3'

# A group that the toolkit would take for one of its own options is still a group.
"$key" --variants 2 --group -platform --pdf "$dir/options.pdf" >"$dir/options"
grep -q 'группа «-platform»' "$dir/options"
test -s "$dir/options.pdf"

# A group of 25 from a list: names on the slips and in the key, the random secret on
# the key's pages only, and the same secret gives the same variants back.
printf '\357\273\277Иванова Анна\r\n\n  Петров Пётр  \n' >"$dir/group.txt"
awk 'BEGIN { for (i = 3; i <= 25; i++) print "Студент " i }' >>"$dir/group.txt"
LC_ALL=ru_RU.UTF-8 "$key" --students "$dir/group.txt" --group ИС-21 --pdf "$dir/group.pdf" \
    --xlsx "$dir/group.xlsx" --moodle "$dir/group.xml" >"$dir/group.key"
seed=$(sed -n 's/.*секрет (--seed): «\(.*\)»$/\1/p' "$dir/group.key")
test -n "$seed"
pdftotext -layout "$dir/group.pdf" "$dir/group.txt.pdf"
slips=$(awk 'BEGIN { RS = "\f" } !/Ключ к вариантам/ { print }' "$dir/group.txt.pdf")
echo "$slips" | grep -q 'Студент: Иванова Анна'
echo "$slips" | grep -q 'Студент: Петров Пётр'
echo "$slips" | grep -q 'группа ИС-21'
if echo "$slips" | grep -q -e "$seed" -e 'зачтено' -e 'отлично'; then
    echo "a slip carries the key"
    exit 1
fi
grep -q "$seed" "$dir/group.txt.pdf"
"$key" --variants 25 --seed "$seed" --csv | cut -d, -f1-9 >"$dir/again.csv"
"$key" --students "$dir/group.txt" --seed "$seed" --csv | cut -d, -f1-9 >"$dir/listed.csv"
cmp "$dir/again.csv" "$dir/listed.csv"

# Numbers keep the decimal point in the data rows whatever the locale and the sheet.
LC_ALL=ru_RU.UTF-8 "$key" --variants 25 --seed "$seed" --pdf "$dir/ru.pdf" --csv \
    | cut -d, -f1-9 >"$dir/ru.csv"
cmp "$dir/again.csv" "$dir/ru.csv"

# The workbook and the Moodle bank read back.
# Debian's own Python, which python3-openpyxl serves.
/usr/bin/python3 "$here/check-key-workbook.py" "$dir/group.xlsx" "$dir/listed.csv"
xmllint --noout --schema "$here/moodle-numerical.xsd" "$dir/group.xml"
test "$(xmllint --xpath 'count(/quiz/question[@type="numerical"])' "$dir/group.xml")" = 25
xmllint --xpath 'string(/quiz/question[@type="numerical"][1]/name/text)' "$dir/group.xml" \
    | grep -q 'Вариант 1 — Иванова Анна'

# A file that cannot be written whole: a message naming it, exit status 2, and
# nothing left under its name.
refused --variants 3 --pdf /dev/full
grep -q "'/dev/full': No space left on device" "$dir/err"
for format in --csv --tsv; do
    if "$key" --variants 3 "$format" >/dev/full 2>"$dir/err"; then status=0; else status=$?; fi
    if [ "$status" != 2 ] || ! grep -q 'standard output: No space left on device' "$dir/err"; then
        echo "$format to a full disk: exit status $status, message: $(cat "$dir/err")"
        exit 1
    fi
done
refused --variants 3 --moodle /dev/full
refused --variants 3 --xlsx /dev/full
for option in --pdf --xlsx --moodle; do
    if (ulimit -f 8 && "$key" --variants 300 "$option" "$dir/limited" >/dev/null 2>"$dir/err"); then
        echo "$option past the file size limit: exit status 0"
        exit 1
    fi
    grep -q "^brinell-key: cannot write '$dir/limited'" "$dir/err" || {
        echo "$option past the file size limit: $(cat "$dir/err")"
        exit 1
    }
    test ! -e "$dir/limited"
done
# A sheet printed before stays as it was when its new version cannot be written.
echo 'the sheet printed last week' >"$dir/kept.pdf"
if (ulimit -f 8 && "$key" --variants 300 --pdf "$dir/kept.pdf" >/dev/null 2>&1); then
    echo "--pdf over an earlier sheet past the file size limit: exit status 0"
    exit 1
fi
grep -qx 'the sheet printed last week' "$dir/kept.pdf"
test -z "$(find "$dir" -name '*.part-*')"
