// StoredDouble: a double whose every arithmetic result is rounded to a double as it happens.
//
// x87 arithmetic (the modules' i686 build) keeps intermediates in 80-bit registers, whose exponent
// range is wider than a double's: a product that overflows a double stays finite there, and one
// below the smallest double stays exact, so the next operation gives other bits than SSE2 does.
// Storing each result to memory rounds it to a double at once. With the precision control at 53
// bits (the draw sets it) the results are then SSE2's bits, but for results below 2^-1022, which
// are rounded twice, and the sign of a NaN. Where doubles are computed as doubles (SSE2, x86-64),
// nothing is stored and this is a plain double.
//
// Use: start an expression with a StoredDouble and every operation in it returns one, e.g.
// `const double t = (StoredDouble(a) * b) / (StoredDouble(c) * d);`. Only + - * / and unary minus
// are rounded; anything else works on the (already rounded) value. Compiles as C++98.
#ifndef VISTREL_STORED_DOUBLE_H
#define VISTREL_STORED_DOUBLE_H

#if defined(__FLT_EVAL_METHOD__)
#if __FLT_EVAL_METHOD__ == 2
#define VISTREL_STORE_EACH_DOUBLE 1
#endif
#elif defined(_M_IX86_FP)
#if _M_IX86_FP < 2
#define VISTREL_STORE_EACH_DOUBLE 1
#endif
#endif

// The value rounded to a double: through memory under x87, as it is elsewhere.
inline double storedDouble(double value) {
#ifdef VISTREL_STORE_EACH_DOUBLE
  volatile double stored = value;
  return stored;
#else
  return value;
#endif
}

class StoredDouble {
 public:
  StoredDouble(double value) : value_(storedDouble(value)) {}
  operator double() const { return value_; }
  double value() const { return value_; }

  friend StoredDouble operator+(StoredDouble a, StoredDouble b) { return a.value_ + b.value_; }
  friend StoredDouble operator-(StoredDouble a, StoredDouble b) { return a.value_ - b.value_; }
  friend StoredDouble operator*(StoredDouble a, StoredDouble b) { return a.value_ * b.value_; }
  friend StoredDouble operator/(StoredDouble a, StoredDouble b) { return a.value_ / b.value_; }
  // Mixed forms, so a double on either side stays in the rounded arithmetic.
  friend StoredDouble operator+(StoredDouble a, double b) { return a.value_ + b; }
  friend StoredDouble operator-(StoredDouble a, double b) { return a.value_ - b; }
  friend StoredDouble operator*(StoredDouble a, double b) { return a.value_ * b; }
  friend StoredDouble operator/(StoredDouble a, double b) { return a.value_ / b; }
  friend StoredDouble operator+(double a, StoredDouble b) { return a + b.value_; }
  friend StoredDouble operator-(double a, StoredDouble b) { return a - b.value_; }
  friend StoredDouble operator*(double a, StoredDouble b) { return a * b.value_; }
  friend StoredDouble operator/(double a, StoredDouble b) { return a / b.value_; }
  friend StoredDouble operator-(StoredDouble a) { return -a.value_; }

 private:
  double value_;
};

#endif
