#pragma once
// The host's list types, numbered from 1.
#include "ORKListVal.h"
#include "ORKUnicodeString.h"
#include "ORKVar.h"

using ORKListValORKUnicodeString = ORKListVal<ORKUnicodeString>;
using ORKListValORKBaseUnknown_var = ORKListVal<ORKBaseUnknown_var>;
