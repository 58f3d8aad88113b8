#pragma once

#include <istream>
#include <string>
#include <vector>

namespace lgc::reference {

// One published saturated liquid density, keyed by the gas's row in the selector list.
struct ReferencePoint {
    int row = 0;
    std::string name;
    std::string nameEn;
    std::string cas;
    double temperatureK = 0;
    double density = 0; // g/mL
    std::string source;
};

// Reads the reference CSV (header row, RFC 4180 quoting). Throws std::runtime_error naming the
// line on malformed input.
std::vector<ReferencePoint> ReadReferenceCsv(std::istream& in);

// Relative deviation of the built-in correlation from the point: (computed - published) /
// published. Throws std::runtime_error if the row is out of range or the correlation yields no
// density.
double RelativeDeviation(const ReferencePoint& point);

// The accuracy document, docs/data-accuracy.md, as Markdown.
std::string RenderAccuracyReport(const std::vector<ReferencePoint>& points);

} // namespace lgc::reference
