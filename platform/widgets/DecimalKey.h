#pragma once
// Key filters of numeric edits. Edits of dimensions and quantities: the key of the thousands
// separator ("." under the Brazilian conventions) types the decimal separator (","), so a
// number typed on the numeric keypad reads as a decimal.
//
//   vx::typeDecimalWithThousandsKey(edtEspessura_Inicial);

class QLineEdit;

namespace vx {

void typeDecimalWithThousandsKey(QLineEdit *edit);

// Code edits that take typed digits only: every other typed character, Backspace included,
// is discarded (pasting and the Delete key still change the text).
void typeDigitsOnly(QLineEdit *edit);

} // namespace vx
