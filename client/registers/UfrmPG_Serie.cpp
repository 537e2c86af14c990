/*
 * Builds the register window of the invoice series on the shared register form. The constructor
 * lays out the fields, sorts by code, stamps new records with the current company and opens the
 * table filtered by that same company. Incluir and Alterar run the base handler first and then put
 * the cursor in the description, the first box the user can type in.
 */
#include "client/registers/UfrmPG_Serie.h"

#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Serie::TfrmPG_Serie(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Serie"));
    setWindowTitle(QStringLiteral("Cadastro de Séries das Notas Fiscais"));
    auto form = Formulario(cdsPG_Serie);
    form.edit({"ID_Serie", "Série", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    dbedtDescricao_Serie = form.edit({"Descricao_Serie", "Descrição da Série", vx::FieldType::String, 50, vx::Required});
    form.date({"Data_Inicio_Serie", "Data Início da Série", vx::FieldType::Date, 0, vx::Required});
    form.stretch();
    cdsPG_Serie.setIndexFieldNames(QStringLiteral("ID_Serie"));
    // ID_Empresa is required but hidden: no control could supply it, so a new record gets it here.
    cdsPG_Serie.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    Tabela_Padrao().setHiddenColumns({"Identificador_Serie"}); // not shown by this window
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Serie"),
                   QStringLiteral("Select * From PG_Serie Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
}

void TfrmPG_Serie::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    dbedtDescricao_Serie->setFocus();
}

void TfrmPG_Serie::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    dbedtDescricao_Serie->setFocus();
}

void registerWindows_UfrmPG_Serie()
{
    vx::registerWindow<TfrmPG_Serie>(QStringLiteral("TfrmPG_Serie"));
}
