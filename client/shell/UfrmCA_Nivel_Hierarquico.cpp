#include "client/shell/UfrmCA_Nivel_Hierarquico.h"

#include "client/shell/UfrmMain.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCA_Nivel_Hierarquico::TfrmCA_Nivel_Hierarquico(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCA_Nivel_Hierarquico"));
    setWindowTitle(QStringLiteral("Cadastro de Níveis Hierárquicos"));

    vx::ClientDataSet &cds = cdsCA_Nivel_Hierarquico;
    cds.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspCA_Nivel_Hierarquico"));
    cds.addField(QStringLiteral("ID_Nivel_Hierarquico"), vx::FieldType::Integer)->setDisplayLabel(QStringLiteral("Código"));
    cds.addField(QStringLiteral("Descricao_Nivel_Hierarquico"), vx::FieldType::String, 50)
        ->setDisplayLabel(QStringLiteral("Nível Hierárquico"));
    Ds_padrao.setDataSet(&cds);

    vx::FormBuilder form(tbsFormulario);
    dbedtID_Nivel_Hierarquico = form.field(QStringLiteral("Código"), QStringLiteral("dbedtID_Nivel_Hierarquico"),
                                           new vx::DBEdit(&Ds_padrao, QStringLiteral("ID_Nivel_Hierarquico")));
    dbedtDescricao_Nivel_Hierarquico = form.field(QStringLiteral("Nível Hierárquico"), QStringLiteral("dbedtDescricao_Nivel_Hierarquico"),
                                                  new vx::DBEdit(&Ds_padrao, QStringLiteral("Descricao_Nivel_Hierarquico")));
    form.stretch();

    Sentenca_SQL_Padrao = QStringLiteral("Select * From CA_Nivel_Hierarquico");
    cds.setCommandText(Sentenca_SQL_Padrao);
    FormCreate();
}

void TfrmCA_Nivel_Hierarquico::btnFiltrarClick()
{
    TfrmPadraoCadastro::btnFiltrarClick();
    cdsCA_Nivel_Hierarquico.close();
    cdsCA_Nivel_Hierarquico.setCommandText(Sentenca_SQL_Atual);
    cdsCA_Nivel_Hierarquico.open();
}

void registerWindows_UfrmCA_Nivel_Hierarquico()
{
    vx::registerWindow<TfrmCA_Nivel_Hierarquico>(QStringLiteral("TfrmCA_Nivel_Hierarquico"));
}
