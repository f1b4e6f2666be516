#pragma once
// An axis-aligned rectangle; a point is inside when strictly between the edges.

struct FatRect {
  float x1 = 0;  // left
  float x2 = 0;  // right
  float y1 = 0;  // bottom
  float y2 = 0;  // top
  void setValu(float l, float r, float b, float t) { x1 = l; x2 = r; y1 = b; y2 = t; }
  friend bool operator==(const FatRect&, const FatRect&) = default;
};
