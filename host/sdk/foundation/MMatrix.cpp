#include <maya/MMatrix.h>

MMatrix::MMatrix() {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      matrix[i][j] = i == j ? 1.0 : 0.0;
    }
  }
}

MMatrix::MMatrix(const double m[4][4]) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      matrix[i][j] = m[i][j];
    }
  }
}

double MMatrix::operator()(unsigned int row, unsigned int col) const {
  return matrix[row][col];
}
double& MMatrix::operator()(unsigned int row, unsigned int col) {
  return matrix[row][col];
}

void MMatrix::get(double dest[4][4]) const {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      dest[i][j] = matrix[i][j];
    }
  }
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
