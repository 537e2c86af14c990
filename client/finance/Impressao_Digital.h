#pragma once
// The fingerprint confirmation the finance windows ask before a sensitive action (confirming a
// title, a write-off request, finalising or cancelling a movement): only where the company's
// finance parameters ask for it and the user has a fingerprint registered; the registered code
// never reaches the client (the select only tests it for null; the dialog's code is compared
// on the server).

class QWidget;

// True at once when the company does not ask for it or the user has no fingerprint; otherwise
// the dialog's answer, a refusal shown before false is returned.
bool Verificar_Impressao_Digital(QWidget *Dono);
