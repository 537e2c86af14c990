#pragma once
// Numeric edits of dimensions and quantities: the key of the thousands separator ("." under
// the Brazilian conventions) types the decimal separator (","), so a number typed on the
// numeric keypad reads as a decimal.
//
//   vx::typeDecimalWithThousandsKey(edtEspessura_Inicial);

class QLineEdit;

namespace vx {

void typeDecimalWithThousandsKey(QLineEdit *edit);

} // namespace vx
