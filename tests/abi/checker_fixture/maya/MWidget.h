// A class for checking the layout check itself: as written it is what expected/ records;
// each WIDGET_* definition breaks it in one way.
#ifndef VISTREL_ABI_FIXTURE_MWIDGET_H
#define VISTREL_ABI_FIXTURE_MWIDGET_H

#ifdef WIDGET_STRUCT
struct MWidget {
#else
class MWidget {
#endif
 public:
  virtual ~MWidget();
#ifdef WIDGET_SWAPPED_VIRTUALS
  virtual int second();
  virtual int first();
#else
  virtual int first();
  virtual int second();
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
