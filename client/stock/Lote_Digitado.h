#pragma once
// The lot typed in a search's edit: when the user leaves it, the text takes its normal form
// (series followed by the number of at least six digits) and two hidden edits take the series
// and the number, as far as they could be read (a text that is no lot keeps its letters).

class QLineEdit;

void Separar_Lote_Digitado(QLineEdit *Lote, QLineEdit *Serie_Lote, QLineEdit *ID_Lote);
