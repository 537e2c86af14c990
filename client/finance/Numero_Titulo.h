#pragma once
// A title's number and parcel typed in an edit: on leaving it, zero-padded to 8 and 2 digits;
// anything but a whole number shows the window's message and the focus goes back to the edit
// (false). An empty edit passes as it is.

class QLineEdit;

bool Completar_Numero_do_Titulo(QLineEdit *Edit);
bool Completar_Parcela_do_Titulo(QLineEdit *Edit);
