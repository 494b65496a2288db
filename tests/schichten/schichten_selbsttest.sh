#!/usr/bin/env bash
# Shows that schichten_test.sh judges an include by the file it reaches: on a
# small scratch tree every spelling of an upward include fails the check, and
# the same tree with downward includes only passes.
#   schichten_selbsttest.sh SCHICHTEN_TEST_SH
set -uo pipefail
pruefung=$1
baum=$(mktemp -d)
trap 'rm -rf "$baum"' EXIT

fehler=0
fail() {
    echo "FAIL: $*"
    fehler=1
}

# A tree with one file per folder the cases need; every include points down.
neuer_baum() {
    rm -rf "$baum" && mkdir -p "$baum"
    local d
    for d in dates settings ui/grids ui/widgets ui/main ui/year app tests/ui/main tests/support tests/dates; do
        mkdir -p "$baum/$d"
    done
    echo '#pragma once' >"$baum/dates/Datum.h"
    echo '#pragma once' >"$baum/ui/widgets/TEdit.h"
    echo '#pragma once' >"$baum/ui/main/Unit1.h"
    echo '#pragma once' >"$baum/ui/year/Unit2.h"
    echo '#pragma once' >"$baum/tests/dates/TestHilfen.h"
    printf '%s\n' '#include "Unit1.h"' '#include "./Unit1.h"' '#include "../widgets/TEdit.h"' \
        '#include "ui/widgets/TEdit.h"' '#include <dates/Datum.h>' '#include "../../dates/Datum.h"' \
        '#include <QWidget>' '#include <string>' >"$baum/ui/main/Unit1.cpp"
    printf '%s\n' '#include "../main/Unit1.h"' '#include "Unit2.h"' >"$baum/ui/year/Unit2.cpp"
    printf '%s\n' '#include "ui/main/Unit1.h"' '#include "../../dates/TestHilfen.h"' \
        >"$baum/tests/ui/main/Unit1Test.cpp"
}

# The good tree passes.
neuer_baum
if ! ausgabe=$(bash "$pruefung" "$baum" 2>&1); then
    fail "the tree with downward includes fails the check: $ausgabe"
fi

# Each row: the file, the line added to it; the check must fail and name it.
faelle=(
    'ui/main/Unit1.cpp|#include "../year/Unit2.h"'
    'ui/main/Unit1.cpp|#include <ui/year/Unit2.h>'
    'ui/main/Unit1.cpp|#include "ui/year/Unit2.h"'
    'ui/main/Unit1.cpp|#include "ui/main/../year/Unit2.h"'
    'ui/main/Unit1.cpp|  #  include   "../year/./Unit2.h"'
    'ui/main/Unit1.cpp|#include "Unit2.h"'
    'ui/widgets/TEdit.h|#include "../main/Unit1.h"'
    'dates/Datum.h|#include "../ui/widgets/TEdit.h"'
    'dates/Datum.h|#include <QString>'
    'tests/ui/main/Unit1Test.cpp|#include "../../../ui/year/Unit2.h"'
    'tests/dates/TestHilfen.h|#include "../../ui/main/Unit1.h"'
)
for fall in "${faelle[@]}"; do
    datei=${fall%%|*}
    zeile=${fall#*|}
    neuer_baum
    echo "$zeile" >>"$baum/$datei"
    if ausgabe=$(bash "$pruefung" "$baum" 2>&1); then
        fail "$datei with '$zeile' passes the check"
    elif ! grep -q "^FAIL: $datei\|^$datei:" <<<"$ausgabe"; then
        fail "$datei with '$zeile' fails, but the message does not name the file: $ausgabe"
    fi
done

[ "$fehler" -eq 0 ] && echo "the layering check catches every spelling of an upward include"
exit "$fehler"
