/*
 * Builds the register window of the exchange statuses, where the user types both code and
 * description and the two button overrides differ only in which of them gets the cursor.
 */
#include "client/registers/UfrmPG_Status_Troca.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Status_Troca::TfrmPG_Status_Troca(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Status_Troca"));
    setWindowTitle(QStringLiteral("Cadastro de Tipos de Status de Troca"));
    auto form = Formulario(cdsPG_Status_Troca);
    dbedtID_Status_Troca = form.edit({"ID_Status_Troca", "Código", vx::FieldType::Integer, 0, vx::Required});
    dbedtDescricao_Status_Troca = form.edit({"Descricao_Status_Troca", "Descrição", vx::FieldType::String, 30, vx::Required});
    form.stretch();
    // The select has no Order By; this index sorts the rows by code.
    cdsPG_Status_Troca.setIndexFieldNames(QStringLiteral("ID_Status_Troca"));
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Status_Troca"), QStringLiteral("Select * From PG_Status_Troca"));
}

void TfrmPG_Status_Troca::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    dbedtID_Status_Troca->setFocus();
}

void TfrmPG_Status_Troca::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // A change starts at the description, since the record already has its code.
    dbedtDescricao_Status_Troca->setFocus();
}

void registerWindows_UfrmPG_Status_Troca()
{
    vx::registerWindow<TfrmPG_Status_Troca>(QStringLiteral("TfrmPG_Status_Troca"));
}
