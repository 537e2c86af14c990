/*
 * Edits the buyers of the current company on top of the shared register base, to which it mainly
 * adds control over the buyer group box. The constructor loads the groups for the lookup, declares
 * the fields and opens the buyers, with both selects bound to the company that is current at that
 * moment. From then on each button override runs the base action first and adjusts the group box
 * to its outcome.
 */
#include "client/registers/UfrmPG_Comprador.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Comprador::TfrmPG_Comprador(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Comprador"));
    setWindowTitle(QStringLiteral("Cadastro de Compradores"));
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    Abrir_Tabela(cdsPG_Comprador_Grupo, QStringLiteral("Geral"), QStringLiteral("dspPG_Comprador_Grupo"),
                 QStringLiteral("Select * From PG_Comprador_Grupo Where ID_Empresa = ") + empresa
                     + QStringLiteral(" Order By Descricao_Comprador_Grupo"));
    auto form = Formulario(cdsPG_Comprador);
    form.edit({"ID_Comprador", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    dblkpID_Comprador_Grupo = form.lookup({"ID_Comprador_Grupo", "Grupo do Comprador", vx::FieldType::Integer, 0, vx::Required},
                                          cdsPG_Comprador_Grupo, QStringLiteral("ID_Comprador_Grupo"),
                                          QStringLiteral("Descricao_Comprador_Grupo"));
    form.edit({"Nome_Razao_Comprador", "Comprador", vx::FieldType::String, 60, vx::Required});
    form.stretch();
    // The company is required but hidden, so the user has no box for it and a new record must
    // receive it here.
    cdsPG_Comprador.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    Liberar_Grupo(false);
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Comprador"),
                   QStringLiteral("Select * From PG_Comprador  Where ID_Empresa = ") + empresa + QStringLiteral(" Order By ID_Comprador"));
}

void TfrmPG_Comprador::Liberar_Grupo(bool Liberar)
{
    dblkpID_Comprador_Grupo->setEnabled(Liberar);
    // Focus follows enabling, since a disabled Qt widget does not take it.
    if (Liberar)
        dblkpID_Comprador_Grupo->setFocus();
}

void TfrmPG_Comprador::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The box follows the state reached, not the click: if the base action did not start an
    // insert, it stays locked.
    Liberar_Grupo(Editando());
}

void TfrmPG_Comprador::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    Liberar_Grupo(Editando());
}

void TfrmPG_Comprador::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a save that did not go through, the box stays open so the group can still be
    // corrected.
    if (Atualizacao_OK)
        Liberar_Grupo(false);
}

void TfrmPG_Comprador::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Liberar_Grupo(false);
}

void registerWindows_UfrmPG_Comprador()
{
    vx::registerWindow<TfrmPG_Comprador>(QStringLiteral("TfrmPG_Comprador"));
}
