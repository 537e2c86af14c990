/*
 * Checks the data against the rules of its symbology, lets zint encode it and unpacks zint's bit
 * rows into one bool per module. Bad data and zint errors both end in a ReportError, and the
 * symbol's owning pointer frees it on those exits too.
 */
#include "platform/report/Barcode.h"

#include "platform/report/RowSource.h"

#include <zint.h>

#include <memory>

namespace vx::report {

namespace {

// Symbologies that share a zint code are told apart by the checks in encodeBarcode, not here.
int zintSymbology(Symbology s)
{
    switch (s) {
    case Symbology::Code128:
    case Symbology::Code128C:
        return BARCODE_CODE128;
    case Symbology::Ean13:
    case Symbology::Ean8:
        return BARCODE_EANX;
    case Symbology::Interleaved2of5:
        return BARCODE_C25INTER;
    case Symbology::Itf14:
        return BARCODE_ITF14;
    case Symbology::DataMatrix:
        return BARCODE_DATAMATRIX;
    case Symbology::QrCode:
        return BARCODE_QRCODE;
    }
    return BARCODE_CODE128;
}

bool allDigits(const QString &s)
{
    // isDigit() also accepts digits of other scripts, so the '9' bound keeps only ASCII ones. An
    // empty string passes, which is why callers test for it separately.
    for (QChar c : s)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    return true;
}

} // namespace

BarcodeMatrix encodeBarcode(Symbology symbology, const QString &data)
{
    if (symbology == Symbology::Code128C && (data.isEmpty() || data.size() % 2 || !allDigits(data)))
        throw ReportError(QStringLiteral("Code 128C needs an even number of digits: '%1'").arg(data));
    if ((symbology == Symbology::Ean13 || symbology == Symbology::Ean8
         || symbology == Symbology::Interleaved2of5 || symbology == Symbology::Itf14)
        && (data.isEmpty() || !allDigits(data)))
        throw ReportError(QStringLiteral("Barcode data must be digits: '%1'").arg(data));
    // EAN-8 and EAN-13 share BARCODE_EANX, so a longer number could otherwise come out as EAN-13.
    if (symbology == Symbology::Ean8 && data.size() > 8)
        throw ReportError(QStringLiteral("EAN-8 takes 7 or 8 digits: '%1'").arg(data));

    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> sym(ZBarcode_Create(), &ZBarcode_Delete);
    if (!sym)
        throw ReportError(QStringLiteral("Out of memory creating a barcode"));
    sym->symbology = zintSymbology(symbology);
    sym->show_hrt = 0;
    // Matches the UTF-8 bytes passed below.
    sym->input_mode = UNICODE_MODE;
    const QByteArray bytes = data.toUtf8();
    const int rc = ZBarcode_Encode(sym.get(), reinterpret_cast<const unsigned char *>(bytes.constData()),
                                   int(bytes.size()));
    // Codes below ZINT_ERROR are warnings, and the symbol is still usable.
    if (rc >= ZINT_ERROR)
        throw ReportError(QStringLiteral("Barcode '%1': %2").arg(data, QString::fromLatin1(sym->errtxt)));

    BarcodeMatrix m;
    m.rows = sym->rows;
    m.columns = sym->width;
    m.twoDimensional = symbology == Symbology::DataMatrix || symbology == Symbology::QrCode;
    m.modules.resize(std::size_t(m.rows * m.columns));
    // Column 10 is read from byte 1 (10 >> 3), bit 2 (10 & 7).
    for (int r = 0; r < m.rows; ++r)
        for (int c = 0; c < m.columns; ++c)
            // zint keeps each row bit-packed, least significant bit first.
            m.modules[std::size_t(r * m.columns + c)] = (sym->encoded_data[r][c >> 3] >> (c & 7)) & 1;
    return m;
}

} // namespace vx::report
