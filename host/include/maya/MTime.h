// A time with its unit. The value is a double in the interface; the unit is a rate of frames per
// second (kFilm, 24 a second, unless given), or hours, minutes, seconds or milliseconds.
#ifndef _MTime
#define _MTime

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MTime {
 public:
  enum Unit {
    kInvalid,
    kHours,
    kMinutes,
    kSeconds,
    kMilliseconds,
    kGames,
    kFilm,
    kPALFrame,
    kNTSCFrame,
    kShowScan,
    kPALField,
    kNTSCField,
#if MAYA_API_VERSION >= 600
    k2FPS,
    k3FPS,
    k4FPS,
    k5FPS,
    k6FPS,
    k8FPS,
    k10FPS,
    k12FPS,
    k16FPS,
    k20FPS,
    k40FPS,
    k75FPS,
    k80FPS,
    k100FPS,
    k120FPS,
    k125FPS,
    k150FPS,
    k200FPS,
    k240FPS,
    k250FPS,
    k300FPS,
    k375FPS,
    k400FPS,
    k500FPS,
    k600FPS,
    k750FPS,
    k1200FPS,
    k1500FPS,
    k2000FPS,
    k3000FPS,
    k6000FPS,
#endif
    kUserDef,
    kLast
  };

  MTime();
  MTime(const MTime& src);
  // Not explicit: a double converts. An int picks the private MTime(int) and does not compile.
  MTime(double time_val, Unit unit = kFilm);
  ~MTime();

  Unit unit() const;
  double value() const;
  MStatus setUnit(Unit newUnit);
  MStatus setValue(double newValue);
  double as(Unit other_unit) const;
  static Unit uiUnit();
  static MStatus setUIUnit(Unit newUnit);

  MTime& operator=(const MTime& rhs);
  bool operator==(const MTime& rhs) const;
  bool operator!=(const MTime& rhs) const;
  bool operator<=(const MTime& rhs) const;
  bool operator>=(const MTime& rhs) const;
  bool operator<(const MTime& rhs) const;
  bool operator>(const MTime& rhs) const;
  MTime operator+(const MTime& rhs) const;
  MTime& operator+=(const MTime& rhs);
  MTime operator+(double rhs) const;
  MTime& operator+=(double rhs);
  MTime& operator++();
  // The postfix form returns a reference, as the host declares it.
  MTime& operator++(int);
  MTime operator-(const MTime& rhs) const;
  MTime& operator-=(const MTime& rhs);
  MTime operator-(double rhs) const;
  MTime& operator-=(double rhs);
  MTime& operator--();
  MTime& operator--(int);
  MTime operator*(double rhs) const;
  MTime& operator*=(double rhs);
  MTime operator/(double rhs) const;
  MTime& operator/=(double rhs);

 private:
  friend class MTimeHelper;
  MTime(int);
  static const char* className();
  int val;
  Unit valUnit;
  void* data;
};

#endif
