/*
 * Keeps the register of weighing cards of the current company. The constructor declares the fields
 * and opens the table on a company of 0; the real list is loaded when the window is shown.
 * Including and altering run the base class's step first and then switch the number control on or
 * off, which is what keeps a card's number fixed once it is saved.
 */
#include "client/gate/UfrmPT_Cartao_Entrada_Saida.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPT_Cartao_Entrada_Saida::TfrmPT_Cartao_Entrada_Saida(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPT_Cartao_Entrada_Saida"));
    setWindowTitle(QStringLiteral("Cadastro de Cartões de Pesagem Eletrônica"));
    auto form = Formulario(cdsPT_Cartao_Entrada_Saida);
    dbedtNumero_Cartao_PT_Entrada_Saida =
        form.edit({"Numero_Cartao_PT_Entrada_Saida", "Nr. Cartão", vx::FieldType::Integer, 0, vx::Required});
    cdsPT_Cartao_Entrada_Saida.fieldByName(QStringLiteral("Numero_Cartao_PT_Entrada_Saida"))->setDisplayFormat(QStringLiteral("0"));
    // The company is the window's to give: its control is read-only, the field is not.
    form.edit({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required})->setReadOnly(true);
    form.yesNo({"Disponivel", "Disponível", vx::FieldType::String, 1, vx::Required});
    form.stretch();
    // A new card belongs to the current company and starts as available, the value "S" that the
    // gate looks for when a card is handed out.
    cdsPT_Cartao_Entrada_Saida.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        ds.fieldByName(QStringLiteral("Disponivel"))->setAsString(QStringLiteral("S"));
    };
    // No card until the window is shown on the current company.
    Abrir_Cadastro(QStringLiteral("SPT"), QStringLiteral("dspPT_Cartao_Entrada_Saida"),
                   QStringLiteral("Select * From PT_Cartao_Entrada_Saida Where ID_Empresa = 0"));
}

// The sentence is built on each showing, so it follows the company current at that moment.
// Sentenca_SQL_Padrao and Sentenca_SQL_Atual start out equal.
void TfrmPT_Cartao_Entrada_Saida::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    Sentenca_SQL_Padrao = QStringLiteral("Select * From PT_Cartao_Entrada_Saida Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                          + QStringLiteral(" Order By Numero_Cartao_PT_Entrada_Saida");
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsPT_Cartao_Entrada_Saida, Sentenca_SQL_Atual);
}

void TfrmPT_Cartao_Entrada_Saida::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // An earlier alteration may have left the control disabled, and no other method enables it
    // again.
    dbedtNumero_Cartao_PT_Entrada_Saida->setEnabled(true);
    dbedtNumero_Cartao_PT_Entrada_Saida->setFocus();
}

void TfrmPT_Cartao_Entrada_Saida::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    dbedtNumero_Cartao_PT_Entrada_Saida->setEnabled(false);
}

void registerWindows_UfrmPT_Cartao_Entrada_Saida()
{
    vx::registerWindow<TfrmPT_Cartao_Entrada_Saida>(QStringLiteral("TfrmPT_Cartao_Entrada_Saida"));
}
