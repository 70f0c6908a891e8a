#pragma once
// The module's outer surface: only what carries this mark is exported from libTorvexUI.so.
#define ORK_TORVEX_EXPORT extern "C" __attribute__((visibility("default")))
