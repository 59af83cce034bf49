// Turns a fuzzer's bytes into values, front to back. A tag byte below kSpecialValueCount picks a
// value that matters to the frustum arithmetic (the non-finite ones, signed zeros, the extremes,
// the worked example's numbers); any other tag is followed by eight raw bytes of a double, so
// every bit pattern, each NaN included, can be reached. Missing bytes read as zero.
#ifndef VISTREL_FUZZ_FUZZ_INPUT_H
#define VISTREL_FUZZ_FUZZ_INPUT_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

const double kSpecialValues[] = {
    std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    0.0,
    -0.0,
    1.0,
    -1.0,
    0.1,
    1000.0,
    1.417,
    0.945,
    35.0,
    0.001,  // the clip margin: a near distance of this draws at depth zero
    1e308,
    -1e308,
    std::numeric_limits<double>::denorm_min(),
    -std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::max(),
    std::numeric_limits<double>::min(),
    static_cast<double>(std::numeric_limits<float>::max()),
    3.4028235677973366e38,  // just past the largest float: rounds to infinity
    1e-45,                  // about the smallest float subnormal
};
const std::size_t kSpecialValueCount = sizeof kSpecialValues / sizeof kSpecialValues[0];

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size), at_(0) {}

  bool empty() const { return at_ >= size_; }

  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

  double value() {
    const std::uint8_t tag = byte();
    if (tag < kSpecialValueCount) {
      return kSpecialValues[tag];
    }
    std::uint8_t raw[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
      raw[i] = byte();
    }
    double v;
    std::memcpy(&v, raw, sizeof v);
    return v;
  }

  // Tags 0..7 give -2..5 (the host's five styles and their neighbours); any other tag is followed
  // by four raw bytes of an int.
  int displayStyle() {
    const std::uint8_t tag = byte();
    if (tag < 8) {
      return static_cast<int>(tag) - 2;
    }
    std::uint8_t raw[4] = {byte(), byte(), byte(), byte()};
    std::int32_t v;
    std::memcpy(&v, raw, sizeof v);
    return v;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_;
};

#endif
