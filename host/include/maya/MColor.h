// A colour of four float components, red, green, blue and alpha.
#ifndef _MColor
#define _MColor

#include <maya/MTypes.h>
#if MAYA_API_VERSION >= 650
#include <maya/MIOStreamFwd.h>
#else
#include <maya/MIOStream.h>
#endif

class OPENMAYA_EXPORT MColor {
 public:
  enum MColorType { kRGB, kHSV, kCMY, kCMYK };

  MColor();
  MColor(const MColor&);
  MColor(float rr, float gg, float bb = 0.0, float aa = 1.0);
  MColor(const float[3]);
  MColor(MColorType colorModel, unsigned char, unsigned char, unsigned char,
         unsigned char alpha = 255U);
  MColor(MColorType colorModel, unsigned short, unsigned short, unsigned short,
         unsigned short alpha = 65535U);
  MColor(MColorType colorModel, float, float, float, float alpha = 1.0);
  MColor(MColorType colorModel, double, double, double, double alpha = 1.0);
  ~MColor();
  MColor& operator=(const MColor& src);
  float& operator()(unsigned i);
  float operator()(unsigned i) const;
  float& operator[](unsigned i);
  float operator[](unsigned i) const;
  MColor& operator/=(float scalar);
  MColor operator/(float scalar) const;
  MColor& operator*=(float scalar);
  MColor operator*(float scalar) const;
  MColor operator+(const MColor& other) const;
  MColor& operator+=(const MColor& other);
  MColor operator-() const;
  MColor operator-(const MColor& other) const;
  MColor operator*(const MColor& other) const;
  MColor& operator*=(const MColor& other);
  bool operator!=(const MColor& other) const;
  bool operator==(const MColor& other) const;
  bool get(float[3]) const;
#if MAYA_API_VERSION >= 700
  bool get(MColorType colorModel, float&, float&, float&) const;
  bool get(MColorType colorModel, float&, float&, float&, float& alpha) const;
  bool set(MColorType colorModel, float, float, float, float alpha = 1.0);
#endif
  friend OPENMAYA_EXPORT MColor operator*(float scalar, const MColor& other);
  friend OPENMAYA_EXPORT IOS_REF(ostream) & operator<<(IOS_REF(ostream) & os, const MColor& color);

  float r;
  float g;
  float b;
  float a;
};

#endif
