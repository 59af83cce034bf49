#include <maya/MTime.h>

#include "sdk_internal.h"

// The host's units, as it documents them: hours, minutes, seconds and milliseconds, and frame
// rates (kGames 15 a second, kFilm 24, kPALFrame 25, kNTSCFrame 30, kShowScan 48, kPALField 50,
// kNTSCField 60, and in 6.0 and later k2FPS to k6000FPS). Each unit's length is held as a whole
// number of 1/6000 seconds, so a conversion is one product and one quotient, exact for whole
// frames. kUserDef and kInvalid have no length: a conversion from or to them gives 0.
//
// A time keeps its value and unit; setUnit converts, so the time stays the same. Two times are
// compared in a common unit, and added or subtracted in the left one's, which the result keeps.
// The host's header keeps an int, a unit and a pointer; the stand-in keeps the double's bits in
// the int (the low half) and the pointer (the high half).
// The default constructor, uiUnit and setUIUnit, which take the host's UI time unit, come last,
// over the host core. Not defined: the private MTime(int), which is there to refuse an int.
namespace {

double sixThousandthsPer(MTime::Unit unit) {
  static const double clock[] = {0, 21600000, 360000, 6000, 6, 400, 250, 240, 200, 125, 120, 100};
  if (unit >= MTime::kHours && unit <= MTime::kNTSCField) {
    return clock[unit];
  }
#if MAYA_API_VERSION >= 600
  static const double rates[] = {3000, 2000, 1500, 1200, 1000, 750, 600, 500, 375, 300, 150,
                                 80,   75,   60,   50,   48,   40,  30,  25,  24,  20,  16,
                                 15,   12,   10,   8,    5,    4,   3,   2,   1};
  if (unit >= MTime::k2FPS && unit <= MTime::k6000FPS) {
    return rates[unit - MTime::k2FPS];
  }
#endif
  return 0;
}

double converted(double value, MTime::Unit from, MTime::Unit to) {
  if (from == to) {
    return value;
  }
  const double fromLength = sixThousandthsPer(from);
  const double toLength = sixThousandthsPer(to);
  if (fromLength == 0 || toLength == 0) {
    return 0.0;
  }
  return value * fromLength / toLength;
}

// The two times' values in a common unit: their own if they share one, else 1/6000 seconds.
void inCommonUnit(const MTime& a, const MTime& b, double& first, double& second) {
  first = a.value();
  second = b.value();
  if (a.unit() != b.unit()) {
    first *= sixThousandthsPer(a.unit());
    second *= sixThousandthsPer(b.unit());
  }
}

void pack(double value, int& low, void*& high) {
  unsigned char bytes[sizeof(double)];
  const unsigned char* from = reinterpret_cast<const unsigned char*>(&value);
  for (unsigned i = 0; i < sizeof(double); ++i) {
    bytes[i] = from[i];
  }
  unsigned char* lowBytes = reinterpret_cast<unsigned char*>(&low);
  unsigned highBits = 0;
  for (unsigned i = 0; i < 4; ++i) {
    lowBytes[i] = bytes[i];
    highBits |= static_cast<unsigned>(bytes[4 + i]) << (8 * i);
  }
  high = reinterpret_cast<void*>(static_cast<size_t>(highBits));
}

double unpack(int low, const void* high) {
  const unsigned highBits = static_cast<unsigned>(reinterpret_cast<size_t>(high));
  const unsigned char* lowBytes = reinterpret_cast<const unsigned char*>(&low);
  double value;
  unsigned char* bytes = reinterpret_cast<unsigned char*>(&value);
  for (unsigned i = 0; i < 4; ++i) {
    bytes[i] = lowBytes[i];
    bytes[4 + i] = static_cast<unsigned char>(highBits >> (8 * i));
  }
  return value;
}

}  // namespace

MTime::MTime(const MTime& src) : val(src.val), valUnit(src.valUnit), data(src.data) {}

