// X87DoublePrecision: for its lifetime, x87 arithmetic rounds to double precision, to nearest.
//
// x87 results depend on the precision and rounding control of the FPU control word, which the
// host, or a driver it loaded, may have changed (Direct3D leaves 24-bit precision). Code whose
// doubles are computed on the x87 (see stored_double.h) holds one of these while it computes:
// it saves the caller's control word, sets 53-bit precision with round-to-nearest (the Microsoft
// runtime's default, which the host's own code expects too) and puts the caller's word back when
// it goes out of scope, on every return path. Elsewhere it does nothing. Compiles as C++98.
#ifndef VISTREL_X87_DOUBLE_PRECISION_H
#define VISTREL_X87_DOUBLE_PRECISION_H

#include "stored_double.h"

#if defined(VISTREL_STORE_EACH_DOUBLE) && defined(_MSC_VER) && !defined(__clang__)
#include <float.h>
#endif

class X87DoublePrecision {
 public:
#if defined(VISTREL_STORE_EACH_DOUBLE) && defined(_MSC_VER) && !defined(__clang__)
  X87DoublePrecision() : saved_(_control87(0, 0)) {
    _control87(_PC_53 | _RC_NEAR, _MCW_PC | _MCW_RC);
  }
  ~X87DoublePrecision() {
    _control87(saved_, _MCW_PC | _MCW_RC);
  }

 private:
  unsigned int saved_;
#elif defined(VISTREL_STORE_EACH_DOUBLE)
  // The "memory" clobbers keep the compiler from moving the draw's loads and stores across.
  X87DoublePrecision() {
    __asm__ __volatile__("fnstcw %0" : "=m"(saved_) : : "memory");
    // Precision control (bits 8-9) 10: 53 bits; rounding control (bits 10-11) 00: to nearest.
    unsigned short word = static_cast<unsigned short>((saved_ & ~0x0F00u) | 0x0200u);
    __asm__ __volatile__("fldcw %0" : : "m"(word) : "memory");
  }
  ~X87DoublePrecision() {
    __asm__ __volatile__("fldcw %0" : : "m"(saved_) : "memory");
  }

 private:
  unsigned short saved_;
#else
  X87DoublePrecision() {}
#endif

 private:
  X87DoublePrecision(const X87DoublePrecision&);
  X87DoublePrecision& operator=(const X87DoublePrecision&);
};

#endif
