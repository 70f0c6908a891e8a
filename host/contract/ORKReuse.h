#pragma once
// ORK_REUSE is 1 where the host may reuse the memory and objects it made (the pool of small
// blocks, shared navigator blocks, recycled and kept objects) and 0 in a build with
// AddressSanitizer: every object is then an allocation of its own, so a use after its release is
// reported.
#if defined(__SANITIZE_ADDRESS__)
#define ORK_REUSE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORK_REUSE 0
#endif
#endif
#ifndef ORK_REUSE
#define ORK_REUSE 1
#endif
