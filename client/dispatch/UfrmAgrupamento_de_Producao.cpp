/*
 * Lists the sales order deliveries of the current company that still have a balance to be
 * programmed, and runs actions on the selected one. Showing the window opens the search dialog;
 * its conditions are kept in Clausulas_, and Carregar_Lista joins them to the base Select and the
 * ordering before filling the grid's dataset. The buttons and menu entries read the dataset's
 * current row, then open another window or send a command to the server, and many of them end by
 * bringing the search up again. One SQL expression for the balance serves the list, its filter and
 * the check made before a balance is eliminated.
 */
#include "client/dispatch/UfrmAgrupamento_de_Producao.h"

#include "client/dispatch/UfrmProcura_Agrupamento_de_Producao.h"
#include "client/dispatch/UrptAgrupamento_Producao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>

namespace agrupamento_producao {

// Behaviour 55 changes a delivery's situation.
const QString kQuantidade = QStringLiteral("0.000");
// Used to compare two balances as text, not to show them: both sides come out with three decimals,
// so 12.5 and 12.500 count as equal.
const QString kSaldo_Tela = QStringLiteral("#,###,##0.000");

// The sum of a column over the rows of a delivery's table that meet the conditions, 0 when none.
QString Soma(const QString &Coluna, const QString &Tabelas, const QString &Condicoes)
{
    // Works only inside a query that calls the delivery C, with the summed table called X in
    // Tabelas. Condicoes is glued on as it is and must begin with " and". A sum over no rows is
    // Null, and one Null would turn the whole balance into Null and drop the delivery from the
    // list, hence the IsNull.
    return QStringLiteral("IsNull((Select Sum(%1) From %2 Where X.ID_Pedido_Venda = C.ID_Pedido_Venda"
                          " and X.ID_Pedido_Venda_Item = C.ID_Pedido_Venda_Item and X.Data_Entrega_Item_PV = C.Data_Entrega_Item_PV%3), 0)")
        .arg(Coluna, Tabelas, Condicoes);
}

// Live production destinations: neither cancelled nor of a process in status 3 or 4.
const QString kDestinos = QStringLiteral("PR_Ordem_Producao_Proc_Item_Destino X, PR_Ordem_Producao_Processo XP");
// Goes with kDestinos: the first conditions tie XP to X, and without them each destination would
// be counted once per process. A process without a status is read as 0 and so counts as live; a
// bare Null would fail the Not In and be lost.
const QString kDestinos_Vivos = QStringLiteral(" and X.ID_Resp_Cancelamento Is Null and XP.ID_Ordem_Producao = X.ID_Ordem_Producao"
                                               " and XP.ID_Ordem_Producao_Proc = X.ID_Ordem_Producao_Processo"
                                               " and IsNull(XP.ID_Status_Processo, 0) Not In (3, 4)");
// Active items of separation orders; the statuses of the order each formula counts.
const QString kSeparacoes = QStringLiteral("PR_Ordem_Separacao_Item X, PR_Ordem_Separacao XO");
// Status is the tail of a comparison, such as "Not In (3, 4)" or "In (1, 2)". An order without a
// status is read as 0, so the first form counts it and the second does not.
QString Separacoes_em(const QString &Status)
{
    return QStringLiteral(" and X.ID_Status_OS_Item = 1 and XO.ID_Ordem_Separacao = X.ID_Ordem_Separacao"
                          " and IsNull(XO.ID_Status_Ordem_Separacao, 0) ")
           + Status;
}

} // namespace agrupamento_producao

