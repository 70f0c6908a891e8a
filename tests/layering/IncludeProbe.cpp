// Compiled by the layering tests with one plug-in folder's include path and nothing else: the
// header named by ORK_PROBE_HEADER either is part of what that folder may use, or must not be
// found.
#include ORK_PROBE_HEADER

int main() { return 0; }
