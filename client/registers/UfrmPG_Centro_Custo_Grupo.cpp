/*
 * Lists and edits the cost-centre groups of the company held in frmMain, on top of the generic
 * register window. The constructor declares the fields and opens the company's select. Confirming
 * leaves the saving to the base class and reads the list again only when Atualizacao_OK reports
 * success.
 */
#include "client/registers/UfrmPG_Centro_Custo_Grupo.h"

#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Centro_Custo_Grupo::TfrmPG_Centro_Custo_Grupo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Centro_Custo_Grupo"));
    setWindowTitle(QStringLiteral("Cadastro de Grupos de Centro de Custo"));
    auto form = Formulario(cdsPG_Centro_Custo_Grupo);
    form.edit({"ID_Centro_Custo_Grupo", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly});
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.edit({"Descr_Centro_Custo_Grupo", "Descrição do Grupo", vx::FieldType::String, 0, vx::Required});
    form.stretch();
    // ID_Empresa is required but hidden, so the user could not fill it in; a new record gets it
    // here.
    cdsPG_Centro_Custo_Grupo.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
    };
    Abrir_Cadastro("Geral", "dspPG_Centro_Custo_Grupo",
                   QStringLiteral("Select *  From PG_Centro_Custo_Grupo  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                       + QStringLiteral(" Order By ID_Empresa, ID_Centro_Custo_Grupo"));
}

void TfrmPG_Centro_Custo_Grupo::btnconfirmarClick()
{
    // Read before the inherited confirm, because a successful save ends the Insert state and the
    // reopening below needs to know which case it was.
    const bool inserindo = cdsPG_Centro_Custo_Grupo.state() == vx::DataSetState::Insert;
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Atualizacao_OK)
        return;
    // The list is read again with the base select, on the group just saved.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Centro_Custo_Grupo"), inserindo);
}

void registerWindows_UfrmPG_Centro_Custo_Grupo()
{
    vx::registerWindow<TfrmPG_Centro_Custo_Grupo>(QStringLiteral("TfrmPG_Centro_Custo_Grupo"));
}
