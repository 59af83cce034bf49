#include <maya/MArgList.h>

#include <maya/MDistance.h>
#include <maya/MTime.h>

#include "sdk_internal.h"

// The words a command was run with, held by the host for the span of the call. Numbers are read
// as MEL writes them, a time in the UI time unit and a distance in the working unit, as a user
// types them; flagIndex answers kInvalidArgIndex (whose value the host does not give; the
// stand-in takes the largest) for a flag not given.
const unsigned MArgList::kInvalidArgIndex = 0xffffffffu;

MArgList::MArgList() : fArgList(NULL), fOffset(0), fOwn(false) {}

MArgList::MArgList(const void* args, unsigned offset)
    : fArgList(args), fOffset(offset), fOwn(false) {}

MArgList::~MArgList() {}

unsigned MArgList::length(MStatus* ReturnStatus) const {
  const unsigned all = vh_arg_list_length(MHostInternal::handle(*this));
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return all > fOffset ? all - fOffset : 0;
}

MString MArgList::asString(unsigned index, MStatus* ret) const {
  const char* word = vh_arg_list_item(MHostInternal::handle(*this), fOffset + index);
  MHostInternal::setStatus(ret, word != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return MString(word != NULL ? word : "");
}

namespace {

// The word as a number; false (and 0) for a word that is none, or no word.
bool numberAt(const void* list, unsigned index, double& value) {
  value = 0;
  const char* word = vh_arg_list_item(static_cast<const VhObject*>(list), index);
  return word != NULL && vh_text_to_double(word, &value) != 0;
}

}  // namespace

double MArgList::asDouble(unsigned index, MStatus* ReturnStatus) const {
  double value = 0;
  const bool found = numberAt(fArgList, fOffset + index, value);
  MHostInternal::setStatus(ReturnStatus, found ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return value;
}

// A whole number only.
int MArgList::asInt(unsigned index, MStatus* ReturnStatus) const {
  double value = 0;
  const bool found = numberAt(fArgList, fOffset + index, value) &&
                     value == static_cast<double>(static_cast<int>(value));
  MHostInternal::setStatus(ReturnStatus, found ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return found ? static_cast<int>(value) : 0;
}

// MEL's spellings of a boolean, or a number (nonzero is true).
bool MArgList::asBool(unsigned index, MStatus* ReturnStatus) const {
  const char* word = vh_arg_list_item(MHostInternal::handle(*this), fOffset + index);
  static const char* const kTrue[] = {"true", "on", "yes"};
  static const char* const kFalse[] = {"false", "off", "no"};
  for (int i = 0; word != NULL && i < 3; ++i) {
    if (vh_text_equal(word, kTrue[i]) != 0 || vh_text_equal(word, kFalse[i]) != 0) {
      MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
      return vh_text_equal(word, kTrue[i]) != 0;
    }
  }
  double value = 0;
  const bool found = numberAt(fArgList, fOffset + index, value);
  MHostInternal::setStatus(ReturnStatus, found ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return value != 0;
}

// A time as a user types it: in the UI time unit.
MTime MArgList::asTime(unsigned index, MStatus* ReturnStatus) const {
  double value = 0;
  const bool found = numberAt(fArgList, fOffset + index, value);
  MHostInternal::setStatus(ReturnStatus, found ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return MTime(value, MTime::uiUnit());
}

// A distance as a user types it: in the working linear unit.
MDistance MArgList::asDistance(unsigned index, MStatus* ReturnStatus) const {
  double value = 0;
  const bool found = numberAt(fArgList, fOffset + index, value);
  MHostInternal::setStatus(ReturnStatus, found ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return MDistance(value, MDistance::uiUnit());
}

// The index of the first word that is the flag, by either name ("-st", "-startTime");
// kInvalidArgIndex when none is.
unsigned MArgList::flagIndex(const char* shortFlag, const char* longFlag) const {
  const unsigned count = length();
  for (unsigned i = 0; i < count; ++i) {
    const char* word = vh_arg_list_item(MHostInternal::handle(*this), fOffset + i);
    if (word == NULL || word[0] != '-') {
      continue;
    }
    if ((shortFlag != NULL && vh_text_equal(word + 1, shortFlag) != 0) ||
        (longFlag != NULL && vh_text_equal(word + 1, longFlag) != 0)) {
      return i;
    }
  }
  return kInvalidArgIndex;
}
