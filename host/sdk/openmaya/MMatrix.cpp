#include <maya/MMatrix.h>

#include "sdk_internal.h"

const MMatrix MMatrix::identity;

MMatrix::MMatrix() {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      matrix[i][j] = i == j ? 1.0 : 0.0;
    }
  }
}

MMatrix::MMatrix(const MMatrix& src) {
  *this = src;
}

MMatrix::MMatrix(const double m[4][4]) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      matrix[i][j] = m[i][j];
    }
  }
}

MMatrix::MMatrix(const float m[4][4]) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      matrix[i][j] = m[i][j];
    }
  }
}

MMatrix::~MMatrix() {}

MMatrix& MMatrix::operator=(const MMatrix& rhs) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      matrix[i][j] = rhs.matrix[i][j];
    }
  }
  return *this;
}

MStatus MMatrix::get(double dest[4][4]) const {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      dest[i][j] = matrix[i][j];
    }
  }
  return MStatus::kSuccess;
}

MStatus MMatrix::get(float dest[4][4]) const {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      dest[i][j] = static_cast<float>(matrix[i][j]);
    }
  }
  return MStatus::kSuccess;
}

bool MMatrix::operator==(const MMatrix& other) const {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (matrix[i][j] != other.matrix[i][j]) {
        return false;
      }
    }
  }
  return true;
}

bool MMatrix::operator!=(const MMatrix& other) const {
  return !(*this == other);
}
