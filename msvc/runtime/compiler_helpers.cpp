// Functions clang calls by itself in Microsoft mode that the Microsoft runtime would supply and
// msvcrt.dll does not export everywhere (Wine's exports none of them; ntdll's are not ours to
// import): the stack probe for frames over a page, and 64-bit division.

// __chkstk: EAX holds the frame size. Touches each page from the caller's stack pointer down,
// so the guard page grows the stack in order, then moves ESP down by EAX for the caller.
__asm__(
    ".text\n"
    ".globl __chkstk\n"
    "__chkstk:\n"
    "  pushl %ecx\n"
    "  leal 8(%esp), %ecx\n"  // the caller's ESP before its call
    "1:\n"
    "  cmpl $0x1000, %eax\n"
    "  jb 2f\n"
    "  subl $0x1000, %ecx\n"
    "  testl %ecx, (%ecx)\n"
    "  subl $0x1000, %eax\n"
    "  jmp 1b\n"
    "2:\n"
    "  subl %eax, %ecx\n"
    "  testl %ecx, (%ecx)\n"
    "  leal 4(%esp), %eax\n"  // where the return address is
    "  movl %ecx, %esp\n"
    "  movl -4(%eax), %ecx\n"
    "  pushl (%eax)\n"
    "  ret\n");

namespace {

typedef unsigned long long u64;
typedef long long i64;

// Shift-and-subtract, with 64-bit shifts, compares and subtractions only, which clang inlines;
// a 64-bit '/' here would call the function being defined.
u64 divide(u64 dividend, u64 divisor, u64* remainder) {
  u64 quotient = 0;
  u64 rest = 0;
  for (int bit = 63; bit >= 0; --bit) {
    rest = (rest << 1) | ((dividend >> bit) & 1);
    if (rest >= divisor) {
      rest -= divisor;
      quotient |= u64(1) << bit;
    }
  }
  *remainder = rest;
  return quotient;
}

u64 magnitude(i64 value) {
  return value < 0 ? u64(0) - u64(value) : u64(value);
}

}  // namespace

// The helpers pop their 16 bytes of arguments (stdcall) but carry no @16 in their names.
extern "C" {
i64 __stdcall vistrel_alldiv(i64 a, i64 b) __asm__("__alldiv");
u64 __stdcall vistrel_aulldiv(u64 a, u64 b) __asm__("__aulldiv");
i64 __stdcall vistrel_allrem(i64 a, i64 b) __asm__("__allrem");
u64 __stdcall vistrel_aullrem(u64 a, u64 b) __asm__("__aullrem");

i64 __stdcall vistrel_alldiv(i64 a, i64 b) {
  u64 rest;
  const u64 q = divide(magnitude(a), magnitude(b), &rest);
  return (a < 0) != (b < 0) ? i64(u64(0) - q) : i64(q);
}
u64 __stdcall vistrel_aulldiv(u64 a, u64 b) {
  u64 rest;
  return divide(a, b, &rest);
}
i64 __stdcall vistrel_allrem(i64 a, i64 b) {
  u64 rest;
  divide(magnitude(a), magnitude(b), &rest);
  return a < 0 ? i64(u64(0) - rest) : i64(rest);
}
u64 __stdcall vistrel_aullrem(u64 a, u64 b) {
  u64 rest;
  divide(a, b, &rest);
  return rest;
}
}