// Builds what is left to programme of a delivery: ordered, less delivered, live production, open
// separations, confirmed active reservations and what was already eliminated. With 100 ordered, 20
// delivered, 30 in production, 10 in separation, 5 reserved and 5 eliminated, 30.000 remain. The
// text carries no column alias, so it fits both a Select list and a comparison; the query around
// it must call the delivery C.
QString Saldo_Programacao_Agrupamento()
{
    using namespace agrupamento_producao;
    return QStringLiteral("Cast(IsNull(C.Quantidade_Pedida_Item_PV, 0) - IsNull(C.Quantidade_Atendida_Item_PV, 0) - ")
           + Soma(QStringLiteral("X.Qtde_OP_Proc_Item_Destino"), kDestinos, kDestinos_Vivos) + QStringLiteral(" - ")
           + Soma(QStringLiteral("X.Quantidade_Solicitada"), kSeparacoes, Separacoes_em(QStringLiteral("Not In (3, 4)")))
           + QStringLiteral(" - ")
           + Soma(QStringLiteral("X.Quantidade_Reservada_PV"), QStringLiteral("VD_Pedido_Item_Entrega_Reserva X"),
                  QStringLiteral(" and X.Reserva_Ativa = 'S' and X.Reserva_Confirm = 'S'"))
           + QStringLiteral(" - IsNull(C.Qtde_Eliminada_da_Programacao, 0) as Decimal(18,3))");
}

// Ends inside the Where, so the search's conditions can be added after it, followed by the
// ordering. It needs no other text to be valid, which lets an empty set of conditions work too.
QString Sentenca_Agrupamento_de_Producao(int Empresa)
{
    using namespace agrupamento_producao;
    // Counts the active reservations not yet confirmed, less what separation orders in status 1 or
    // 2 ask for. The confirmed ones are left out because the balance has already taken them off.
    // With 50 reserved and 20 in such orders the column shows 30.000.
    const QString reservada =
        QStringLiteral("Cast(") + Soma(QStringLiteral("X.Quantidade_Reservada_PV"), QStringLiteral("VD_Pedido_Item_Entrega_Reserva X"),
                                       QStringLiteral(" and X.Reserva_Ativa = 'S' and IsNull(X.Reserva_Confirm, 'N') <> 'S'"))
        + QStringLiteral(" - ") + Soma(QStringLiteral("X.Quantidade_Solicitada"), kSeparacoes, Separacoes_em(QStringLiteral("In (1, 2)")))
        + QStringLiteral(" as Decimal(18,3))");
    // Follows the same pattern as the balance, but in pieces and starting from the item's own
    // figure. With 40 pieces, 10 in production, 5 separated and 5 in dispatch, 20 remain. The
    // dispatch part also refers to A, so this text needs the sales order in the query around it.
    const QString pecas = QStringLiteral("IsNull(B.Qtde_Pecas_Item_PV, 0) - ")
                          + Soma(QStringLiteral("X.Qtde_Pecas_OP_ProcItem_Destino"), kDestinos, kDestinos_Vivos) + QStringLiteral(" - ")
                          + Soma(QStringLiteral("X.Qtde_Pecas_Separada"), kSeparacoes, Separacoes_em(QStringLiteral("Not In (3, 4)")))
                          + QStringLiteral(" - ")
                          + Soma(QStringLiteral("X.Qtde_Pecas_Liberada"), QStringLiteral("PR_Expedicao X"),
                                 QStringLiteral(" and X.ID_Empresa = A.ID_Empresa and X.ID_Status_Expedicao In (1, 4, 2)"));
    // The star added to the customer's name is the one the label under the grid explains.
    // Entrega_Confirmada is turned into words here, and mnInserir_Ordem_SeparacaoClick compares
    // with the word "Não", so both places must change together. The product group comes from a
    // subselect, which keeps a delivery listed when its group is not found. The balance is written
    // out again in the Where because a column's alias cannot be used there. The final arg call
    // fills the last literal alone.
    return QStringLiteral("Select T.Nome_Fantasia + Case When T.Cliente_de_Programacao = 'S' Then ' *' Else '' End as Nome_Fantasia,"
                          " A.ID_Terceiro, B.Descricao_Material_PV, A.ID_Pedido_Venda, B.Codigo_Material_no_Cliente,"
                          " B.ID_Pedido_Venda_Item, B.ID_Produto, ")
           + Saldo_Programacao_Agrupamento()
           + QStringLiteral(" as Quantidade_Pendente, C.Data_Entrega_Item_PV, C.Data_Para_Entrega as Data_para_Entrega, ") + reservada
           + QStringLiteral(" as Quantidade_Reservada_PV, ") + pecas
           + QStringLiteral(" as Qtde_Pecas_Item_PV, C.Situacao_PV_Item_Entrega,"
                            " Case When C.Entrega_Confirmada = 'S' Then 'Sim' When C.Entrega_Confirmada = 'N' Then 'Não' Else '' End"
                            " as Entrega_Confirmada, A.Data_Aprovacao_Diretoria,"
                            " (Select G.Descricao_Grupo_Produto From CE_Grupo_Produto G Where G.ID_Grupo_Produto = TP.ID_Grupo_Produto)"
                            " as Descricao_Grupo_Produto"
                            " From VD_Pedido_Item_Entrega C, VD_Pedido A, VD_Pedido_Item B, PG_Terceiro T, CE_Produto P, CE_Tipo_Produto TP"
                            " Where A.ID_Pedido_Venda = C.ID_Pedido_Venda and B.ID_Pedido_Venda = C.ID_Pedido_Venda"
                            " and B.ID_Pedido_Venda_Item = C.ID_Pedido_Venda_Item and T.ID_Terceiro = A.ID_Terceiro"
                            " and P.ID_Produto = B.ID_Produto and TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
                            " and B.ID_Status_Pedido_Item = 1 and A.ID_Status_Pedido_Venda = 9 and C.ID_Status_PV_Item_Entrega = 1"
                            " and IsNull(T.Bloqueado_Producao, 'N') <> 'S' and A.ID_Empresa = %1 and 0 < %2")
               .arg(vx::sqlNumber(Empresa), Saldo_Programacao_Agrupamento());
}

