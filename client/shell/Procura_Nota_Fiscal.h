#pragma once
// The invoice search opened by name (TfrmFA_Procura_Nota_Fiscal) as the windows of other areas
// use it: tree mode with its customer search shown, the choice read from its numbers.

#include <QtGlobal>

class QWidget;

// The invoice or invoice item chosen in the invoice search, as the search's numbers (its text
// key has fixed positions that NF-e numbers outgrow).
struct Nota_Fiscal_Escolhida {
    qint64 ID_Serie = 0;
    qint64 ID_Nota_Fiscal = 0;
    qint64 ID_Nota_Fiscal_Item = 0; // 0 when the invoice itself was chosen
};

// True when an invoice item (or, with Seleciona_Capa, the invoice itself) was chosen.
bool Procurar_Nota_Fiscal(QWidget *Dono, bool Seleciona_Capa, Nota_Fiscal_Escolhida &Escolha);
