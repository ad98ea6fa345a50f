#include "ChartFrames.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace ostrel {

namespace {

// A closed square through the four edges with rounded corners; each quarter circle is a few
// chords, which at these radii (a few printer dots) cannot be told from an arc.
FramePolyline RoundedSquare(double low, double high, double radius) {
    constexpr int kChords = 4;
    // Corner centres and the angle each corner's arc starts at, clockwise from the top-left.
    const struct {
        double cx, cy, startDegrees;
    } corners[] = {
        {low + radius, low + radius, 180},
        {high - radius, low + radius, 270},
        {high - radius, high - radius, 0},
        {low + radius, high - radius, 90},
    };
    FramePolyline line;
    for (const auto& c : corners) {
        for (int i = 0; i <= kChords; ++i) {
            const double a = (c.startDegrees + 90.0 * i / kChords) * std::numbers::pi / 180;
            line.push_back({c.cx + radius * std::cos(a), c.cy + radius * std::sin(a)});
        }
    }
    line.push_back(line.front());
    return line;
}

FramePolyline Line(std::initializer_list<DesignPoint> points) {
    return FramePolyline(points);
}

ChartFrame MakeNorthFrame() {
    ChartFrame f;
    f.push_back(RoundedSquare(20, 5980, 55));
    // Corner boxes.
    f.push_back(Line({{505, 20}, {505, 530}, {20, 530}}));
    f.push_back(Line({{5470, 20}, {5470, 530}, {5980, 530}}));
    f.push_back(Line({{5980, 5495}, {5470, 5495}, {5470, 5980}}));
    f.push_back(Line({{20, 5495}, {505, 5495}, {505, 5980}}));
    // Edge ticks.
    f.push_back(Line({{3000, 20}, {3000, 530}}));
    f.push_back(Line({{5470, 3025}, {5980, 3025}}));
    f.push_back(Line({{3000, 5495}, {3000, 5980}}));
    f.push_back(Line({{20, 3025}, {505, 3025}}));
    // The diagonals, stepped where they pass the diamond's notches.
    f.push_back(Line({{505, 530},
                      {1335, 1365},
                      {1335, 1605},
                      {1845, 1605},
                      {1845, 1875},
                      {2705, 2730},
                      {2705, 3025},
                      {3295, 3025},
                      {3295, 3320},
                      {4075, 4100},
                      {4075, 4370},
                      {4585, 4370},
                      {4585, 4635},
                      {5470, 5495}}));
    f.push_back(Line({{5470, 530},
                      {4585, 1365},
                      {4315, 1365},
                      {4315, 1875},
                      {4075, 1875},
                      {3295, 2730},
                      {3000, 2730},
                      {3000, 3320},
                      {2705, 3320},
                      {1845, 4100},
                      {1605, 4100},
                      {1605, 4635},
                      {1335, 4635},
                      {505, 5495}}));
    f.push_back(Line({{3295, 530},  {2705, 530},  {1845, 1365}, {1605, 1365}, {1605, 1875},
                      {1335, 1875}, {505, 2730},  {505, 3320},  {1335, 4100}, {1335, 4370},
                      {1845, 4370}, {1845, 4720}, {2705, 5495}, {3295, 5495}, {4075, 4635},
                      {4315, 4635}, {4315, 4100}, {4585, 4100}, {5470, 3320}, {5470, 2730},
                      {4585, 1875}, {4585, 1605}, {4075, 1605}, {4075, 1365}, {3295, 530}}));
    return f;
}

ChartFrame MakeSouthFrame() {
    ChartFrame f;
    f.push_back(RoundedSquare(22, 5978, 110));
    // The grid of the outer cells.
    f.push_back(Line({{20, 1525}, {5975, 1525}}));
    f.push_back(Line({{20, 4490}, {5975, 4490}}));
    f.push_back(Line({{1500, 35}, {1500, 5980}}));
    f.push_back(Line({{4475, 35}, {4475, 5980}}));
    // Splits of the two middle cells on each side.
    f.push_back(Line({{3000, 30}, {3000, 1520}}));
    f.push_back(Line({{2980, 4485}, {2980, 5980}}));
    f.push_back(Line({{4475, 3005}, {5980, 3005}}));
    f.push_back(Line({{20, 3005}, {1500, 3005}}));
    // The figure in the middle.
    f.push_back(
        Line({{1500, 1525}, {1880, 1905}, {1880, 3005}, {4115, 3005}, {4115, 4130}, {4475, 4490}}));
    f.push_back(
        Line({{1500, 4495}, {1880, 4130}, {3000, 4130}, {3000, 1905}, {4115, 1905}, {4475, 1525}}));
    return f;
}

}  // namespace

const ChartFrame& NorthChartFrame() {
    static const ChartFrame frame = MakeNorthFrame();
    return frame;
}

const ChartFrame& SouthChartFrame() {
    static const ChartFrame frame = MakeSouthFrame();
    return frame;
}

std::vector<Obstacle> FrameObstacles(const ChartFrame& frame, double x, double y, double size,
                                     FrameStroke stroke) {
    const double f = size / kChartDesignSize;
    // A thinnest line shows about half a point wide.
    const double half = std::max(stroke.Width * f, 10.0) / 2;
    std::vector<Obstacle> obstacles;
    for (const FramePolyline& line : frame) {
        for (size_t i = 1; i < line.size(); ++i) {
            obstacles.push_back({{x + line[i - 1].X * f, y + line[i - 1].Y * f},
                                 {x + line[i].X * f, y + line[i].Y * f},
                                 half});
        }
    }
    return obstacles;
}

void DrawChartFrame(DrawingSurface& target, const ChartFrame& frame, double x, double y,
                    double size, FrameStroke stroke) {
    const double f = size / kChartDesignSize;
    for (const FramePolyline& line : frame) {
        for (size_t i = 1; i < line.size(); ++i) {
            target.DrawLine(x + line[i - 1].X * f, y + line[i - 1].Y * f, x + line[i].X * f,
                            y + line[i].Y * f, stroke.Width * f, stroke.Color);
        }
    }
}

}  // namespace ostrel
