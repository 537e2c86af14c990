#pragma once
// The chart-of-accounts search of the accounting area opened by name for one posting account
// (no multiple selection, no summary accounts), as the windows with an accounting-account field
// use it.

#include "platform/widgets/WindowRegistry.h"

#include <QString>
#include <QWidget>

struct TConta_Contabil_Escolhida {
    QString ID_Conta_Contabil; // trimmed; empty when nothing was picked
    QString Descricao_Conta_Contabil;
};

inline TConta_Contabil_Escolhida Procurar_Conta_Contabil_Analitica(QWidget *Dono)
{
    TConta_Contabil_Escolhida escolhida;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCT_Procura_Plano_Conta"), Dono,
        [](QWidget &w) {
            w.setProperty("Permitir_Multipla_Selecao_de_Contas_Contabeis", false);
            w.setProperty("Permitir_Selecao_de_Contas_Contabeis_Totalizadoras", false);
        },
        [&](QWidget &w) {
            escolhida.ID_Conta_Contabil = w.property("ID_Conta_Contabil").toString().trimmed();
            escolhida.Descricao_Conta_Contabil = w.property("Descricao_Conta_Contabil").toString();
        });
    return escolhida;
}
