#include "client/shell/UfrmCA_Comportamento.h"

#include "client/shell/UfrmMain.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCA_Comportamento::TfrmCA_Comportamento(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCA_Comportamento"));
    setWindowTitle(QStringLiteral("Cadastro de Comportamentos"));

    vx::ClientDataSet &cds = cdsCA_Comportamento;
    cds.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Comportamento"));
    cds.addField(QStringLiteral("ID_Comportamento"), vx::FieldType::Integer, 0, true)->setDisplayLabel(QStringLiteral("Código"));
    cds.addField(QStringLiteral("Descricao_Resu_Comportamento"), vx::FieldType::String, 50, true)
        ->setDisplayLabel(QStringLiteral("Descrição Resumida"));
    cds.addField(QStringLiteral("Descricao_Comportamento"), vx::FieldType::String, 200, true)
        ->setDisplayLabel(QStringLiteral("Descrição do Comportamento"));
    // No reconcile handler: a refused change shows only the base window's message.
    Ds_padrao.setDataSet(&cds);

    vx::FormBuilder form(tbsFormulario);
    dbedtID_Comportamento = form.field(QStringLiteral("Código"), QStringLiteral("dbedtID_Comportamento"),
                                       new vx::DBEdit(&Ds_padrao, QStringLiteral("ID_Comportamento")));
    dbedtDescricao_Resu_Comportamento = form.field(QStringLiteral("Descrição Resumida"), QStringLiteral("dbedtDescricao_Resu_Comportamento"),
                                                   new vx::DBEdit(&Ds_padrao, QStringLiteral("Descricao_Resu_Comportamento")));
    dbedtDescricao_Comportamento = form.field(QStringLiteral("Descrição do Comportamento"), QStringLiteral("dbedtDescricao_Comportamento"),
                                              new vx::DBEdit(&Ds_padrao, QStringLiteral("Descricao_Comportamento")));
    form.stretch();

    Sentenca_SQL_Padrao = QStringLiteral("Select * From CA_Comportamento");
    cds.setCommandText(Sentenca_SQL_Padrao);
    FormCreate();
}

void TfrmCA_Comportamento::btnFiltrarClick()
{
    TfrmPadraoCadastro::btnFiltrarClick();
    cdsCA_Comportamento.close();
    cdsCA_Comportamento.setCommandText(Sentenca_SQL_Atual);
    cdsCA_Comportamento.open();
}

void registerWindows_UfrmCA_Comportamento()
{
    vx::registerWindow<TfrmCA_Comportamento>(QStringLiteral("TfrmCA_Comportamento"));
}
