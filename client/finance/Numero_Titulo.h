#pragma once
// A title's number and parcel typed in an edit: on leaving it, zero-padded to 8 and 2 digits;
// anything but a whole number shows the window's message and the focus goes back to the edit
// (false). An empty edit passes as it is.

class QLineEdit;
class QString;
class QWidget;

bool Completar_Numero_do_Titulo(QLineEdit *Edit);
bool Completar_Parcela_do_Titulo(QLineEdit *Edit);

// The species the user's rights keep out of the title windows, as a list for "not in": the
// receivables for one who sees only payables, the payables for one who sees only receivables,
// otherwise "0" (no species is numbered 0).
QString Especies_Excluidas_do_Usuario();

// Run from an exit: the focus goes back to the control, its text selected, once the move that
// left it is over.
void Voltar_ao_Campo(QWidget *Campo);
// A number field holding anything but digits: the message, the text selected and the focus
// kept (false). Otherwise a non-blank text is padded with zeros to Tamanho.
bool Completar_Digitos_do_Campo(QLineEdit *Edit, int Tamanho, const QString &Mensagem);
