/*
 * Shows the requisition items that still have a pending quantity and, in inclusion mode, turns a
 * double-clicked row into a quotation item. The opener sets the mode and the quotation number
 * after construction, so they are read at the first show, and Carregar then builds and opens the
 * select. Each inclusion goes to the server as an XML command and is followed by another Carregar,
 * which brings the list in line with the new state. The report button serves the plain listing
 * mode.
 */
#include "client/purchasing/UfrmPosicao_Requisicoes_Pendentes.h"

#include "client/purchasing/UfrmCO_Cotacao_Requisicao_Pendente.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/URelatorio.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

TfrmPosicao_Requisicoes_Pendentes::TfrmPosicao_Requisicoes_Pendentes(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPosicao_Requisicoes_Pendentes"));
    setWindowTitle(QStringLiteral("Requisições Pendentes"));
    using FT = vx::FieldType;
    // Names and types must match the columns of Sentenca_Pendentes. The hidden item and product
    // numbers are needed by the double-click, which sends them in the command.
    vx::declareFields(cdsRequisicoes_Pendentes, {{"ID_Requisicao", "Requisição", FT::Integer},
                                                 {"ID_Requisicao_Item", "Item Req.", FT::Integer, 0, vx::Hidden},
                                                 {"ID_Produto", "Produto", FT::Integer, 0, vx::Hidden},
                                                 {"Descricao_Item", "Item", FT::String, 80},
                                                 {"Codigo_Unidade", "Unid", FT::String, 3},
                                                 {"Prazo_Requisicao_Item", "Prazo", FT::DateTime},
                                                 {"Quantidade_Necessaria", "Qtde Pedida", FT::BCD, 18},
                                                 {"Quantidade_Pendente", "Qtde Pend.", FT::BCD, 18},
                                                 {"Descricao_CC_Formatado", "Centro de Custo", FT::String, 90},
                                                 {"Descricao_Entidade", "Solicitante", FT::String},
                                                 {"Observacao_Aplicacao_Item", "Observação de Aplicação", FT::String, 100}});
    // Both quantities are kept and displayed with three decimals, so a pending 1.5 is not shown
    // rounded.
    for (const char *nome : {"Quantidade_Necessaria", "Quantidade_Pendente"}) {
        vx::Field *f = cdsRequisicoes_Pendentes.fieldByName(QString::fromLatin1(nome));
        f->setPrecision(18, 3);
        f->setDisplayFormat(QStringLiteral("#0.000"));
    }
    cdsRequisicoes_Pendentes.fieldByName(QStringLiteral("Prazo_Requisicao_Item"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // Binding only names the connection and the provider; the select is set and opened later in
    // Carregar, once the mode is known.
    cdsRequisicoes_Pendentes.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Requisicao_Item"));
    dsRequisicoes_Pendentes.setDataSet(&cdsRequisicoes_Pendentes);
    vx::FormBuilder form(this);
    dbgRequisicoes_Pendentes = form.add<vx::DBGrid>(QStringLiteral("dbgRequisicoes_Pendentes"), new vx::DBGrid(&dsRequisicoes_Pendentes),
                                                    QStringLiteral("Requisições pendentes"));
    dbgRequisicoes_Pendentes->setReadOnly(true);
    dbgRequisicoes_Pendentes->setMinimumSize(900, 320);
    dbgRequisicoes_Pendentes->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };
    dbgRequisicoes_Pendentes->onDoubleClick = [this] { dbgRequisicoes_PendentesDblClick(); };
    auto botoes = form.row();
    botoes.stretch();
    btnRelatorio = botoes.button(QStringLiteral("btnRelatorio"), QStringLiteral("Relatório"), [this] { btnRelatorioClick(); });
    // Hidden until Carregar has found rows to print.
    btnRelatorio->setVisible(false);
}

// Builds the text without running it. The company goes in through sqlNumber, and any value of
// Somente_Produtos other than 1 or 0 leaves both kinds of item in.
QString TfrmPosicao_Requisicoes_Pendentes::Sentenca_Pendentes(int Empresa, int Somente_Produtos)
{
    // The expression is inserted twice, as the Quantidade_Pendente column and in the "0 <"
    // condition, because SQL does not let Where refer to a column alias of the same select. Using
    // one string keeps the quantity shown and the quantity tested equal.
    const QString pendente = TfrmRequisicao_Pendente::Quantidade_Pendente();
    // The Left Joins keep items that have no product, cost centre or requester on file. For an
    // item without a product, IsNull falls back to the description typed in the requisition.
    QString s = QStringLiteral("Select A.ID_Requisicao, A.ID_Requisicao_Item, A.Prazo_Requisicao_Item, A.Quantidade_Necessaria,"
                               " A.Observacao_Aplicacao_Item, A.ID_Produto, IsNull(B.Descricao_Produto, A.Descricao_Requisicao_Item) as Descricao_Item,"
                               " B.Codigo_Unidade, G.Descr_Centro_Custo_Grupo + ' - ' + D.Descricao_CC as Descricao_CC_Formatado,"
                               " E.Descricao_Entidade, ")
                + pendente
                + QStringLiteral(" as Quantidade_Pendente"
                                 "  From CO_Requisicao_Item A"
                                 "  Inner Join CO_Requisicao F On F.ID_Requisicao = A.ID_Requisicao"
                                 "  Left Join CE_Produto B On B.ID_Produto = A.ID_Produto"
                                 "  Left Join PG_Centro_Custo D On D.ID_Centro_Custo = A.ID_Centro_Custo"
                                 "  Left Join PG_Centro_Custo_Grupo G On G.ID_Centro_Custo_Grupo = D.ID_Centro_Custo_Grupo"
                                 "  Left Join CA_Entidade E On E.ID_Entidade = F.ID_Resp_Requisicao"
                                 "  Where A.ID_Empresa = ")
                + vx::sqlNumber(Empresa) + QStringLiteral("    and A.ID_Status_Requisicao_Item = 1    and F.ID_Status_Requisicao = 3    and 0 < ")
                + pendente;
    if (Somente_Produtos == 1)
        s += QStringLiteral("    and A.ID_Produto Is Not Null");
    else if (Somente_Produtos == 0)
        s += QStringLiteral("    and A.ID_Produto Is Null");
    // The order is added last because the product condition still belongs to the Where clause.
    return s + QStringLiteral(" Order By A.Prazo_Requisicao_Item ");
}

void TfrmPosicao_Requisicoes_Pendentes::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once, for example after being hidden. Only the first show
    // takes the properties and loads, so later ones leave the list and its current row alone.
    if (Mostrado_)
        return;
    Mostrado_ = true;
    // Values set as properties by an opener that knows just a QWidget are moved into the members
    // here; in the constructor they would not be there yet.
    vx::takeProperty(this, "Incluir_Item_em_Cotacao", Incluir_Item_em_Cotacao);
    vx::takeProperty(this, "ID_Cotacao", ID_Cotacao);
    Carregar();
}

