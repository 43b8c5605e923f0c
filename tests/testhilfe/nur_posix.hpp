#pragma once
// A test of something only POSIX systems have (symbolic links a user may plant, modes that even the owner's
// program obeys, FIFOs, a mounts table) is skipped on Windows, where its own tests stand beside it
// (*_windows_test.cpp); the skip names what is missing.

#include <gtest/gtest.h>

#ifdef _WIN32
#define LEXIM_NUR_POSIX(was) GTEST_SKIP() << "nur unter POSIX: " << was
#else
#define LEXIM_NUR_POSIX(was) static_cast<void>(0)
#endif
