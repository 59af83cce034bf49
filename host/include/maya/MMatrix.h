// A 4x4 matrix of doubles in the host's convention: points are row vectors multiplied on the
// left, so row 3 holds the translation.
#ifndef VISTREL_MAYA_MMATRIX_H
#define VISTREL_MAYA_MMATRIX_H

#include <maya/MTypes.h>

class FND_EXPORT MMatrix {
 public:
  // The identity.
  MMatrix();
  MMatrix(const double m[4][4]);

  double operator()(unsigned int row, unsigned int col) const;
  double& operator()(unsigned int row, unsigned int col);
  void get(double dest[4][4]) const;

  bool operator==(const MMatrix& other) const;
  bool operator!=(const MMatrix& other) const;

  double matrix[4][4];
};

#endif
