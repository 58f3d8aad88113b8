// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace lgc::reference {

// What a published density comes from; it decides how far the table may stray from it.
enum class SourceKind {
    EquationOfState, // a reference equation of state
    Correlation,     // a correlation used inside its stated range
    HandbookValue,   // a single handbook value at a stated temperature
};

// The CSV's text of a kind ("equation of state", "correlation", "handbook value").
std::string_view KindName(SourceKind kind);

// The largest |deviation| a point of this kind may show: 5 % for an equation of state or a
// correlation, 10 % for a single handbook value, since such values differ by several percent
// among themselves.
double Tolerance(SourceKind kind);

// One published saturated liquid density, keyed by the gas's row in the selector list.
struct ReferencePoint {
    int row = 0;
    std::string name;
    std::string nameEn;
    std::string cas;
    double temperatureK = 0;
    double density = 0; // g/mL
    SourceKind kind = SourceKind::EquationOfState;
    std::string source;
};

// The published constants the table's range is held against.
enum class ConstantKind {
    CriticalTemperatureK, // against the table's Tc (K)
    TriplePointC,         // against the lower-limit text (°C)
    MeltingPointC,        // against the lower-limit text (°C)
};

struct PublishedConstant {
    int row = 0;
    std::string name;
    std::string nameEn;
    ConstantKind constant = ConstantKind::CriticalTemperatureK;
    double value = 0; // in the unit its kind names
    std::string source;
};

// What a note on a gas tells, beyond the numbers.
enum class NoteKind {
    Rejected, // published densities that were found and are not used, and why
    Identity, // which substance the table's constants describe
};

struct GasNote {
    int row = 0;
    std::string name;
    NoteKind kind = NoteKind::Rejected;
    std::string note;
};

// Read the CSV files (the header row as below, RFC 4180 quoting). Throw std::runtime_error
// naming the line on malformed input.
//   row,name,name_en,cas,temperature_K,saturated_liquid_density_g_per_mL,source_kind,source
std::vector<ReferencePoint> ReadReferenceCsv(std::istream& in);
//   row,name,name_en,constant,published,source
std::vector<PublishedConstant> ReadPublishedConstantsCsv(std::istream& in);
//   row,name,note_kind,note   (note_kind: "rejected" or "identity")
std::vector<GasNote> ReadGasNotesCsv(std::istream& in);

// Relative deviation of the built-in correlation from the point: (computed - published) /
// published. Throws std::runtime_error if the row is out of range or the correlation yields no
// density.
double RelativeDeviation(const ReferencePoint& point);

// Whether the point's deviation lies within the tolerance of its kind of source.
bool WithinTolerance(const ReferencePoint& point);

// The accuracy document, docs/data-accuracy.md, as Markdown. Throws std::runtime_error when a
// row names another gas than the table holds there, or a rejection is noted for a gas that is
// checked.
std::string RenderAccuracyReport(const std::vector<ReferencePoint>& points,
                                 const std::vector<PublishedConstant>& constants,
                                 const std::vector<GasNote>& notes = {});

} // namespace lgc::reference
