// A 4x4 matrix of doubles in the host's convention: points are row vectors multiplied on the
// left, so row 3 holds the translation.
#ifndef _MMatrix
#define _MMatrix

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MMatrix {
 public:
  // The identity.
  MMatrix();
  MMatrix(const MMatrix& src);
  MMatrix(const double m[4][4]);
  MMatrix(const float m[4][4]);
  ~MMatrix();

  MMatrix& operator=(const MMatrix& rhs);
  double& operator()(unsigned row, unsigned col) { return matrix[row][col]; }
  double operator()(unsigned row, unsigned col) const { return matrix[row][col]; }
  double* operator[](unsigned row) { return matrix[row]; }
  const double* operator[](unsigned row) const { return matrix[row]; }
  MStatus get(double dest[4][4]) const;
  MStatus get(float dest[4][4]) const;
  bool operator==(const MMatrix& other) const;
  bool operator!=(const MMatrix& other) const;
#if MAYA_API_VERSION >= 650
  bool isSingular() const;
#endif

  static const MMatrix identity;

  double matrix[4][4];

 private:
  static const char* className();
};

#endif