// Turns triples of field name, title and display format into grid columns, in the order given, all
// read-only. Titles are read as UTF-8 because they carry accents; the field names and formats are
// plain ASCII.
std::vector<vx::DBGridColumn> Colunas_Agrupamento(std::initializer_list<std::array<const char *, 3>> Colunas)
{
    std::vector<vx::DBGridColumn> grade;
    for (const auto &c : Colunas) {
        vx::DBGridColumn coluna;
        coluna.fieldName = QString::fromLatin1(c[0]);
        coluna.title = QString::fromUtf8(c[1]);
        coluna.displayFormat = QString::fromLatin1(c[2]);
        coluna.readOnly = true;
        grade.push_back(coluna);
    }
    return grade;
}

// Starts with a blank because it is appended straight after the search's conditions. Rows of the
// same material stay together, earliest delivery first, then by customer.
QString Ordem_Agrupamento_de_Producao()
{
    return QStringLiteral(" Order By B.Descricao_Material_PV, C.Data_Entrega_Item_PV, T.Nome_Fantasia");
}

// Sets up the dataset, toolbar, grid and context menu without loading anything; the first search
// waits for showEvent.
TfrmAgrupamento_de_Producao::TfrmAgrupamento_de_Producao(QWidget *owner) : QDialog(owner)
{
    using namespace agrupamento_producao;
    setObjectName(QStringLiteral("frmAgrupamento_de_Producao"));
    setWindowTitle(QStringLiteral("Agrupamento de Produção"));
    resize(1260, 640);
    cdsAgrupamento_de_Producao.bind(frmMain->Conexao(), QStringLiteral("SPR"), QStringLiteral("dspAgrupamento_de_Producao"));
    dsAgrupamento_de_Producao.setDataSet(&cdsAgrupamento_de_Producao);
    // Together with the read-only grid this keeps the list for viewing: changes go to the server
    // as commands, never through this dataset.
    dsAgrupamento_de_Producao.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto barra = form.toolBar(QStringLiteral("ToolBar1"));
    // The new search is the same step that runs when the window first appears.
    btnFiltrar = barra.button(QStringLiteral("btnFiltrar"), QStringLiteral("nova_procura"), QStringLiteral("Nova Procura"),
                              [this] { FormActivate(); });
    btnImprimir = barra.button(QStringLiteral("btnImprimir"), QStringLiteral("imprimir"), QStringLiteral("Imprimir"),
                               [this] { btnImprimirClick(); });
    btnReservas = barra.button(QStringLiteral("btnReservas"), QStringLiteral("reservas"), QStringLiteral("Listar Reservas PV/Item"),
                               [this] { btnReservasClick(); });
    btnVisualizar_PV = barra.button(QStringLiteral("btnVisualizar_PV"), QStringLiteral("pedido_venda"), QStringLiteral("Pedido de Venda"),
                                    [this] { btnVisualizar_PVClick(); });
    btnSaldos_em_Estoque = barra.button(QStringLiteral("btnSaldos_em_Estoque"), QStringLiteral("saldos"),
                                        QStringLiteral("Consulta de Saldos em Estoque"), [this] { btnSaldos_em_EstoqueClick(); });
    btnAtualizar = barra.button(QStringLiteral("btnAtualizar"), QStringLiteral("atualizar"), QStringLiteral("Atualizar Agrupamento de Produção"),
                                [this] { btnAtualizarClick(); });

    grdAgrupamento = form.add(QStringLiteral("grdAgrupamento"), new vx::DBGrid(&dsAgrupamento_de_Producao), QStringLiteral("Agrupamento de Produção"));
    grdAgrupamento->setReadOnly(true);
    grdAgrupamento->setConfirmDelete(false);
    grdAgrupamento->setSelectionBehavior(QAbstractItemView::SelectRows);
    std::vector<vx::DBGridColumn> colunas = Colunas_Agrupamento({
        {"Nome_Fantasia", "Cliente", ""},
        {"Descricao_Material_PV", "Material Vendido", ""},
        {"Quantidade_Pendente", "Qtde.Pend.", "0.000"},
        {"Qtde_Pecas_Item_PV", "Peças", ""},
        {"Quantidade_Reservada_PV", "Qtde.Reserv.", "0.000"},
        {"ID_Pedido_Venda", "P.V.", "000000"},
        {"ID_Pedido_Venda_Item", "Item", "00"},
        {"Data_para_Entrega", "Entrega", ""},
        {"Data_Aprovacao_Diretoria", "Aprovação", ""},
        {"Situacao_PV_Item_Entrega", "Situação", ""},
        {"Entrega_Confirmada", "Entr. Confirm.", ""},
    });
    // This centres Entrega_Confirmada because it is the last in the list. A column added after it
    // would take the centring over, and the line has to run before the list is moved into the
    // grid.
    colunas.back().alignment = Qt::AlignCenter;
    grdAgrupamento->setColumns(std::move(colunas));
    // Makes one context menu entry: the action belongs to the window, runs its handler through
    // vx::guarded as the first activation does, and is attached to the grid.
    const auto acao = [this](const char *nome, const char *titulo, std::function<void()> f) {
        auto *a = new QAction(QString::fromUtf8(titulo), this);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, [f = std::move(f)] { vx::guarded(f); });
        grdAgrupamento->addAction(a);
        return a;
    };
    mnInserir_Ordem_Separacao = acao("mnInserir_Ordem_Separacao", "Inserir Ordem de Separação", [this] { mnInserir_Ordem_SeparacaoClick(); });
    mnEliminar_Saldo = acao("mnEliminar_Saldo", "Eliminar Saldo da Programação", [this] { mnEliminar_SaldoClick(); });
    mnModificar_Situacao = acao("mnModificar_Situacao", "Modificar Situação", [this] { mnModificar_SituacaoClick(); });
    // With this policy Qt builds the context menu from the grid's own actions, in the order they
    // were added above.
    grdAgrupamento->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto rodape = form.row();
    rodape.add(QStringLiteral("lblCliente_Programacao"), new QLabel(QStringLiteral("* Cliente de Programação")));
    rodape.stretch();
}

