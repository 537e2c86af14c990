#include "client/shell/UfrmCA_Menu.h"

#include "client/shell/UfrmMain.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCA_Menu::TfrmCA_Menu(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCA_Menu"));
    setWindowTitle(QStringLiteral("Cadastro de Menus"));

    vx::ClientDataSet &cds = cdsCA_Menu;
    cds.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Menu"));
    vx::Field *id = cds.addField(QStringLiteral("ID_Menu"), vx::FieldType::AutoInc);
    id->setDisplayLabel(QStringLiteral("Código"));
    id->setReadOnly(true);
    cds.addField(QStringLiteral("Nome_Menu"), vx::FieldType::String, 200, true)->setDisplayLabel(QStringLiteral("Nome do Menu"));
    cds.addField(QStringLiteral("Descricao_Menu"), vx::FieldType::String, 200, true)->setDisplayLabel(QStringLiteral("Descrição"));
    cds.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };
    Ds_padrao.setDataSet(&cds);

    vx::FormBuilder form(tbsFormulario);
    dbedtID_Menu = form.field(QStringLiteral("Código"), QStringLiteral("dbedtID_Menu"), new vx::DBEdit(&Ds_padrao, QStringLiteral("ID_Menu")));
    dbedtID_Menu->setReadOnly(true);
    dbedtNome_Menu = form.field(QStringLiteral("Nome do Menu"), QStringLiteral("dbedtNome_Menu"),
                                new vx::DBEdit(&Ds_padrao, QStringLiteral("Nome_Menu")));
    dbedtDescricao_Menu = form.field(QStringLiteral("Descrição"), QStringLiteral("dbedtDescricao_Menu"),
                                     new vx::DBEdit(&Ds_padrao, QStringLiteral("Descricao_Menu")));
    form.stretch();

    Sentenca_SQL_Padrao = QStringLiteral("Select * From CA_Menu Order By ID_Menu");
    cds.setCommandText(Sentenca_SQL_Padrao);
    FormCreate();
}

void TfrmCA_Menu::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    dbedtNome_Menu->setFocus();
}

void TfrmCA_Menu::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    dbedtNome_Menu->setFocus();
}

void TfrmCA_Menu::btnFiltrarClick()
{
    TfrmPadraoCadastro::btnFiltrarClick();
    cdsCA_Menu.close();
    cdsCA_Menu.setCommandText(Sentenca_SQL_Atual);
    cdsCA_Menu.open();
}

void registerWindows_UfrmCA_Menu()
{
    vx::registerWindow<TfrmCA_Menu>(QStringLiteral("TfrmCA_Menu"));
}
