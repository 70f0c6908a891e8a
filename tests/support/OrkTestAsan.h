#pragma once
// ORK_TEST_ASAN is defined in a build with AddressSanitizer, where the host's pools and kept
// objects are off and a use after release is reported: tests of those check it only there.
#if defined(__SANITIZE_ADDRESS__)
#define ORK_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORK_TEST_ASAN 1
#endif
#endif
