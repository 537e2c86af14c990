#pragma once
// What the tests of windows that choose accounts share: answering the chart's search.

#include "client/accounting/UfrmCT_Procura_Plano_Conta.h"
#include "tests/support/Harness.h"

#include <QAbstractButton>
#include <QString>

#include <gtest/gtest.h>

namespace vx::test {

// Clicks the button and has the search, in multiple mode, return the codes as its multiple
// choice joins them; whether it lets totalling accounts be chosen is checked.
inline void Escolher_Contas(QAbstractButton *Botao, const QString &Codigos, bool Totalizadoras)
{
    Modals modals;
    modals.expect<TfrmCT_Procura_Plano_Conta>("frmCT_Procura_Plano_Conta", [&](TfrmCT_Procura_Plano_Conta &p) {
        EXPECT_TRUE(p.Permitir_Multipla_Selecao_de_Contas_Contabeis);
        EXPECT_EQ(p.Permitir_Selecao_de_Contas_Contabeis_Totalizadoras, Totalizadoras);
        p.ID_Conta_Contabil = Codigos;
        p.accept();
    });
    click(Botao);
    modals.verify();
}

} // namespace vx::test
