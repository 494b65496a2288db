// The whole date core in one include.
#pragma once

#include "Datum.h"
#include "DiffDat.h"
#include "Kalenderwoche.h"
#include "Wochenregel.h"