MTime::MTime(double time_val, Unit unit) : val(0), valUnit(unit), data(NULL) {
  pack(time_val, val, data);
}

MTime::~MTime() {}

MTime::Unit MTime::unit() const {
  return valUnit;
}

double MTime::value() const {
  return unpack(val, data);
}

MStatus MTime::setUnit(Unit newUnit) {
  if (sixThousandthsPer(newUnit) == 0) {
    return MStatus::kInvalidParameter;
  }
  if (sixThousandthsPer(valUnit) != 0) {
    pack(converted(value(), valUnit, newUnit), val, data);
  }
  valUnit = newUnit;
  return MStatus::kSuccess;
}

MStatus MTime::setValue(double newValue) {
  pack(newValue, val, data);
  return MStatus::kSuccess;
}

double MTime::as(Unit other_unit) const {
  return converted(value(), valUnit, other_unit);
}

MTime& MTime::operator=(const MTime& rhs) {
  val = rhs.val;
  valUnit = rhs.valUnit;
  data = rhs.data;
  return *this;
}

bool MTime::operator==(const MTime& rhs) const {
  double left, right;
  inCommonUnit(*this, rhs, left, right);
  return left == right;
}

bool MTime::operator!=(const MTime& rhs) const {
  return !(*this == rhs);
}

bool MTime::operator<=(const MTime& rhs) const {
  double left, right;
  inCommonUnit(*this, rhs, left, right);
  return left <= right;
}

bool MTime::operator>=(const MTime& rhs) const {
  double left, right;
  inCommonUnit(*this, rhs, left, right);
  return left >= right;
}

bool MTime::operator<(const MTime& rhs) const {
  double left, right;
  inCommonUnit(*this, rhs, left, right);
  return left < right;
}

bool MTime::operator>(const MTime& rhs) const {
  double left, right;
  inCommonUnit(*this, rhs, left, right);
  return left > right;
}

MTime MTime::operator+(const MTime& rhs) const {
  return MTime(value() + rhs.as(valUnit), valUnit);
}

MTime& MTime::operator+=(const MTime& rhs) {
  return *this = *this + rhs;
}

// A double is in this time's unit.
MTime MTime::operator+(double rhs) const {
  return MTime(value() + rhs, valUnit);
}

MTime& MTime::operator+=(double rhs) {
  return *this = *this + rhs;
}

// One of this time's units on. The postfix form, which returns a reference, does the same.
MTime& MTime::operator++() {
  return *this += 1.0;
}

MTime& MTime::operator++(int) {
  return *this += 1.0;
}

MTime MTime::operator-(const MTime& rhs) const {
  return MTime(value() - rhs.as(valUnit), valUnit);
}

MTime& MTime::operator-=(const MTime& rhs) {
  return *this = *this - rhs;
}

MTime MTime::operator-(double rhs) const {
  return MTime(value() - rhs, valUnit);
}

MTime& MTime::operator-=(double rhs) {
  return *this = *this - rhs;
}

MTime& MTime::operator--() {
  return *this -= 1.0;
}

MTime& MTime::operator--(int) {
  return *this -= 1.0;
}

MTime MTime::operator*(double rhs) const {
  return MTime(value() * rhs, valUnit);
}

MTime& MTime::operator*=(double rhs) {
  return *this = *this * rhs;
}

MTime MTime::operator/(double rhs) const {
  return MTime(value() / rhs, valUnit);
}

MTime& MTime::operator/=(double rhs) {
  return *this = *this / rhs;
}

const char* MTime::className() {
  return "MTime";
}

// The host's UI time unit, which the default constructor's zero is in.
MTime::MTime() : val(0), valUnit(kFilm), data(NULL) {
  *this = MTime(0.0, uiUnit());
}

MTime::Unit MTime::uiUnit() {
  return static_cast<Unit>(vh_time_ui_unit());
}

MStatus MTime::setUIUnit(Unit newUnit) {
  return MHostInternal::status(vh_set_time_ui_unit(newUnit));
}
