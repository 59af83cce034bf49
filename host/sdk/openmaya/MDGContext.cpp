#include <maya/MDGContext.h>

MDGContext MDGContext::fsNormal;

MDGContext::MDGContext() : fNormal(true) {}
bool MDGContext::isNormal() const {
  return fNormal;
}
