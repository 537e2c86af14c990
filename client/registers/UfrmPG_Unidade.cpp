/*
 * Builds the register form for the current company's units of measure, listed by code. The
 * constructor declares the fields, arranges for new rows to receive the company and then opens the
 * query. Inserting puts the cursor in the code, while altering puts it in the description.
 */
#include "client/registers/UfrmPG_Unidade.h"

#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Unidade::TfrmPG_Unidade(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Unidade"));
    setWindowTitle(QStringLiteral("Cadastro de Unidades"));
    auto form = Formulario(cdsPG_Unidade);
    // Required but hidden: the user never sees this field, so its value has to come from
    // onNewRecord below.
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.edit({"Codigo_Unidade", "Código", vx::FieldType::String, 3, vx::Required});
    form.edit({"Descricao_Unidade", "Descrição da Unidade", vx::FieldType::String, 30, vx::Required});
    form.stretch();
    cdsPG_Unidade.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
    };
    Abrir_Cadastro("Geral", "dspPG_Unidade",
                   QStringLiteral("Select * From PG_Unidade  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                       + QStringLiteral(" Order by Codigo_Unidade"));
}

void TfrmPG_Unidade::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The edit is found by object name, "dbedt" plus the field name, and the result is used
    // unchecked; renaming the field means changing this text too.
    findChild<QWidget *>(QStringLiteral("dbedtCodigo_Unidade"))->setFocus();
}

void TfrmPG_Unidade::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    findChild<QWidget *>(QStringLiteral("dbedtDescricao_Unidade"))->setFocus();
}

void registerWindows_UfrmPG_Unidade()
{
    vx::registerWindow<TfrmPG_Unidade>(QStringLiteral("TfrmPG_Unidade"));
}
