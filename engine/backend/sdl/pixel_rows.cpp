#include "engine/backend/sdl/pixel_rows.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

int FirstPixelFrom(double at, int limit) {
  return static_cast<int>(std::clamp(std::ceil(at - 0.5), 0.0, static_cast<double>(limit)));
}

namespace {

auto Key(Vec2 p) { return std::tuple{p.y, p.x}; }

}  // namespace

void PixelRows::Begin(int width, int height) {
  width_ = width;
  height_ = height;
  edges_.clear();
}

void PixelRows::AddTriangle(Vec2 a, Vec2 b, Vec2 c) {
  for (Vec2 p : {a, b, c})
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  const float turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (turn == 0) return;  // no area
  // All triangles turned the same way, so an edge two of them share runs once each way.
  if (turn < 0) std::swap(b, c);
  AddEdge(a, b);
  AddEdge(b, c);
  AddEdge(c, a);
}

void PixelRows::AddEdge(Vec2 from, Vec2 to) {
  if (from.y == to.y) return;  // crosses no row
  if (from.y < to.y)
    edges_.push_back({from, to, 1});
  else
    edges_.push_back({to, from, -1});
}

const std::vector<PixelBox>& PixelRows::Join() {
  boxes_.clear();
  open_.clear();
  reached_.clear();
  // Edges in the same place summed: the inner ones come to nothing.
  std::sort(edges_.begin(), edges_.end(), [](const Edge& l, const Edge& r) {
    return std::tuple{Key(l.top), Key(l.bottom)} < std::tuple{Key(r.top), Key(r.bottom)};
  });
  crossings_.clear();
  for (std::size_t i = 0; i < edges_.size();) {
    const Edge& e = edges_[i];
    int winding = 0;
    for (; i < edges_.size() && edges_[i].top == e.top && edges_[i].bottom == e.bottom; ++i)
      winding += edges_[i].winding;
    if (winding == 0) continue;
    // Rows whose centre is at or below the top and above the bottom; an edge shared by two
    // shapes is found at the same x by both, from the same ends.
    const int first = FirstPixelFrom(e.top.y, height_), end = FirstPixelFrom(e.bottom.y, height_);
    const double slope = (static_cast<double>(e.bottom.x) - e.top.x) / (static_cast<double>(e.bottom.y) - e.top.y);
    for (int y = first; y < end; ++y) crossings_.push_back({y, e.top.x + (y + 0.5 - e.top.y) * slope, winding});
  }
  if (crossings_.empty()) return boxes_;

  // Crossings by row (a counting sort: rows are few), then along each row.
  int top = crossings_.front().y, bottom = top;
  for (const Crossing& c : crossings_) top = std::min(top, c.y), bottom = std::max(bottom, c.y);
  rowStart_.assign(static_cast<std::size_t>(bottom - top) + 2, 0);
  for (const Crossing& c : crossings_) ++rowStart_[static_cast<std::size_t>(c.y - top) + 1];
  for (std::size_t i = 1; i < rowStart_.size(); ++i) rowStart_[i] += rowStart_[i - 1];
  byRow_.resize(crossings_.size());
  for (const Crossing& c : crossings_)
    byRow_[static_cast<std::size_t>(rowStart_[static_cast<std::size_t>(c.y - top)]++)] = c;

  for (std::size_t begin = 0; begin < byRow_.size();) {
    const int y = byRow_[begin].y;
    std::size_t end = begin;
    while (end < byRow_.size() && byRow_[end].y == y) ++end;
    // A row has a few crossings, most often two: sorted by insertion.
    for (std::size_t i = begin + 1; i < end; ++i)
      for (std::size_t k = i; k > begin && byRow_[k].x < byRow_[k - 1].x; --k) std::swap(byRow_[k], byRow_[k - 1]);
    // Inside where the windings so far do not add up to nothing.
    int winding = 0;
    double from = 0;
    for (std::size_t i = begin; i < end; ++i) {
      const int before = winding;
      winding += byRow_[i].winding;
      if (before == 0 && winding != 0) from = byRow_[i].x;
      if (before != 0 && winding == 0) Place(y, FirstPixelFrom(from, width_), FirstPixelFrom(byRow_[i].x, width_));
    }
    open_.swap(reached_);
    reached_.clear();
    begin = end;
  }
  return boxes_;
}

void PixelRows::Place(int y, int x0, int x1) {
  if (x1 <= x0) return;
  // A run touching the last one of its row joins it.
  if (!reached_.empty()) {
    PixelBox& last = boxes_[reached_.back()];
    if (last.y + last.height - 1 == y && last.x + last.width == x0 && last.height == 1) {
      last.width = x1 - last.x;
      return;
    }
  }
  for (std::size_t i : open_) {
    PixelBox& box = boxes_[i];
    if (box.y + box.height == y && box.x == x0 && box.width == x1 - x0) {
      ++box.height;
      reached_.push_back(i);
      return;
    }
  }
  boxes_.push_back({x0, y, x1 - x0, 1});
  reached_.push_back(boxes_.size() - 1);
}

}  // namespace engine
