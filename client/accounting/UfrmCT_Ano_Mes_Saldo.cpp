/*
 * Shows one month's account balances for the current company and lets them be added or changed.
 * The period arrives as window properties, which Abrir_Saldos moves into Ano and Mes before it
 * queries. Adding and saving both stop unless Periodo_da_Alteracao_Aberto agrees.
 */
#include "client/accounting/UfrmCT_Ano_Mes_Saldo.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCT_Ano_Mes_Saldo::TfrmCT_Ano_Mes_Saldo(QWidget *owner)
    : TfrmCT_Saldo_Contabil(owner, QStringLiteral("frmCT_Ano_Mes_Saldo"), QStringLiteral("Listagem de Todas as Contas no Período"),
                            QStringLiteral("&Gravar"), QStringLiteral("Impossível efetuar alterações"))
{
    // The fields must already exist when the base constructor returns, since nothing has been
    // opened yet at this point.
    for (const char *oculto : {"ID_Empresa", "Ano", "Mes"})
        cdsCT_Ano_Mes_Saldo.fieldByName(QString::fromLatin1(oculto))->setVisible(false);
    Definir_Colunas({"ID_Conta_Contabil", "Saldo_Inicial", "Informado_Manualmente"});
}

void TfrmCT_Ano_Mes_Saldo::Abrir_Saldos()
{
    // Both values must be taken before the select is built, or it would ask for year 0 and month
    // 0.
    vx::takeProperty(this, "Ano", Ano);
    vx::takeProperty(this, "Mes", Mes);
    Mensagem_Aguarde aguarde;
    cdsCT_Ano_Mes_Saldo.close();
    cdsCT_Ano_Mes_Saldo.setCommandText(QStringLiteral("Select *  From CT_Ano_Mes_Saldo  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                                       + QStringLiteral("   and Ano = ") + vx::sqlNumber(Ano) + QStringLiteral("   and Mes = ")
                                       + vx::sqlNumber(Mes));
    cdsCT_Ano_Mes_Saldo.open();
}

// A balance of the period typed by hand: the account and the balance are typed.
void TfrmCT_Ano_Mes_Saldo::Incluir1Click()
{
    if (!Periodo_da_Alteracao_Aberto())
        return;
    // Fills in the fields that the grid hides, so the new row belongs to the period on display,
    // and marks it as typed by hand.
    Incluir_Saldo({{"ID_Empresa", vx::Value(qint64(frmMain->Empresa_Atual))},
                   {"Ano", vx::Value(qint64(Ano))},
                   {"Mes", vx::Value(qint64(Mes))},
                   {"Informado_Manualmente", vx::Value(QStringLiteral("S"))}});
}

void TfrmCT_Ano_Mes_Saldo::btnGravarClick()
{
    if (!Periodo_da_Alteracao_Aberto())
        return;
    TfrmCT_Saldo_Contabil::btnGravarClick();
}

void registerWindows_UfrmCT_Ano_Mes_Saldo()
{
    // The months register opens the window by this exact name.
    vx::registerWindow<TfrmCT_Ano_Mes_Saldo>(QStringLiteral("TfrmCT_Ano_Mes_Saldo"));
}
