// The C++20 coroutine types from whichever header the standard library has: <coroutine>, or the
// <experimental/coroutine> that older libc++ releases (the web compiler's among them) still ship.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

// The compiler looks the coroutine machinery up in std first, so the experimental names are made
// visible there under their standard spelling; the sequence code then reads the same on every toolchain.
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
