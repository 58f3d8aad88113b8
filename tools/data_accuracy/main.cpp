// SPDX-License-Identifier: GPL-3.0-or-later
// Writes docs/data-accuracy.md from the reference densities, the published constants, the notes
// on single gases and the built-in table.
// Usage: lgc_data_accuracy REFERENCE_CSV CONSTANTS_CSV NOTES_CSV OUTPUT_MD
#include "tools/reference_data/reference_data.h"

#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: " << argv[0] << " REFERENCE_CSV CONSTANTS_CSV NOTES_CSV OUTPUT_MD\n";
        return 2;
    }
    try {
        std::ifstream inputs[3];
        for (int i = 0; i < 3; ++i) {
            inputs[i].open(argv[i + 1]);
            if (!inputs[i]) {
                std::cerr << "cannot read " << argv[i + 1] << "\n";
                return 1;
            }
        }
        const std::string report = lgc::reference::RenderAccuracyReport(
            lgc::reference::ReadReferenceCsv(inputs[0]),
            lgc::reference::ReadPublishedConstantsCsv(inputs[1]),
            lgc::reference::ReadGasNotesCsv(inputs[2]));
        std::ofstream out(argv[4], std::ios::binary);
        out << report;
        if (!out) {
            std::cerr << "cannot write " << argv[4] << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
