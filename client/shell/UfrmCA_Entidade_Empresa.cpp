/*
 * Fills the grant frame with the users of one company: the selector lists companies and the grid
 * holds the user grants of the one chosen. The grants query is fixed in the constructor with a
 * company parameter, and each choice in the selector gives the parameter a new value and opens the
 * query again. Editing, saving and keys are left to TfrmCA_Concessao.
 */
#include "client/shell/UfrmCA_Entidade_Empresa.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmProcura_Entidade.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCA_Entidade_Empresa::TfrmCA_Entidade_Empresa(QWidget *owner)
    : TfrmCA_Concessao(owner, QStringLiteral("dblkpPG_Empresa"), QStringLiteral("Empresa"), QStringLiteral("Procura Entidade"),
                       QStringLiteral("ProcuraEntidade1"))
{
    setObjectName(QStringLiteral("frmCA_Entidade_Empresa"));
    setWindowTitle(QStringLiteral("Cadastro de Empresas x Entidades"));
    dblkpPG_Empresa = Seletor;

    vx::ClientDataSet &cds = cdsFiltro_Entidade_Empresa;
    using vx::FieldType;
    Preparar_Concessoes(cds, QStringLiteral("dspFiltro_Entidade_Empresa"),
                        {{"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Required | vx::Hidden},
                         {"ID_Entidade", "Entidade", FieldType::Integer, 0, vx::Required},
                         {"Descricao_Entidade", "Descrição da Entidade", FieldType::String, 60},
                         {"Acesso_Permitido", "Acesso Permitido", FieldType::String, 1, vx::Required}},
                        Mostrar_Recusa);
    cds.setCommandText(QStringLiteral("Select EE.ID_Empresa, EE.ID_Entidade, E.Descricao_Entidade, EE.Acesso_Permitido "
                                      "From CA_Entidade_Empresa EE Left Join CA_Entidade E On E.ID_Entidade = EE.ID_Entidade "
                                      "Where EE.ID_Empresa = :pEmpresa Order By E.Descricao_Entidade"));
    // ID_Empresa is required but hidden, so the user could not supply it; it is taken from the
    // selector, which stays locked while rows are edited.
    cds.onNewRecord = [this](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(Chave_Selecionada());
        d.fieldByName(QStringLiteral("Acesso_Permitido"))->setAsString(QStringLiteral("S"));
    };
    // Runs for a typed code and for one set by the picker, so the name beside it follows the code
    // in both cases; an emptied code empties the name.
    cds.fieldByName(QStringLiteral("ID_Entidade"))->onChange = [](vx::Field &f) {
        f.dataSet()->fieldByName(QStringLiteral("Descricao_Entidade"))
            ->setAsString(f.isNull() ? QString() : Retornar_Descricao_Entidade(int(f.asInteger())));
    };

    cdsPG_Empresa.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Empresa"));
    cdsPG_Empresa.setCommandText(QStringLiteral("Select * From PG_Empresa Order By Razao_Social_Empresa"));
    dblkpPG_Empresa->setListSource(&cdsPG_Empresa);
    dblkpPG_Empresa->setLookupField(QStringLiteral("ID_Empresa"));
    dblkpPG_Empresa->setLookupDisplay(QStringLiteral("Razao_Social_Empresa"));

    // The grants are still closed here, so "Alterar" starts disabled and stays so until a company
    // is chosen.
    Habilitar_Edicao(false);
    cdsPG_Empresa.open();
}

void TfrmCA_Entidade_Empresa::Carregar_Concessoes(int chave)
{
    vx::ClientDataSet &cds = cdsFiltro_Entidade_Empresa;
    // The parameter takes effect when the query is opened, so an open dataset is closed first;
    // otherwise the previous company's rows would remain.
    cds.close();
    cds.paramByName(QStringLiteral("pEmpresa")).value = vx::Value(qint64(chave));
    cds.open();
}

int TfrmCA_Entidade_Empresa::Procurar()
{
    TfrmProcura_Entidade procura(this);
    vx::showModal(procura);
    return procura.ID_Entidade;
}

void registerWindows_UfrmCA_Entidade_Empresa()
{
    vx::registerWindow<TfrmCA_Entidade_Empresa>(QStringLiteral("TfrmCA_Entidade_Empresa"));
}
