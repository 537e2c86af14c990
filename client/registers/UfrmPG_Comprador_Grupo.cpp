/*
 * Edits the buyer groups of the current company. The shared register base does most of the work;
 * the code here supplies the fields, the select, the company of a new record and the starting
 * focus of a change.
 */
#include "client/registers/UfrmPG_Comprador_Grupo.h"

#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Comprador_Grupo::TfrmPG_Comprador_Grupo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Comprador_Grupo"));
    setWindowTitle(QStringLiteral("Cadastro de Grupos de Compradores"));
    auto form = Formulario(cdsPG_Comprador_Grupo);
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.edit({"ID_Comprador_Grupo", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    dbedtDescricao = form.edit({"Descricao_Comprador_Grupo", "Descrição do Grupo de Compradores", vx::FieldType::String, 30, vx::Required});
    form.stretch();
    // ID_Empresa is required but hidden, so it is filled here; the handler is set before the
    // opening to be ready for the first insert.
    cdsPG_Comprador_Grupo.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Comprador_Grupo"),
                   QStringLiteral("Select * From PG_Comprador_Grupo Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
}

void TfrmPG_Comprador_Grupo::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // The code is read-only, which leaves the description as the one value to type; focus moves
    // there only if the change really began.
    if (Editando())
        dbedtDescricao->setFocus();
}

void registerWindows_UfrmPG_Comprador_Grupo()
{
    vx::registerWindow<TfrmPG_Comprador_Grupo>(QStringLiteral("TfrmPG_Comprador_Grupo"));
}