// Defaulted here, where the included header makes the search dialog's type complete, as the
// unique_ptr holding it needs for its deletion.
TfrmAgrupamento_de_Producao::~TfrmAgrupamento_de_Producao() = default;

// Starts the first search once per window. Spontaneous events come from the window system, for
// example when a minimised window is restored, and must not bring the search up again.
void TfrmAgrupamento_de_Producao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous() || Mostrada_)
        return;
    // Set before the search opens, because the dialog runs its own event loop and a further show
    // event arriving meanwhile would otherwise start a second search.
    Mostrada_ = true;
    vx::guarded([this] { FormActivate(); });
}

// Called after an action that led the user elsewhere, so that coming back to this window starts
// with the search again.
void TfrmAgrupamento_de_Producao::Reativar()
{
    FormActivate();
}

// Opens the search and loads the list from it. When the dialog is closed without filtering,
// Clausulas_ and the loaded rows stay as they were, so the user returns to the previous list.
void TfrmAgrupamento_de_Producao::FormActivate()
{
    // The previous dialog goes before the new one is made: only the last search is kept.
    formProcura_Agrupamento.reset();
    formProcura_Agrupamento = std::make_unique<TfrmProcura_Agrupamento_de_Producao>(this);
    Entrega_Inicial = QDateTime();
    Entrega_Final = QDateTime();
    // Returns only once the dialog is closed. The dialog object lives on as a member, which is why
    // its fields can still be read below.
    vx::showModal(*formProcura_Agrupamento);
    if (!formProcura_Agrupamento->Filtro_Pressionado)
        return;
    // Kept apart from the dialog so that later reloads repeat the same search without asking; it
    // must be set before Carregar_Lista reads it.
    Clausulas_ = formProcura_Agrupamento->Clausulas();
    Entrega_Inicial = formProcura_Agrupamento->edtInicial_Entrega->dateTime();
    Entrega_Final = formProcura_Agrupamento->edtFinal_Entrega->dateTime();
    Carregar_Lista(1);
}

