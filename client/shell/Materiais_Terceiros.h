#pragma once
// What the reports of customer-owned material (invoices issued and received) ask alike before
// they run: the owner, both dates and the user's confirmation; and the period line they print.

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"

#include <QString>

inline bool Confirmar_Materiais_Terceiros(int ID_Proprietario_do_Lote, const vx::DBDateEdit *Inicial, const vx::DBDateEdit *Final)
{
    if (ID_Proprietario_do_Lote <= 0) {
        vx::information(QStringLiteral("Obrigatório selecionar o Cliente"));
        return false;
    }
    if (Inicial->isEmpty() || Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a Data Inicial e Data Final"));
        return false;
    }
    return vx::confirm(QStringLiteral("Confirma o processamento?"));
}

inline QString Periodo_Materiais_Terceiros(const vx::DBDateEdit *Inicial, const vx::DBDateEdit *Final)
{
    return QStringLiteral("Emissão das Notas Fiscais: ") + Inicial->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" até ")
           + Final->date().toString(QStringLiteral("dd/MM/yyyy"));
}
