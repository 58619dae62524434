// The few C++ run-time hooks that the shipped programs reach, without the exception
// machinery of the C++ library behind them.
//
// The programs throw nothing and catch nothing; the standard containers they use still
// name the library's "throw" helpers for their failure paths (an impossible length, an
// index out of range), and those would link in exception objects, the unwinder and the
// demangling terminate handler. Here every such path ends the program at once, which is
// what an uncaught exception did.
#include <cstdlib>

namespace {
[[noreturn]] void Fail()
{
    std::abort();
}
}  // namespace

// All of the library's helpers of this kind are here, so that none of its own comes in.
namespace std {
[[noreturn]] void __throw_bad_exception() { Fail(); }
[[noreturn]] void __throw_bad_alloc() { Fail(); }
[[noreturn]] void __throw_bad_array_new_length() { Fail(); }
[[noreturn]] void __throw_bad_cast() { Fail(); }
[[noreturn]] void __throw_bad_typeid() { Fail(); }
[[noreturn]] void __throw_logic_error(const char*) { Fail(); }
[[noreturn]] void __throw_domain_error(const char*) { Fail(); }
[[noreturn]] void __throw_invalid_argument(const char*) { Fail(); }
[[noreturn]] void __throw_length_error(const char*) { Fail(); }
[[noreturn]] void __throw_out_of_range(const char*) { Fail(); }
[[noreturn]] void __throw_out_of_range_fmt(const char*, ...) { Fail(); }
[[noreturn]] void __throw_runtime_error(const char*) { Fail(); }
[[noreturn]] void __throw_range_error(const char*) { Fail(); }
[[noreturn]] void __throw_overflow_error(const char*) { Fail(); }
[[noreturn]] void __throw_underflow_error(const char*) { Fail(); }
[[noreturn]] void __throw_bad_function_call() { Fail(); }
}  // namespace std

// A pure virtual function called from a constructor or destructor.
extern "C" [[noreturn]] void __cxa_pure_virtual() { Fail(); }
