// The fixture's object kinds, for the enumerator check's own test: as written they are what
// expected/mfn_type_1.txt records.
#ifndef VISTREL_ABI_FIXTURE_MFN_H
#define VISTREL_ABI_FIXTURE_MFN_H

class MFn {
 public:
  enum Type {
    kInvalid = 0,
    kBase,
#ifdef WIDGET_INSERTED_TYPE
    kGadget,
#endif
    kWidget,
    kLast,
    kWidgetAlias = kWidget
  };
};

#endif
