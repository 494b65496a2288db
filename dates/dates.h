// The whole date core in one include.
#pragma once

#include "datum.h"
#include "diffdat.h"
#include "kalenderwoche.h"
#include "wochenregel.h"
