/*
 * Lets an operator grant menu items to one user of the current company. The base class drives the
 * work: it calls back here to load the grants of the chosen user and to search for a menu item,
 * while the dataset handlers set in the constructor complete each row. The current company is read
 * from the main window whenever grants are loaded or added.
 */
#include "client/shell/UfrmCA_Modulo_Menu_Entidade.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmProcura_Menu.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

TfrmCA_Modulo_Menu_Entidade::TfrmCA_Modulo_Menu_Entidade(QWidget *owner)
    : TfrmCA_Concessao(owner, QStringLiteral("dblkpCA_Entidade"), QStringLiteral("Entidade"), QStringLiteral("Procura Menu"),
                       QStringLiteral("ProcuraMenu1"))
{
    setObjectName(QStringLiteral("frmCA_Modulo_Menu_Entidade"));
    setWindowTitle(QStringLiteral("Cadastro de Menus x Entidades"));
    dblkpCA_Entidade = Seletor;

    vx::ClientDataSet &cds = cdsFiltro_Menu_Entidade;
    using vx::FieldType;
    // The fields declared here match the columns selected in Carregar_Concessoes; the description
    // is not among them, as it is calculated below.
    Preparar_Concessoes(cds, QStringLiteral("dspFiltro_Menu_Entidade"),
                        {{"ID_Empresa", "Empresa", FieldType::Integer},
                         {"ID_Entidade", "Entidade", FieldType::Integer},
                         {"ID_Menu", "Menu", FieldType::Integer},
                         {"Acesso_Permitido", "Acesso Permitido", FieldType::String, 1}},
                        Mostrar_Recusa);
    cds.addCalculatedField(QStringLiteral("Descricao_Menu"), vx::FieldType::String, 200)->setDisplayLabel(QStringLiteral("Descrição"));
    // The grant row holds only the menu's number, so its description is fetched by a query of its
    // own each time the fields are calculated. A row without a menu yet gets an empty text and no
    // query.
    cds.onCalcFields = [](vx::ClientDataSet &d) {
        const vx::Field *menu = d.fieldByName(QStringLiteral("ID_Menu"));
        d.fieldByName(QStringLiteral("Descricao_Menu"))
            ->setAsString(menu->isNull() ? QString()
                                         : Select_Generico_Valor_Geral(QStringLiteral("Select Descricao_Menu From CA_Menu Where ID_Menu = %1")
                                                                           .arg(vx::sqlNumber(menu->asInteger()))));
    };
    // A new grant takes the same company and user that Carregar_Concessoes filters by, so it
    // belongs to the list on screen, and it starts as permitted. The menu number is not set here.
    cds.onNewRecord = [this](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
        d.fieldByName(QStringLiteral("ID_Entidade"))->setAsInteger(Chave_Selecionada());
        d.fieldByName(QStringLiteral("Acesso_Permitido"))->setAsString(QStringLiteral("S"));
    };

    Preparar_Seletor_Entidades(cdsFiltro_Entidade_Empresa, *dblkpCA_Entidade);
    Habilitar_Edicao(false);
}

void TfrmCA_Modulo_Menu_Entidade::Carregar_Concessoes(int chave)
{
    vx::ClientDataSet &cds = cdsFiltro_Menu_Entidade;
    // Company 2 and user 15 give "Where ID_Empresa = 2 And ID_Entidade = 15", so grants the user
    // holds in other companies stay out of the list.
    Reabrir_Tabela(cds, QStringLiteral("Select ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido From CA_Modulo_Menu_Entidade "
                                       "Where ID_Empresa = %1 And ID_Entidade = %2")
                            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(chave)));
}

int TfrmCA_Modulo_Menu_Entidade::Procurar()
{
    // The search window lives only for this call; its choice is read after the modal loop ends and
    // before the window is destroyed.
    TfrmProcura_Menu procura(this);
    vx::showModal(procura);
    return procura.ID_Menu;
}

void registerWindows_UfrmCA_Modulo_Menu_Entidade()
{
    vx::registerWindow<TfrmCA_Modulo_Menu_Entidade>(QStringLiteral("TfrmCA_Modulo_Menu_Entidade"));
}
