/*
 * Assigns product groups to one fiscal classification through two lists, the groups still
 * available and those already selected. The caller sets Codigo_Classificacao_Fiscal_Selecionada
 * before showing the dialog, and the lists are loaded from it on show. The add and remove buttons
 * do not edit the datasets: they send a command for the current row through Enviar, which then
 * reads both lists again. What the user sees is therefore what the database holds after the
 * command.
 */
#include "client/registers/UfrmPG_Classificacao_Fiscal_Grupo_Produto.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DualGrids.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QPushButton>
#include <QShowEvent>

TfrmPG_Classificacao_Fiscal_Grupo_Produto::TfrmPG_Classificacao_Fiscal_Grupo_Produto(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Classificacao_Fiscal_Grupo_Produto"));
    setWindowTitle(QStringLiteral("Classificação Fiscal - Grupo de Produtos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(560, 380);

    // The codes are hidden but must stay declared, because the buttons read ID_Grupo_Produto from
    // the current row.
    vx::declareFields(cdsPG_Classificacao_Fiscal_Selecionada,
                      {{"Codigo_Classificacao_Fiscal", "Classificação Fiscal", vx::FieldType::Integer, 0, vx::Hidden},
                       {"ID_Grupo_Produto", "Código", vx::FieldType::Integer, 0, vx::Hidden},
                       {"Descricao_Grupo_Produto", "Grupo Produto", vx::FieldType::String, 30}});
    vx::declareFields(cdsCE_Grupo_Produto_Disponivel, {{"ID_Grupo_Produto", "Código", vx::FieldType::Integer, 0, vx::Hidden},
                                                       {"Descricao_Grupo_Produto", "Grupo Produto", vx::FieldType::String, 30}});
    dsPG_Classificacao_Fiscal_Selecionada.setDataSet(&cdsPG_Classificacao_Fiscal_Selecionada);
    dsCE_Grupo_Produto_Disponivel.setDataSet(&cdsCE_Grupo_Produto_Disponivel);
    // The lists are for choosing only. With automatic editing off, typing in a grid does not put
    // its dataset into editing.
    dsPG_Classificacao_Fiscal_Selecionada.setAutoEdit(false);
    dsCE_Grupo_Produto_Disponivel.setAutoEdit(false);

    vx::FormBuilder form(this);
    const vx::DualGrids listas = vx::addDualGrids(
        form, {QStringLiteral("grpDisponiveis"), QStringLiteral("DBGDisponiveis"), QStringLiteral("Disponíveis"), &dsCE_Grupo_Produto_Disponivel},
        {QStringLiteral("grpSelecionadas"), QStringLiteral("DBGSelecionadas"), QStringLiteral("Selecionadas"),
         &dsPG_Classificacao_Fiscal_Selecionada},
        [this] { btnAdicionarClick(); }, [this] { btnRemoverClick(); });
    DBGDisponiveis = listas.disponiveis;
    DBGSelecionadas = listas.selecionados;
    btnAdicionar = listas.btnAdicionar;
    btnRemover = listas.btnRemover;
    for (vx::DBGrid *grade : {DBGDisponiveis, DBGSelecionadas})
        grade->setColumns({vx::DBGridColumn{QStringLiteral("Descricao_Grupo_Produto")}});
}

TfrmPG_Classificacao_Fiscal_Grupo_Produto::~TfrmPG_Classificacao_Fiscal_Grupo_Produto()
{
    // Both sources let go of their datasets while the grids still exist; the grids are child
    // widgets and are destroyed later, in the base class.
    dsPG_Classificacao_Fiscal_Selecionada.setDataSet(nullptr);
    dsCE_Grupo_Produto_Disponivel.setDataSet(nullptr);
}

void TfrmPG_Classificacao_Fiscal_Grupo_Produto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Only a show requested by the program loads the lists.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

void TfrmPG_Classificacao_Fiscal_Grupo_Produto::FormShow()
{
    // Must come before Carregar_Grupos, which builds both selects from this code.
    vx::takeProperty(this, "Codigo_Classificacao_Fiscal_Selecionada", Codigo_Classificacao_Fiscal_Selecionada);
    Carregar_Grupos();
}

void TfrmPG_Classificacao_Fiscal_Grupo_Produto::Carregar_Grupos()
{
    const QString codigo = vx::sqlNumber(Codigo_Classificacao_Fiscal_Selecionada);
    // The two selects complement each other over the same link table. With groups 1, 2 and 3 and a
    // link only for group 2, the selected list gets 2 and the available list gets 1 and 3.
    const QString selecionadas =
        QStringLiteral("Select A.Codigo_Classificacao_Fiscal, A.ID_Grupo_Produto, B.Descricao_Grupo_Produto"
                       "  From PG_Classificacao_Fiscal_Grupo_Produto A, CE_Grupo_Produto B"
                       "  Where B.ID_Grupo_Produto = A.ID_Grupo_Produto    and A.Codigo_Classificacao_Fiscal = ")
        + codigo;
    const QString disponiveis = QStringLiteral("Select A.ID_Grupo_Produto, A.Descricao_Grupo_Produto  From CE_Grupo_Produto A"
                                               "  Where A.ID_Grupo_Produto not in ( Select ID_Grupo_Produto"
                                               "   From PG_Classificacao_Fiscal_Grupo_Produto   Where Codigo_Classificacao_Fiscal = ")
                                + codigo + QStringLiteral(")");
    // The first load has to open both datasets with their providers; later loads only replace the
    // select. One connection is tested for both because they are opened together.
    if (cdsPG_Classificacao_Fiscal_Selecionada.connection()) {
        Reabrir_Tabela(cdsPG_Classificacao_Fiscal_Selecionada, selecionadas);
        Reabrir_Tabela(cdsCE_Grupo_Produto_Disponivel, disponiveis);
        return;
    }
    Abrir_Tabela(cdsPG_Classificacao_Fiscal_Selecionada, QStringLiteral("Geral"), QStringLiteral("dspPG_Classificacao_Fiscal_Grupo_Produto"),
                 selecionadas);
    Abrir_Tabela(cdsCE_Grupo_Produto_Disponivel, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"), disponiveis);
}

// The reply is not read: a refused assignment shows as an unchanged list.
void TfrmPG_Classificacao_Fiscal_Grupo_Produto::Enviar(qint64 ID_Grupo_Produto, bool Inserir)
{
    // The same command serves both directions: "-1" in inserir adds the link and "0" removes it.
    const QString comando = QStringLiteral("<update_pg_classificacao_fiscal_grupo_produto>"
                                           "<codigo_classificacao_fiscal>%1</codigo_classificacao_fiscal>"
                                           "<id_grupo_produto>%2</id_grupo_produto>"
                                           "<inserir>%3</inserir>"
                                           "</update_pg_classificacao_fiscal_grupo_produto>")
                                .arg(Codigo_Classificacao_Fiscal_Selecionada)
                                .arg(ID_Grupo_Produto)
                                .arg(Inserir ? QStringLiteral("-1") : QStringLiteral("0"));
    Mostrar_Mensagem_Aguarde();
    // The waiting message has to come down on failure too. The error is then passed on, and the
    // lists are not read again.
    try {
        Enviar_Comando_Geral(comando);
    } catch (...) {
        Esconder_Mensagem_Aguarde();
        throw;
    }
    Esconder_Mensagem_Aguarde();
    Carregar_Grupos();
}

void TfrmPG_Classificacao_Fiscal_Grupo_Produto::btnAdicionarClick()
{
    // An unopened or empty list has no current row to take a group from, so the click is ignored.
    if (!cdsCE_Grupo_Produto_Disponivel.active() || cdsCE_Grupo_Produto_Disponivel.isEmpty())
        return;
    Enviar(cdsCE_Grupo_Produto_Disponivel.fieldByName(QStringLiteral("ID_Grupo_Produto"))->asInteger(), true);
}

void TfrmPG_Classificacao_Fiscal_Grupo_Produto::btnRemoverClick()
{
    // The same guard for the other list: once the last group has been removed, a further click
    // sends nothing.
    if (!cdsPG_Classificacao_Fiscal_Selecionada.active() || cdsPG_Classificacao_Fiscal_Selecionada.isEmpty())
        return;
    Enviar(cdsPG_Classificacao_Fiscal_Selecionada.fieldByName(QStringLiteral("ID_Grupo_Produto"))->asInteger(), false);
}

void registerWindows_UfrmPG_Classificacao_Fiscal_Grupo_Produto()
{
    vx::registerWindow<TfrmPG_Classificacao_Fiscal_Grupo_Produto>(QStringLiteral("TfrmPG_Classificacao_Fiscal_Grupo_Produto"));
}