// Chooses the kind of item to list, then reopens the dataset. It serves the first show and the
// refresh after an inclusion.
void TfrmPosicao_Requisicoes_Pendentes::Carregar()
{
    // -1 lists both kinds and remains in force in listing mode or when the quotation has no active
    // item. With two active items, the check on the quotation gives 1 if they are products and 0
    // if not. An empty or non-numeric count is read as 0, so it restricts nothing.
    int somente = -1;
    // A quotation with active items takes only items of their kind.
    if (Incluir_Item_em_Cotacao
        && vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select Count(*)  From CO_Cotacao_Item  Where ID_Cotacao = ")
                                                     + vx::sqlNumber(ID_Cotacao) + QStringLiteral("  and ID_Status_Cotacao_Item = 1"))
                               .trimmed(),
                           0)
               != 0)
        somente = Verificar_Cotacao_Possui_Itens_Produto(ID_Cotacao) ? 1 : 0;
    // The dataset is closed first so that the new select replaces the old rows.
    cdsRequisicoes_Pendentes.close();
    cdsRequisicoes_Pendentes.setCommandText(Sentenca_Pendentes(frmMain->Empresa_Atual, somente));
    cdsRequisicoes_Pendentes.open();
    // The button depends on the rows just read, so this has to follow the opening.
    btnRelatorio->setVisible(!Incluir_Item_em_Cotacao && !cdsRequisicoes_Pendentes.isEmpty());
}

void TfrmPosicao_Requisicoes_Pendentes::dbgRequisicoes_PendentesDblClick()
{
    // Outside inclusion mode a double-click does nothing, and with no open row there would be
    // nothing to send.
    if (!Incluir_Item_em_Cotacao || !cdsRequisicoes_Pendentes.active() || cdsRequisicoes_Pendentes.isEmpty())
        return;
    const auto campo = [this](const char *nome) { return cdsRequisicoes_Pendentes.fieldByName(QString::fromLatin1(nome)); };
    QString xml = QStringLiteral("<inserir_co_cotacao_item>") + Elemento_Comando("id_cotacao", ID_Cotacao)
                  + Elemento_Comando("id_empresa", frmMain->Empresa_Atual);
    // An item is sent either by product number or by description, never both. When the product is
    // null, Descricao_Item holds the requisition's own text, because the join to the product found
    // nothing.
    if (!campo("ID_Produto")->isNull())
        xml += Elemento_Comando("id_produto", campo("ID_Produto")->asInteger());
    else
        xml += Elemento_Comando("descricao_item", campo("Descricao_Item")->asString().trimmed());
    // The quantity in the protocol's one form (decimal comma, no thousands).
    xml += QStringLiteral("<quantidade_cotacao_item>") + vx::xmlNumber(campo("Quantidade_Pendente")->asDecimal())
           + QStringLiteral("</quantidade_cotacao_item>") + Elemento_Comando("id_requisicao", campo("ID_Requisicao")->asInteger())
           + Elemento_Comando("id_requisicao_item", campo("ID_Requisicao_Item")->asInteger())
           + QStringLiteral("</inserir_co_cotacao_item>");
    // A refused inclusion is said, not left for the user to notice in the list.
    if (const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCO, xml); !r.Aceito())
        vx::information(r.Recusa);
    // Reloads after a refusal as well as after a success. The first item put into an empty
    // quotation also changes the filter: the count goes from 0 to 1, and from then on only rows of
    // that kind are listed.
    Carregar();
}

void TfrmPosicao_Requisicoes_Pendentes::btnRelatorioClick()
{
    // The report works on the window's own dataset through a pointer, not on a copy, so it prints
    // the rows as loaded and sorted here.
    TRelatorio relatorio(this);
    relatorio.Formulario_pai = this;
    relatorio.Dataset = &cdsRequisicoes_Pendentes;
    relatorio.Titulo = windowTitle();
    relatorio.Exibir();
}

void registerWindows_UfrmPosicao_Requisicoes_Pendentes()
{
    vx::registerWindow<TfrmPosicao_Requisicoes_Pendentes>(QStringLiteral("TfrmPosicao_Requisicoes_Pendentes"));
}
