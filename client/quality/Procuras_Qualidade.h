#pragma once
// What the quality windows share: the lot box typed in upper case, and the searches of other
// areas they open by name (the invoice search of client/shell, the third-party search).

#include "client/shell/Procura_Nota_Fiscal.h"

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

// The lot box: at most seven characters, typed in upper case.
void Preparar_Caixa_Lote(QLineEdit *Caixa);

// The third-party search with a preselected type and the types allowed; true when the search
// answered, with the chosen third party (0 and empty when none).
bool Procurar_Terceiro(QWidget *Dono, int Tipo_Padrao, const QList<int> &Tipos, qint64 &ID_Terceiro, QString &Razao_Social,
                       bool Obrigatorio_Filtro_Por_CNPJ = false);
