// Writes docs/data-accuracy.md from the reference densities and the built-in table.
// Usage: lgc_data_accuracy REFERENCE_CSV OUTPUT_MD
#include "reference_data/reference_data.h"

#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " REFERENCE_CSV OUTPUT_MD\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) {
            std::cerr << "cannot read " << argv[1] << "\n";
            return 1;
        }
        const std::string report =
            lgc::reference::RenderAccuracyReport(lgc::reference::ReadReferenceCsv(in));
        std::ofstream out(argv[2], std::ios::binary);
        out << report;
        if (!out) {
            std::cerr << "cannot write " << argv[2] << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