// Runs the last search again and places the cursor on row Linha, counted from 1. Values of 1 or
// less end on the first row, so callers may pass a row number less one without checking it.
void TfrmAgrupamento_de_Producao::Carregar_Lista(int Linha)
{
    const QString sql = Sentenca_Agrupamento_de_Producao(frmMain->Empresa_Atual) + Clausulas_ + Ordem_Agrupamento_de_Producao();
    cdsAgrupamento_de_Producao.close();
    Abrir_Tabela(cdsAgrupamento_de_Producao, QStringLiteral("SPR"), QStringLiteral("dspAgrupamento_de_Producao"), sql);
    // The formats are set after each opening, since the dataset has just been closed and filled
    // again.
    for (const char *campo : {"Quantidade_Pendente", "Quantidade_Reservada_PV"})
        cdsAgrupamento_de_Producao.fieldByName(QString::fromLatin1(campo))->setDisplayFormat(agrupamento_producao::kQuantidade);
    cdsAgrupamento_de_Producao.first();
    // The cursor is on the first row here, so row 5 is four steps further on.
    if (Linha > 1)
        cdsAgrupamento_de_Producao.moveBy(Linha - 1);
}

// Asks whether the dataset is open before asking whether it is empty, so it can be called before
// the first search.
bool TfrmAgrupamento_de_Producao::Tem_Linha() const
{
    return cdsAgrupamento_de_Producao.active() && !cdsAgrupamento_de_Producao.isEmpty();
}

// Gives 0 when there is no row. The handlers rely on this: a test for less than 1 covers both a
// list never loaded and one that came back empty.
int TfrmAgrupamento_de_Producao::Inteiro(const char *Campo) const
{
    if (!Tem_Linha())
        return 0;
    return int(cdsAgrupamento_de_Producao.fieldByName(QString::fromLatin1(Campo))->asInteger());
}

// Repeats the last search and goes back to the first row. Before any search there are neither
// conditions nor an open list, and the button does nothing.
void TfrmAgrupamento_de_Producao::btnAtualizarClick()
{
    if (!Clausulas_.isNull() || cdsAgrupamento_de_Producao.active())
        Carregar_Lista(1);
}

void TfrmAgrupamento_de_Producao::btnImprimirClick()
{
    if (!Tem_Linha()) {
        vx::information(QStringLiteral("Não há registros que possibilitem visualização do relatório!"));
        return;
    }
    {
        // The report is given the window's own dataset. The inner block ends its life before
        // Reativar, which may close and refill that dataset.
        TrptAgrupamento_Producao relatorio(cdsAgrupamento_de_Producao, Entrega_Inicial, Entrega_Final, this);
        relatorio.Visualizar();
    }
    Reativar();
}

