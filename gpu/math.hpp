// Small fixed-size vector and 4x4 matrix algebra in 32-bit floats.
#pragma once

#include <array>

namespace gpu {

struct Vec2 {
  float x;
  float y;
};

struct Vec3 {
  float x;
  float y;
  float z;
};

struct Vec4 {
  float x;
  float y;
  float z;
  float w;
};

// Stored by rows: m[row * 4 + column]. It multiplies column vectors.
struct Mat4 {
  std::array<float, 16> m;

  float at(int row, int column) const { return m[static_cast<std::size_t>(row * 4 + column)]; }
};

Mat4 operator*(const Mat4& a, const Mat4& b);
Vec4 operator*(const Mat4& a, const Vec4& v);

// Rows (2/width, 0, 0, 0), (0, 2/height, 0, 0), (0, 0, 2/(far - near), -(far + near)/(far - near)),
// (0, 0, 0, 1): the z row has the opposite sign of glOrtho's.
Mat4 orthographic(float near, float far, float width, float height);

Mat4 translation(const Vec3& by);

}  // namespace gpu
