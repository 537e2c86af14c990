#pragma once
// What the quality windows share: the lot box typed in upper case, and the searches of other
// areas they open by name (the invoice search, the third-party search).

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

// The lot box: at most seven characters, typed in upper case.
void Preparar_Caixa_Lote(QLineEdit *Caixa);

// The invoice or invoice item chosen in the invoice search, as the search's numbers (its text
// key has fixed positions that NF-e numbers outgrow).
struct Nota_Fiscal_Escolhida {
    qint64 ID_Serie = 0;
    qint64 ID_Nota_Fiscal = 0;
    qint64 ID_Nota_Fiscal_Item = 0; // 0 when the invoice itself was chosen
};

// The invoice search in tree mode with its customer search shown; true when an invoice item (or,
// with Seleciona_Capa, the invoice itself) was chosen.
bool Procurar_Nota_Fiscal(QWidget *Dono, bool Seleciona_Capa, Nota_Fiscal_Escolhida &Escolha);

// The third-party search with a preselected type and the types allowed; true when the search
// answered, with the chosen third party (0 and empty when none).
bool Procurar_Terceiro(QWidget *Dono, int Tipo_Padrao, const QList<int> &Tipos, qint64 &ID_Terceiro, QString &Razao_Social,
                       bool Obrigatorio_Filtro_Por_CNPJ = false);
