#include "client/shell/UfrmCA_Grupo_Entidade.h"

#include "client/shell/UfrmMain.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCA_Grupo_Entidade::TfrmCA_Grupo_Entidade(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCA_Grupo_Entidade"));
    setWindowTitle(QStringLiteral("Cadastro de Grupos de Entidades"));

    cdsCA_Nivel_Hierarquico.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Nivel_Hierarquico"));
    cdsCA_Nivel_Hierarquico.setCommandText(QStringLiteral("Select * From CA_Nivel_Hierarquico"));
    cdsCA_Nivel_Hierarquico.open();

    vx::ClientDataSet &cds = cdsCA_Grupo_Entidade;
    cds.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Grupo_Entidade"));
    cds.addField(QStringLiteral("ID_Grupo_Entidade"), vx::FieldType::Integer, 0, true)->setDisplayLabel(QStringLiteral("Código"));
    cds.addField(QStringLiteral("Descricao_Grupo_Entidade"), vx::FieldType::String, 50, true)
        ->setDisplayLabel(QStringLiteral("Descrição Grupo de Entidades"));
    cds.addField(QStringLiteral("ID_Nivel_Hierarquico"), vx::FieldType::Integer, 0, true)
        ->setDisplayLabel(QStringLiteral("Nível Hierarquico"));
    cds.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };
    Ds_padrao.setDataSet(&cds);

    vx::FormBuilder form(tbsFormulario);
    dbedtID_Grupo_Entidade = form.field(QStringLiteral("Código"), QStringLiteral("dbedtID_Grupo_Entidade"),
                                        new vx::DBEdit(&Ds_padrao, QStringLiteral("ID_Grupo_Entidade")));
    dbedtDescricao_Grupo_Entidade = form.field(QStringLiteral("Descrição Grupo de Entidades"), QStringLiteral("dbedtDescricao_Grupo_Entidade"),
                                               new vx::DBEdit(&Ds_padrao, QStringLiteral("Descricao_Grupo_Entidade")));
    dblkpID_Nivel_Hierarquico = form.field(QStringLiteral("Nível Hierarquico"), QStringLiteral("dblkpID_Nivel_Hierarquico"),
                                           new vx::DBLookupComboBox(&Ds_padrao, QStringLiteral("ID_Nivel_Hierarquico")));
    dblkpID_Nivel_Hierarquico->setListSource(&cdsCA_Nivel_Hierarquico);
    dblkpID_Nivel_Hierarquico->setLookupField(QStringLiteral("ID_Nivel_Hierarquico"));
    dblkpID_Nivel_Hierarquico->setLookupDisplay(QStringLiteral("Descricao_Nivel_Hierarquico"));
    form.stretch();

    Sentenca_SQL_Padrao = QStringLiteral("Select * From CA_Grupo_Entidade");
    cds.setCommandText(Sentenca_SQL_Padrao);
    FormCreate();
}

void TfrmCA_Grupo_Entidade::btnFiltrarClick()
{
    TfrmPadraoCadastro::btnFiltrarClick();
    cdsCA_Grupo_Entidade.close();
    cdsCA_Grupo_Entidade.setCommandText(Sentenca_SQL_Atual);
    cdsCA_Grupo_Entidade.open();
}

void registerWindows_UfrmCA_Grupo_Entidade()
{
    vx::registerWindow<TfrmCA_Grupo_Entidade>(QStringLiteral("TfrmCA_Grupo_Entidade"));
}
