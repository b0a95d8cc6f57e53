// Matrix products and the two matrices that place a quad.
#include "gpu/math.hpp"

namespace gpu {

// Multiplies 4x4 matrices and vectors and builds the projection and translation matrices. Matrices
// are stored by rows and act on column vectors, so in a * b the right-hand matrix takes effect
// first.
Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 product{};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, column);
      product.m[static_cast<std::size_t>(row * 4 + column)] = sum;
    }
  }
  return product;
}

Vec4 operator*(const Mat4& a, const Vec4& v) {
  const auto row = [&](int r) { return a.at(r, 0) * v.x + a.at(r, 1) * v.y + a.at(r, 2) * v.z + a.at(r, 3) * v.w; };
  return Vec4{row(0), row(1), row(2), row(3)};
}

Mat4 orthographic(float near, float far, float width, float height) {
  // Must not be zero, nor may width or height, as all three are divisors. For near -10 and far 10
  // it is 20, giving a z scale of 0.1 and no offset.
  const float depth = far - near;
  return Mat4{{2.0f / width, 0.0f, 0.0f, 0.0f,
               0.0f, 2.0f / height, 0.0f, 0.0f,
               0.0f, 0.0f, 2.0f / depth, -((far + near) / depth),
               0.0f, 0.0f, 0.0f, 1.0f}};
}

Mat4 translation(const Vec3& by) {
  // The offset sits in the last column, so it is scaled by w: points with w = 1 move, directions
  // with w = 0 don't.
  return Mat4{{1.0f, 0.0f, 0.0f, by.x,
               0.0f, 1.0f, 0.0f, by.y,
               0.0f, 0.0f, 1.0f, by.z,
               0.0f, 0.0f, 0.0f, 1.0f}};
}

}  // namespace gpu