void TfrmAgrupamento_de_Producao::btnReservasClick()
{
    if (!Tem_Linha()) {
        vx::information(QStringLiteral("Não há registros que possibilitem listar reservas!"));
        return;
    }
    const QDateTime entrega = cdsAgrupamento_de_Producao.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime();
    // The target window is named by text and gets its input as properties, so this code does not
    // depend on its class. The delivery is identified by order, item and date together, and the
    // window is asked to open read-only.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item_Reserva_Grid"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Pedido_Venda_Reserva_Grid", Inteiro("ID_Pedido_Venda"));
        janela.setProperty("ID_Pedido_Venda_Item_Reserva_Grid", Inteiro("ID_Pedido_Venda_Item"));
        janela.setProperty("Data_Entrega_Item_PV", entrega);
        janela.setProperty("ReadOnly", true);
    });
    Reativar();
}

void TfrmAgrupamento_de_Producao::btnVisualizar_PVClick()
{
    // Inteiro gives 0 without a row, so this one test also covers an empty or unopened list.
    if (Inteiro("ID_Pedido_Venda") < 1) {
        vx::information(QStringLiteral("Selecione um item para visualizar o PV/Item!"));
        return;
    }
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Pedido_Venda", Inteiro("ID_Pedido_Venda"));
        janela.setProperty("ID_Pedido_Venda_Item", Inteiro("ID_Pedido_Venda_Item"));
        janela.setProperty("Pagina_Padrao", QStringLiteral("tbsFormulario"));
    });
    Reativar();
}

// Opens the stock balances already narrowed to the selected item's product and measures. Without a
// selected product it returns silently, unlike the neighbouring buttons, which show a message.
void TfrmAgrupamento_de_Producao::btnSaldos_em_EstoqueClick()
{
    const int produto = Inteiro("ID_Produto");
    if (produto <= 0)
        return;
    // The measures are not in the list's query, so they are fetched for this one item. The code
    // below reads the values by position: 0 and 1 are group and type, 2 to 8 the measures, 9 the
    // quality and 10 Material_Decapado. Any change to the order of columns must be made there too.
    const Vetor_Dinamico_Padrao l = Select_Generico_Linha_SPR(
        QStringLiteral("Select TP.ID_Grupo_Produto, P.ID_Tipo_Produto, B.Espessura_PV, B.Largura_PV, B.Comprimento_PV, B.Base_PV,"
                       " B.Aba_PV, B.Abinha_PV, B.Diametro_PV, B.ID_Qualidade_Material_PV, P.Material_Decapado"
                       " From VD_Pedido_Item B, CE_Produto P, CE_Tipo_Produto TP Where B.ID_Pedido_Venda = %1"
                       " and B.ID_Pedido_Venda_Item = %2 and P.ID_Produto = B.ID_Produto and TP.ID_Tipo_Produto = P.ID_Tipo_Produto")
            .arg(vx::sqlNumber(Inteiro("ID_Pedido_Venda")), vx::sqlNumber(Inteiro("ID_Pedido_Venda_Item"))));
    // A blank or unreadable measure becomes the default Decimal instead of stopping the opening of
    // the window.
    const auto numero = [&](int i) { return vx::strToDecimalDef(l.value(i).trimmed(), vx::Decimal()).toDouble(); };
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmSaldos_em_Estoque"), this, [&](QWidget &w) {
        w.setProperty("Retorno_de_Lote", false);
        w.setProperty("Produto_Sugerido", true);
        w.setProperty("ID_Produto_Selecionado", produto);
        // When the item is not found, the product alone is passed on and no other suggestion is
        // set.
        if (l.isEmpty())
            return;
        w.setProperty("ID_Grupo_Produto_Sugerido", l.value(0).trimmed().toInt());
        w.setProperty("ID_Tipo_Produto_Sugerido", l.value(1).trimmed().toInt());
        const char *const medidas[] = {"Espessura_Sugerido", "Largura_Sugerido", "Comprimento_Sugerido", "Base_Sugerido",
                                       "Aba_Sugerido",       "Abinha_Sugerido",  "Diametro_Sugerido"};
        // The names follow the order of the Select: i = 0 takes value 2, Espessura_PV, and i = 6
        // takes value 8, Diametro_PV.
        for (int i = 0; i < 7; ++i)
            w.setProperty(medidas[i], numero(2 + i));
        w.setProperty("ID_Qualidade_Material_Sugerido", l.value(9).trimmed().toInt());
        w.setProperty("Decapado_Sugerido", l.value(10).trimmed());
    });
    Reativar();
}

