// A class for checking the layout and enumerator checks themselves: as written it is what
// expected/ records; each WIDGET_* definition breaks it in one way.
#ifndef VISTREL_ABI_FIXTURE_MWIDGET_H
#define VISTREL_ABI_FIXTURE_MWIDGET_H

#include <maya/MFn.h>

#ifdef WIDGET_STRUCT
struct MWidget {
#else
class MWidget {
#endif
 public:
#ifdef WIDGET_INSERTED_SHAPE
  enum Shape { kRound, kEgg, kOval, kSquare, kLastShape };
#else
  enum Shape { kRound, kOval, kSquare, kLastShape };
#endif
#ifdef WIDGET_DROPPED_ALIAS
  enum Corner { kSharp, kSoft };
#else
  enum Corner { kSharp, kSoft, kRounded = kSoft };
#endif
#ifdef WIDGET_MOVED_ENUMERATOR
  enum Size { kSmall };
  enum Extent { kLarge = 1 };
#else
  enum Size { kSmall, kLarge };
#endif
#ifdef WIDGET_EXTRA_SIDE
  enum Side { kLeft, kRight, kBoth };
#else
  enum Side { kLeft, kRight };
#endif
#ifdef WIDGET_GLOSS_FIRST
  enum Finish { kGloss, kMatte };
#else
  enum Finish { kMatte, kGloss };
#endif
  enum { kMaxWidgets = 0x10 };
#ifdef WIDGET_SPEED_WARP
  enum Speed { kSlow, kFast, kFaster, kWarp, kLastSpeed };
#else
  enum Speed { kSlow, kFast, kFaster, kLastSpeed };
#endif
#ifdef WIDGET_MID_GRADE
  enum Grade { kLow, kHigh, kMid };
#else
  enum Grade { kLow, kHigh };
#endif
#ifdef WIDGET_TONES_SWAPPED
  enum Tone { kLight, kDark };
#else
  enum Tone { kDark, kLight };
#endif

  virtual ~MWidget();
#ifdef WIDGET_SWAPPED_VIRTUALS
  virtual int second();
  virtual int first();
#elif defined(WIDGET_CONST_FIRST)
  virtual int first() const;
  virtual int second();
#else
  virtual int first();
  virtual int second();
#endif
#ifdef WIDGET_OTHER_DEFAULT
  void resize(int width, bool keepShape = true);
#else
  void resize(int width, bool keepShape = false);
#endif
#ifdef WIDGET_OTHER_TOLERANCE
  bool isNear(double tolerance = 1.0e-9) const;
#else
  bool isNear(double tolerance = 1.0e-10) const;
#endif
  // Exported, though the member list leaves it out.
  void reset();
#ifdef WIDGET_UNEXPORTED_MEMBER
  int third();
#endif

 private:
#ifdef WIDGET_REORDERED_MEMBERS
  char tag;
  double value;
#else
  double value;
  char tag;
#endif
};

#endif
