#pragma once
// Barcodes encoded by zint into a module matrix; the report lays the dark modules out as
// bars in millimetres.

#include <QString>

#include <vector>

namespace vx::report {

enum class Symbology {
    Code128,         // automatic subsets
    Code128C,        // digits in pairs only: the 44-digit access key of electronic invoices
    Ean13,           // 12 digits (check digit added) or 13 (check digit verified)
    Ean8,            // 7 or 8 digits
    Interleaved2of5, // bank slips; an odd count of digits gets a leading zero
    Itf14,
    DataMatrix,
    QrCode
};

struct BarcodeMatrix {
    int rows = 0;
    int columns = 0;
    bool twoDimensional = false;
    std::vector<bool> modules; // row-major, true for a dark module
    bool dark(int row, int column) const { return modules[std::size_t(row * columns + column)]; }
};

// Throws ReportError with zint's text when the data does not fit the symbology.
BarcodeMatrix encodeBarcode(Symbology symbology, const QString &data);

} // namespace vx::report