// Asks the server for a separation order for the selected sales order and, if it returns a number,
// opens that order.
void TfrmAgrupamento_de_Producao::mnInserir_Ordem_SeparacaoClick()
{
    vx::ClientDataSet &ds = cdsAgrupamento_de_Producao;
    if (Inteiro("ID_Pedido_Venda") < 1) {
        vx::information(QStringLiteral("Selecione um item para inserir uma Ordem de Separação!"));
        return;
    }
    // Compares with the word the list's query produces, not with the stored letter. A delivery
    // whose confirmation is blank passes this test.
    if (ds.fieldByName(QStringLiteral("Entrega_Confirmada"))->asString().trimmed() == QStringLiteral("Não")) {
        vx::information(QStringLiteral("Para incluir uma ordem de separação, este a data de entrega deste PV/Item deve estar confirmada!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma a inclusão em Ordem de Separação?")))
        return;
    // Row, order, item and date are copied now, because the reload further down replaces the row
    // they come from.
    const int linha = ds.recNo();
    const int pedido = Inteiro("ID_Pedido_Venda"), item = Inteiro("ID_Pedido_Venda_Item");
    const QDateTime entrega = ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime();
    // The command carries the whole sales order, the user and the company. Item and date are not
    // part of it; they go to the window that shows the new order.
    const Resposta_Comando r = Executar_Comando(
        Enviar_Comando_SPR, QStringLiteral("<inserir_pr_ordem_separacao>") + Elemento_Comando("id_pedido_venda", pedido)
                                + Elemento_Comando("id_resp_inclusao", frmMain->Entidade_Atual)
                                + Elemento_Comando("id_empresa", frmMain->Empresa_Atual) + QStringLiteral("</inserir_pr_ordem_separacao>"));
    // A refusal (a customer blocked for production) is said rather than silently ignored.
    if (!r.Aceito())
        vx::information(r.Recusa);
    // A reply without this element gives an empty text, in which case no window is opened.
    const QString ordem = r.Xml.documentElement().firstChildElement(QStringLiteral("id_os_retornada")).text().trimmed();
    bool aberta = false;
    if (r.Aceito() && !ordem.isEmpty()) {
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Separacao"), this, [&](QWidget &janela) {
            janela.setProperty("ID_OS_a_Retornar", ordem.toInt());
            janela.setProperty("ID_Pedido_Venda", pedido);
            janela.setProperty("ID_Pedido_Venda_Item", item);
            janela.setProperty("Data_Entrega_Item_PV", entrega);
        });
        aberta = true;
    }
    // The list is reloaded after a refusal as well. The cursor goes one row up: from row 5 to row
    // 4, and from row 1 it stays on the first.
    Carregar_Lista(linha - 1);
    // The search comes up again only if the user was taken to the separation order; otherwise he
    // stays on the reloaded list.
    if (aberta)
        Reativar();
}

