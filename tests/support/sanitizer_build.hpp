#pragma once
// Whether this build runs under the address sanitizer, which replaces the allocator, keeps freed
// memory and cannot run under valgrind or in a limited address space: the tests that need those
// skip in the sanitizers' build and run in the plain ones.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizerBuild = true;
#else
inline constexpr bool kSanitizerBuild = false;
#endif
