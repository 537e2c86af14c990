/*
 * Builds the register form for a company's cost tables and keeps its two date edits in step with
 * the editing state. The constructor declares the fields on the dataset, sets the rule for new
 * records and only then opens the query, limited to the current company. The button handlers let
 * the base form change state first and then place the cursor in the description.
 */
#include "client/registers/UfrmPG_Troca_Tabela_Custo.h"

#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Troca_Tabela_Custo::TfrmPG_Troca_Tabela_Custo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Troca_Tabela_Custo"));
    setWindowTitle(QStringLiteral("Cadastro Tabela de Custo de Trocas"));
    auto form = Formulario(cdsPG_Troca_Tabela_Custo);
    form.edit({"ID_Troca_Tabela_Custo", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    dbedtDescricao_Troca_Tabela_Custo = form.edit({"Descricao_Troca_Tabela_Custo", "Descrição", vx::FieldType::String, 50});
    dbdeData_Inicial_Tabela_Custo = form.date({"Data_Inicial_Tabela_Custo", "Data Inicial", vx::FieldType::DateTime});
    dbdeData_Final_Tabela_Custo = form.date({"Data_Final_Tabela_Custo", "Data Final", vx::FieldType::DateTime});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    form.stretch();
    // The company field is hidden, so the user cannot fill it in; a row without it would not match
    // the company filter of the query below.
    cdsPG_Troca_Tabela_Custo.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
    };
    // The query text is fixed here, at construction, so frmMain must already exist; with company 3
    // the filter ends in "ID_Empresa = 3".
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Troca_Tabela_Custo"),
                   QStringLiteral("Select * From PG_Troca_Tabela_Custo Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
}

void TfrmPG_Troca_Tabela_Custo::Navegar(bool Yesno)
{
    // True means browsing and false means editing: Navegar(false) enables both dates. The pointers
    // are used unchecked, so this must not run before the constructor has created the date edits.
    TfrmPadraoCadastro::Navegar(Yesno);
    dbdeData_Inicial_Tabela_Custo->setEnabled(!Yesno);
    dbdeData_Final_Tabela_Custo->setEnabled(!Yesno);
}

void TfrmPG_Troca_Tabela_Custo::btnIncluirClick()
{
    // The base handler goes first because Qt ignores setFocus on a disabled widget.
    TfrmPadraoCadastro::btnIncluirClick();
    dbedtDescricao_Troca_Tabela_Custo->setFocus();
}

void TfrmPG_Troca_Tabela_Custo::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    dbedtDescricao_Troca_Tabela_Custo->setFocus();
}

void registerWindows_UfrmPG_Troca_Tabela_Custo()
{
    vx::registerWindow<TfrmPG_Troca_Tabela_Custo>(QStringLiteral("TfrmPG_Troca_Tabela_Custo"));
}