// Takes the remaining balance of a delivery out of the programme, after making sure the amount on
// the screen is still the server's.
void TfrmAgrupamento_de_Producao::mnEliminar_SaldoClick()
{
    using namespace agrupamento_producao;
    vx::ClientDataSet &ds = cdsAgrupamento_de_Producao;
    if (Inteiro("ID_Pedido_Venda") < 1) {
        vx::information(QStringLiteral("Selecione um item para eliminar o saldo!"));
        return;
    }
    const QDateTime entrega = ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime();
    const vx::Decimal tela = ds.fieldByName(QStringLiteral("Quantidade_Pendente"))->asDecimal();
    // Computes the balance again with the list's own expression, for this one delivery and under
    // the same status conditions. No row comes back when the delivery has left those statuses or
    // its balance is no longer above zero, and the text is then empty.
    const QString atual = Select_Generico_Valor_SPR(
        QStringLiteral("Select ") + Saldo_Programacao_Agrupamento()
        + QStringLiteral(" From VD_Pedido_Item_Entrega C, VD_Pedido A, VD_Pedido_Item B Where A.ID_Pedido_Venda = C.ID_Pedido_Venda"
                         " and B.ID_Pedido_Venda = C.ID_Pedido_Venda and B.ID_Pedido_Venda_Item = C.ID_Pedido_Venda_Item"
                         " and B.ID_Status_Pedido_Item = 1 and A.ID_Status_Pedido_Venda = 9 and C.ID_Status_PV_Item_Entrega = 1"
                         " and A.ID_Empresa = %1 and C.ID_Pedido_Venda = %2 and C.ID_Pedido_Venda_Item = %3"
                         " and C.Data_Entrega_Item_PV = %4 and 0 < %5")
              .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Inteiro("ID_Pedido_Venda")),
                   vx::sqlNumber(Inteiro("ID_Pedido_Venda_Item")), vx::sqlDate(entrega.date()), Saldo_Programacao_Agrupamento()));
    // An empty answer is tested first, as it would otherwise be read as a default number. A
    // difference in the third decimal is enough to stop: 10.000 on the screen against 9.999 on the
    // server ends here, before the user is asked anything.
    if (atual.trimmed().isEmpty()
        || vx::formatFloat(kSaldo_Tela, vx::strToDecimalDef(atual.trimmed(), vx::Decimal())) != vx::formatFloat(kSaldo_Tela, tela)) {
        vx::information(QStringLiteral("Saldo de Programação da Tela não está atualizado. Verifique!"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma a não entrega do saldo deste pedido?")))
        return;
    const int linha = ds.recNo();
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("eliminar_saldo_da_programacao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(Inteiro("ID_Pedido_Venda")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda_item"), QString::number(Inteiro("ID_Pedido_Venda_Item")));
    Adicionar_Elemento_XML(comando, QStringLiteral("data_entrega_item_pv"), vx::xmlDate(entrega));
    // Sends the amount the user saw and confirmed, which the comparison above found equal to the
    // server's.
    Adicionar_Elemento_XML(comando, QStringLiteral("qtde_eliminada_da_programacao"), vx::xmlNumber(tela));
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SPR, comando);
    // After a refusal the list is left alone, with the cursor still on the same delivery.
    if (!r.Aceito()) {
        vx::information(r.Recusa);
        return;
    }
    // Once the amount is recorded as eliminated the balance formula subtracts it, so the delivery
    // no longer meets the filter; the cursor goes to the row above.
    Carregar_Lista(linha - 1);
}

// Changes the free text that describes a delivery's situation. The permission is checked before
// the row, so a user without it gets the message even on an empty list.
void TfrmAgrupamento_de_Producao::mnModificar_SituacaoClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Situacao_Entrega_PV, false)) {
        vx::information(QStringLiteral("Usuário não tem permissão para alterar a Situação!"));
        return;
    }
    if (!Tem_Linha())
        return;
    vx::ClientDataSet &ds = cdsAgrupamento_de_Producao;
    const QString atual = ds.fieldByName(QStringLiteral("Situacao_PV_Item_Entrega"))->asString();
    // Cancelling the box keeps the situation as it was: its default goes back unchanged.
    const QString texto = vx::inputBox(QStringLiteral("Atualizar!"), QStringLiteral("Modificar Situação de Entrega"), atual).value_or(atual);
    // Kept before the command is sent, since the reload moves the cursor.
    const int linha = ds.recNo();
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("posicionar_entrega_item_pv"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), QString::number(Inteiro("ID_Pedido_Venda")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda_item"), QString::number(Inteiro("ID_Pedido_Venda_Item")));
    // Order and item are not enough: an item may have several deliveries, and the date tells them
    // apart.
    Adicionar_Elemento_XML(comando, QStringLiteral("data_entrega_item_pv"),
                           vx::xmlDate(ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime()));
    Adicionar_Elemento_XML(comando, QStringLiteral("posicao"), texto.trimmed());
    Enviar_Comando_SPR(Texto_Comando_XML(comando));
    // Goes back to the same row, not the one above: the base query does not filter by situation.
    // The reload comes before the search opens, so a user who closes the search without filtering
    // finds the refreshed list on that row.
    Carregar_Lista(linha);
    Reativar();
}

void registerWindows_UfrmAgrupamento_de_Producao()
{
    // Registered under the class's name as text, the same kind of key the handlers above use to
    // open other windows.
    vx::registerWindow<TfrmAgrupamento_de_Producao>(QStringLiteral("TfrmAgrupamento_de_Producao"));
}
