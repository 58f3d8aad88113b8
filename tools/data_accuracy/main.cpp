// SPDX-License-Identifier: GPL-3.0-or-later
// Writes docs/data-accuracy.md from the reference densities, the published constants and the
// built-in table.
// Usage: lgc_data_accuracy REFERENCE_CSV CONSTANTS_CSV OUTPUT_MD
#include "tools/reference_data/reference_data.h"

#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " REFERENCE_CSV CONSTANTS_CSV OUTPUT_MD\n";
        return 2;
    }
    try {
        std::ifstream references(argv[1]);
        std::ifstream constants(argv[2]);
        for (int i : {1, 2}) {
            if (!(i == 1 ? references : constants)) {
                std::cerr << "cannot read " << argv[i] << "\n";
                return 1;
            }
        }
        const std::string report = lgc::reference::RenderAccuracyReport(
            lgc::reference::ReadReferenceCsv(references),
            lgc::reference::ReadPublishedConstantsCsv(constants));
        std::ofstream out(argv[3], std::ios::binary);
        out << report;
        if (!out) {
            std::cerr << "cannot write " << argv[3] << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
