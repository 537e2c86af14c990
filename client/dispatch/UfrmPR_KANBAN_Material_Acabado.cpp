/*
 * Builds and runs the kanban window for finished material: the server does the summing in one
 * large select, and the client adds the three columns that depend on its results. Choosing a
 * customer sets ID_Terceiro and leads to Carregar_Lista, which composes the select, opens the
 * dataset, sorts it and refreshes the totals; changing the family repeats that load for the same
 * customer. Title clicks and the search box work on the rows already loaded and share
 * Coluna_Anterior, the column last clicked. The constructor declares the calculated columns
 * because the dataset must know them before it opens.
 */
#include "client/dispatch/UfrmPR_KANBAN_Material_Acabado.h"

#include "client/dispatch/UrptPR_KANBAN_Material_Acabado.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace kanban_acabado {

// In this mask the comma stands for the thousands separator and the point for the decimal one,
// whatever the locale prints, so a quantity has three decimals, matching the Decimal(18,3) casts
// of the select.
const QString kQuantidade = QStringLiteral("###,##0.000");

// One grid column. Campo must be a field of the select or one of the calculated fields; Titulo is
// read as UTF-8 because of its accents.
struct Coluna {
    const char *Campo;
    const char *Titulo;
    // The shorthand "q" is replaced by kQuantidade when the grid is built, an empty text means no
    // mask, and anything else is used as the mask itself.
    const char *Formato;
};

// Left to right as the planners read them: consumption, kanban, stock, signal, in production.
const Coluna kColunas[] = {
    {"Codigo_Material_Cliente", "Código Material Cliente", ""},
    {"Descricao_Material_FT", "Descrição Material", ""},
    {"Cod_Materia_Prima_Cliente", "Cód. Mat. Prima Cliente", ""},
    {"KanBan_Consumo_Mensal", "Mês", "q"},
    {"KanBan_Consumo_Diario", "Dia", "q"},
    {"KanBan_Qtde_Maxima", "Qt. Máx.", "q"},
    {"KanBan_Qtde_Dias", "Dias", ""},
    {"Qtde_Pronta", "Mat. Prontos", "q"},
    {"Qtde_em_Fechamento_OP", "Em Fechamento", "q"},
    {"KanBan_Dias", "Dias", "###,##0"},
    {"KanBan", "KanBan", ""},
    {"Qtde_em_Processo_OP", "Em Proc.", "q"},
    {"Qtde_Total_Programada", "Programado", "q"},
    {"Materia_Prima_Disponivel", "MP Disp.", "q"},
    {"Materia_Prima_de_Terceiros", "MP Terceiros", "q"},
    {"Qtde_Materia_Prima_Inspecao", "Inspeção", "q"},
};

// The destinations of the sheet's customer orders with the same material code, in the
// sheet's company, neither they nor their cutting plan cancelled, of a live process.
QString Soma_OP(const QString &Condicao_Processo)
{
    // Condicao_Processo is placed between two "and"s, so it must be a bare condition on the
    // aliases D, PI, PP, P or I, without a leading "and" of its own. The subquery is correlated to
    // the outer sheet through alias A, which the caller's From must supply. IsNull around the sum
    // turns "no rows" into 0, so the client arithmetic never meets a null here.
    return QStringLiteral(
               "Cast(IsNull((Select Sum(D.Qtde_OP_Proc_Item_Destino) From PR_Ordem_Producao_Proc_Item_Destino D,"
               " PR_Ordem_Producao_Proc_Item PI, PR_Ordem_Producao_Processo PP, VD_Pedido P, VD_Pedido_Item I"
               " Where D.ID_Empresa = A.ID_Empresa and IsNull(D.ID_Resp_Cancelamento, 0) = 0"
               " and PI.ID_Ordem_Producao = D.ID_Ordem_Producao and PI.ID_Ordem_Producao_Proc = D.ID_Ordem_Producao_Processo"
               " and PI.ID_Ordem_Producao_Proc_Item = D.ID_Ordem_Producao_Proc_Item and IsNull(PI.ID_Resp_Cancelamento, 0) = 0"
               " and PP.ID_Ordem_Producao = D.ID_Ordem_Producao and PP.ID_Ordem_Producao_Proc = D.ID_Ordem_Producao_Processo"
               " and IsNull(PP.ID_Status_Processo, 0) Not In (3, 4) and ")
           + Condicao_Processo
           + QStringLiteral(" and I.ID_Pedido_Venda = D.ID_Pedido_Venda and I.ID_Pedido_Venda_Item = D.ID_Pedido_Venda_Item"
                            " and P.ID_Pedido_Venda = I.ID_Pedido_Venda and P.ID_Terceiro = A.ID_Terceiro"
                            " and RTrim(I.Codigo_Material_no_Cliente) = RTrim(A.Codigo_Material_Cliente)), 0) as Decimal(18,3))");
}

// Released expeditions of the sheet's customer orders with the same material code, reserved
// (active and confirmed) for the same delivery and lot, on no invoice in status 3.
QString Soma_Pronta(const QString &Condicao_Extra)
{
    // Reservations and invoices are tested with Exists rather than joined, so an expedition with
    // several matching rows still adds its Quantidade_Liberada once. An expedition with a null lot
    // column matches no reservation and is left out. Unlike the condition of Soma_OP,
    // Condicao_Extra is appended as it stands: it must be empty or begin with " and ", and it can
    // use alias E.
    return QStringLiteral(
               "Cast(IsNull((Select Sum(E.Quantidade_Liberada) From PR_Expedicao E, VD_Pedido P, VD_Pedido_Item I"
               " Where E.ID_Empresa = A.ID_Empresa and IsNull(E.ID_Status_Expedicao, 0) <> 3"
               " and I.ID_Pedido_Venda = E.ID_Pedido_Venda and I.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item"
               " and I.ID_Status_Pedido_Item = 1 and P.ID_Pedido_Venda = I.ID_Pedido_Venda and P.ID_Status_Pedido_Venda = 9"
               " and P.ID_Terceiro = A.ID_Terceiro and RTrim(I.Codigo_Material_no_Cliente) = RTrim(A.Codigo_Material_Cliente)"
               " and Exists (Select 1 From VD_Pedido_Item_Entrega_Reserva R Where R.ID_Empresa = E.ID_Empresa"
               " and R.ID_Pedido_Venda = E.ID_Pedido_Venda and R.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item"
               " and R.Data_Entrega_Item_PV = E.Data_Entrega_Item_PV and R.Serie_Lote = E.Serie_Lote and R.ID_Lote = E.ID_Lote"
               " and R.Reserva_Ativa = 'S' and R.Reserva_Confirm = 'S')"
               " and Not Exists (Select 1 From FA_Carregamento_Item CI, FA_Nota_Fiscal_Item NI, FA_Nota_Fiscal N"
               " Where CI.ID_Expedicao = E.ID_Expedicao and NI.ID_Carregamento = CI.ID_Carregamento"
               " and NI.ID_Carregamento_Item = CI.ID_Carregamento_Item and N.ID_Serie = NI.ID_Serie"
               " and N.ID_Nota_Fiscal = NI.ID_Nota_Fiscal and N.ID_Status_Faturamento = 3)")
           + Condicao_Extra + QStringLiteral("), 0) as Decimal(18,3))");
}

// Adds a caption and its value label to the row and returns only the value label, the one
// Mostrar_Totais writes to later. The caption's object name is the value's name plus "_Titulo",
// which keeps the two names distinct.
QLabel *Total(vx::FormBuilder &Linha, const char *Nome, const char *Titulo)
{
    Linha.add(QString::fromLatin1(Nome) + QStringLiteral("_Titulo"), new QLabel(QString::fromUtf8(Titulo)));
    auto *valor = Linha.add(QString::fromLatin1(Nome), new QLabel, QString::fromUtf8(Titulo));
    valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reserves room for the widest expected figure, so that the row does not shift when the totals
    // change from one customer to another.
    valor->setMinimumWidth(valor->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,999")));
    return valor;
}

} // namespace kanban_acabado

// With 5 kanban days, 1 day covered gives Vermelho, 3 days give Amarelo and exactly 5 give Verde.
// The returned words are also compared literally by the grid's cell colouring, so a change here
// has to be made there too.
QString Sinal_KanBan(const std::optional<vx::Decimal> &Dias_Cobertos, qint64 KanBan_Qtde_Dias)
{
    if (!Dias_Cobertos)
        return QStringLiteral("Verde");
    // Red is tested before the sheet's own limit, so one day or less is red even when
    // KanBan_Qtde_Dias is 0 or 1; with those limits yellow cannot occur.
    if (*Dias_Cobertos <= vx::Decimal(1))
        return QStringLiteral("Vermelho");
    if (*Dias_Cobertos < vx::Decimal(KanBan_Qtde_Dias))
        return QStringLiteral("Amarelo");
    return QStringLiteral("Verde");
}

// Must run before the dataset opens, and the names must match those that Calcular_Colunas_KanBan
// fills in.
void Declarar_Colunas_KanBan(vx::ClientDataSet &Dados)
{
    Dados.addCalculatedField(QStringLiteral("Qtde_Total_Programada"), vx::FieldType::BCD);
    Dados.addCalculatedField(QStringLiteral("KanBan_Dias"), vx::FieldType::BCD);
    // Ten characters hold the longest signal, "Vermelho", which has eight.
    Dados.addCalculatedField(QStringLiteral("KanBan"), vx::FieldType::String, 10);
}

// Works on the record being calculated and writes only the three calculated fields; the fields it
// reads come from Montar_Sentenca, so renaming an alias there breaks this lookup by name.
void Calcular_Colunas_KanBan(vx::ClientDataSet &Dados)
{
    const auto valor = [&](const char *campo) { return Dados.fieldByName(QString::fromLatin1(campo))->asDecimal(); };
    // Programmed material has two sources, production orders not yet started up the priority scale
    // and separation orders. The total label for this column adds the same two fields.
    Dados.fieldByName(QStringLiteral("Qtde_Total_Programada"))->setAsDecimal(valor("Qtde_Programada_OP") + valor("Qtde_em_Processo_OS"));
    // A daily consumption of 0,000 measures nothing: no days figure rather than a division by zero.
    const vx::Decimal diario = valor("KanBan_Consumo_Diario");
    // Stays empty when there is no consumption to divide by, which lets Sinal_KanBan tell "no
    // figure" from "zero days covered": the first is green, the second red.
    std::optional<vx::Decimal> dias;
    vx::Field *campoDias = Dados.fieldByName(QStringLiteral("KanBan_Dias"));
    if (diario.isZero()) {
        campoDias->clear();
    } else {
        // Ready 120 plus closing 30 over a daily 50 gives 3 days, yellow for a sheet with 5 kanban
        // days. Material in process or programmed is not counted as cover.
        dias = (valor("Qtde_Pronta") + valor("Qtde_em_Fechamento_OP")).divide(diario);
        campoDias->setAsDecimal(*dias);
    }
    // The signal is taken from the unrounded quotient, not from the displayed text: 60 / 50 = 1,2
    // days appears as 1 in the grid and is still yellow, not red.
    Dados.fieldByName(QStringLiteral("KanBan"))
        ->setAsString(Sinal_KanBan(dias, Dados.fieldByName(QStringLiteral("KanBan_Qtde_Dias"))->asInteger()));
}

TfrmPR_KANBAN_Material_Acabado::TfrmPR_KANBAN_Material_Acabado(QWidget *owner) : QDialog(owner)
{
    using namespace kanban_acabado;
    setObjectName(QStringLiteral("frmPR_KANBAN_Material_Acabado"));
    setWindowTitle(QStringLiteral("KAN-BAN Material Acabado"));
    resize(1260, 600);
    cdsVD_Ficha_Tec_Cliente_Produto.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Ficha_Tec_Cliente_Produto"));
    // Declaration and handler come right after the binding, well before Carregar_Lista opens the
    // dataset, so the first rows loaded already have their signal.
    Declarar_Colunas_KanBan(cdsVD_Ficha_Tec_Cliente_Produto);
    cdsVD_Ficha_Tec_Cliente_Produto.onCalcFields = [](vx::ClientDataSet &ds) { Calcular_Colunas_KanBan(ds); };
    dsVD_Ficha_Tec_Cliente_Produto.setDataSet(&cdsVD_Ficha_Tec_Cliente_Produto);
    // Together with the read-only grid this keeps the window a pure consultation: typing in a cell
    // does not put the dataset into edit mode.
    dsVD_Ficha_Tec_Cliente_Produto.setAutoEdit(false);
    // Group 7 is only missing from the choices here. Montar_Sentenca does not exclude it, so its
    // sheets still appear while no family is selected.
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select ID_Grupo_Produto, Descricao_Grupo_Produto From CE_Grupo_Produto Where ID_Grupo_Produto <> 7"
                                " Order By Descricao_Grupo_Produto"));

    vx::FormBuilder form(this);
    auto barra = form.toolBar(QStringLiteral("ToolBar1"));
    btnFiltrar = barra.button(QStringLiteral("btnFiltrar"), QStringLiteral("filtrar"), QStringLiteral("Filtrar"),
                              [this] { Chamar_Tela_de_Procura_do_Terceiro(); });
    btnImprimir = barra.button(QStringLiteral("btnImprimir"), QStringLiteral("imprimir"), QStringLiteral("Imprimir"),
                               [this] { btnImprimirClick(); });

    auto linha = form.row();
    lblTerceiro = linha.add(QStringLiteral("lblTerceiro"), new QLabel(QStringLiteral("Terceiro: ")));
    linha.stretch();
    dblkpGrupo_Produto = linha.field(QStringLiteral("Filtrar por Família"), QStringLiteral("dblkpGrupo_Produto"), new vx::DBLookupComboBox);
    dblkpGrupo_Produto->setListSource(&cdsCE_Grupo_Produto);
    dblkpGrupo_Produto->setLookupField(QStringLiteral("ID_Grupo_Produto"));
    dblkpGrupo_Produto->setLookupDisplay(QStringLiteral("Descricao_Grupo_Produto"));
    // The empty text stands for a null key, which Carregar_Lista takes as "no family condition".
    dblkpGrupo_Produto->setEmptyText(QStringLiteral("Todas"));
    // Chamar_Tela_de_Procura_do_Terceiro detaches this callback while it resets the combo, so it
    // has to remain a plain assignable member.
    dblkpGrupo_Produto->onChange = [this] { vx::guarded([this] { dblkpGrupo_ProdutoChange(); }); };

    auto busca = form.row();
    busca.add(QStringLiteral("lblOrdenado"), new QLabel(QStringLiteral("Ordenado por:")));
    lblCampo_Ordenado = busca.add(QStringLiteral("lblCampo_Ordenado"), new QLabel);
    busca.spacing(20);
    edtBusca = busca.field<QLineEdit>(QStringLiteral("Buscar no campo ordenado:"), QStringLiteral("edtBusca"));
    edtBusca->setMinimumWidth(edtBusca->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 20);
    QObject::connect(edtBusca, &QLineEdit::textChanged, this, [this] { vx::guarded([this] { edtBuscaChange(); }); });
    busca.stretch();

    // The column groups the planners know the grid by.
    auto grupos = form.row();
    grupos.add(QStringLiteral("lblConsumo"), new QLabel(QStringLiteral("Consumo")));
    grupos.add(QStringLiteral("lblKanBan"), new QLabel(QStringLiteral("KanBan")));
    grupos.add(QStringLiteral("lblEstoque"), new QLabel(QStringLiteral("Estoque")));
    grupos.add(QStringLiteral("lblSinalizacao"), new QLabel(QStringLiteral("Sinalização")));
    grupos.add(QStringLiteral("lblProntos_em"), new QLabel(QStringLiteral("Prontos em")));
    grupos.stretch();

    grdKanBan = form.add(QStringLiteral("grdKanBan"), new vx::DBGrid(&dsVD_Ficha_Tec_Cliente_Produto), QStringLiteral("KAN-BAN"));
    grdKanBan->setReadOnly(true);
    grdKanBan->setConfirmDelete(false);
    grdKanBan->setSelectionBehavior(QAbstractItemView::SelectRows);
    std::vector<vx::DBGridColumn> colunas;
    for (const Coluna &c : kColunas) {
        vx::DBGridColumn coluna;
        coluna.fieldName = QString::fromLatin1(c.Campo);
        coluna.title = QString::fromUtf8(c.Titulo);
        // Resolves the "q" shorthand of kColunas; every other text, the empty one included, passes
        // through unchanged.
        coluna.displayFormat = QLatin1String(c.Formato) == QLatin1String("q") ? kQuantidade : QString::fromLatin1(c.Formato);
        coluna.readOnly = true;
        colunas.push_back(coluna);
    }
    grdKanBan->setColumns(std::move(colunas));
    grdKanBan->onTitleClick = [this](vx::Field *f) { grdKanBanTitleClick(f); };
    // Colours only the cell of the signal column. The word is read from the row being painted
    // rather than from the dataset's current record, since painting covers rows other than the
    // selected one; a text that is none of the three signals keeps the default style.
    grdKanBan->onCellStyle = [this](const vx::DBGridCell &cell, vx::DBGridCellStyle &estilo) {
        if (!cell.field || cell.field->fieldName() != QLatin1String("KanBan"))
            return;
        const QString sinal = grdKanBan->textAt(cell.row, QStringLiteral("KanBan"));
        if (sinal == QLatin1String("Vermelho")) {
            estilo.background = QColor(Qt::red);
            estilo.foreground = QColor(Qt::white);
        } else if (sinal == QLatin1String("Amarelo")) {
            estilo.background = QColor(Qt::yellow);
            estilo.foreground = QColor(Qt::black);
        } else if (sinal == QLatin1String("Verde")) {
            estilo.background = QColor(Qt::green);
            estilo.foreground = QColor(Qt::white);
        }
    };

    auto totais = form.row();
    // These labels stay blank until the first load, when Mostrar_Totais fills them.
    lblTotal_Mes = Total(totais, "lblTotal_Mes", "Mês");
    lblTotal_Dia = Total(totais, "lblTotal_Dia", "Dia");
    lblTotal_Maxima = Total(totais, "lblTotal_Maxima", "Qt. Máx.");
    lblTotal_Pronta = Total(totais, "lblTotal_Pronta", "Mat. Prontos");
    lblTotal_Fechamento = Total(totais, "lblTotal_Fechamento", "Em Fechamento");
    lblTotal_Programado = Total(totais, "lblTotal_Programado", "Programado");
    lblTotal_MP_Disponivel = Total(totais, "lblTotal_MP_Disponivel", "MP Disp.");
    totais.stretch();
}

// Returns the select up to the end of its Where, so that Carregar_Lista can append a family
// condition and then the order. The aliases A and TP are used by those additions and must keep
// their names. Only sheets in status 4 with a monthly consumption above 0 are listed.
QString TfrmPR_KANBAN_Material_Acabado::Montar_Sentenca(int Empresa, int Terceiro)
{
    using namespace kanban_acabado;
    // Splits the production quantities without counting any twice: a finished process goes to
    // closing; an unfinished one goes to in process when its priority is above 1 and to programmed
    // when it is exactly 1. An unfinished process with a null or 0 priority goes to neither.
    const QString semData = QStringLiteral("PP.Data_Finalizacao_Processo Is Null");
    // The daily figure is the monthly one over 20 days: 1000 a month is 50 a day, and 10 kanban
    // days make a maximum of 500. The cast to three decimals can bring a tiny consumption down to
    // zero, as 0,008 / 20 = 0,0004 becomes 0,000, the case the client treats as no days figure.
    // The inspection column reuses Soma_Pronta with one more condition, so it is a part of
    // Qtde_Pronta, not an addition to it. The final arg call binds to the last literal alone, the
    // only one with placeholders.
    return QStringLiteral("Select A.ID_Empresa, A.ID_Terceiro, A.Codigo_Material_Cliente, A.Descricao_Material_FT,"
                          " A.Cod_Materia_Prima_Cliente,"
                          " Cast(IsNull(A.KanBan_Consumo_Mensal, 0) as Decimal(18,3)) as KanBan_Consumo_Mensal,"
                          " Cast(IsNull(A.KanBan_Consumo_Mensal, 0) / 20.0 as Decimal(18,3)) as KanBan_Consumo_Diario,"
                          " Cast(IsNull(A.KanBan_Consumo_Mensal, 0) / 20.0 * IsNull(A.KanBan_Qtde_Dias, 0) as Decimal(18,3))"
                          " as KanBan_Qtde_Maxima,"
                          " IsNull(A.KanBan_Qtde_Dias, 0) as KanBan_Qtde_Dias, ")
           + Soma_Pronta(QString()) + QStringLiteral(" as Qtde_Pronta, ")
           + Soma_OP(QStringLiteral("PP.Data_Finalizacao_Processo Is Not Null")) + QStringLiteral(" as Qtde_em_Fechamento_OP, ")
           + Soma_OP(semData + QStringLiteral(" and IsNull(PP.Prioridade_Producao_Processo, 0) > 1"))
           + QStringLiteral(" as Qtde_em_Processo_OP, ")
           + Soma_OP(semData + QStringLiteral(" and PP.Prioridade_Producao_Processo = 1")) + QStringLiteral(" as Qtde_Programada_OP, ")
           + QStringLiteral(
               "Cast(IsNull((Select Sum(S.Quantidade_Solicitada) From PR_Ordem_Separacao_Item S, PR_Ordem_Separacao O,"
               " VD_Pedido P, VD_Pedido_Item I Where S.ID_Empresa = A.ID_Empresa and S.ID_Status_OS_Item = 1"
               " and O.ID_Ordem_Separacao = S.ID_Ordem_Separacao and IsNull(O.ID_Status_Ordem_Separacao, 0) Not In (3, 4)"
               " and I.ID_Pedido_Venda = S.ID_Pedido_Venda and I.ID_Pedido_Venda_Item = S.ID_Pedido_Venda_Item"
               " and I.ID_Status_Pedido_Item = 1 and P.ID_Pedido_Venda = I.ID_Pedido_Venda and P.ID_Status_Pedido_Venda = 9"
               " and P.ID_Terceiro = A.ID_Terceiro and RTrim(I.Codigo_Material_no_Cliente) = RTrim(A.Codigo_Material_Cliente)), 0)"
               " as Decimal(18,3)) as Qtde_em_Processo_OS,"
               " Cast(IsNull((Select Sum(LS.Saldo_Atual_Lote) From CE_Lote_Saldo LS, CE_Lote L, PG_Terceiro F, PG_Terceiro C"
               " Where LS.ID_Empresa = A.ID_Empresa and LS.Saldo_Atual_Lote > 0 and L.ID_Empresa = LS.ID_Empresa"
               " and L.Serie_Lote = LS.Serie_Lote and L.ID_Lote = LS.ID_Lote and L.Numero_Lote_Fornecedor = A.Cod_Materia_Prima_Cliente"
               " and F.ID_Terceiro = L.ID_Fornecedor and C.ID_Terceiro = A.ID_Terceiro"
               " and SubString(F.CNPJ_CPF, 1, 8) = SubString(C.CNPJ_CPF, 1, 8)), 0) as Decimal(18,3)) as Materia_Prima_Disponivel,"
               " Cast(IsNull((Select Sum(LS.Saldo_Atual_Lote) From CE_Lote_Saldo LS, CE_Lote L"
               " Where LS.Saldo_Atual_Lote > 0 and L.ID_Empresa = LS.ID_Empresa and L.Serie_Lote = LS.Serie_Lote"
               " and L.ID_Lote = LS.ID_Lote and L.Numero_Lote_Fornecedor = A.Cod_Materia_Prima_Cliente"
               " and L.Proprietario_Lote = A.ID_Terceiro), 0) as Decimal(18,3)) as Materia_Prima_de_Terceiros, ")
           + Soma_Pronta(QStringLiteral(" and Exists (Select 1 From CQ_Inspecao Q Where Q.ID_Empresa = E.ID_Empresa"
                                        " and Q.Serie_Lote = E.Serie_Lote and Q.ID_Lote = E.ID_Lote and Q.ID_Status_Inspecao = 1)"))
           + QStringLiteral(" as Qtde_Materia_Prima_Inspecao"
                            " From VD_Ficha_Tec_Cliente_Produto A, CE_Produto PR, CE_Tipo_Produto TP"
                            " Where PR.ID_Produto = A.ID_Produto and TP.ID_Tipo_Produto = PR.ID_Tipo_Produto"
                            " and A.ID_Empresa = %1 and A.ID_Terceiro = %2 and A.ID_Status_FT_ClienteProduto = 4"
                            " and A.KanBan_Consumo_Mensal > 0")
                 .arg(vx::sqlNumber(Empresa), vx::sqlNumber(Terceiro));
}

void TfrmPR_KANBAN_Material_Acabado::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; neither these nor a later show may bring up the customer search again.
    if (event->spontaneous() || Mostrada_)
        return;
    // Set before the search opens, so that a further show event arriving while the search window
    // is up does not start a second one.
    Mostrada_ = true;
    vx::guarded([this] { Chamar_Tela_de_Procura_do_Terceiro(); });
}

// Clears the present choice before asking, so every early return below leaves the same state: no
// customer, no family and a closed list. Only an accepted customer gets as far as Carregar_Lista.
void TfrmPR_KANBAN_Material_Acabado::Chamar_Tela_de_Procura_do_Terceiro()
{
    ID_Terceiro = 0;
    {
        // The family goes back to "Todas" for the new customer without triggering a reload. Since
        // onChange is a callable and not a Qt signal, it is taken out by hand as well and put back
        // once the key is cleared.
        const QSignalBlocker quieto(dblkpGrupo_Produto);
        auto aviso = std::exchange(dblkpGrupo_Produto->onChange, nullptr);
        dblkpGrupo_Produto->setKeyValue(vx::Value());
        dblkpGrupo_Produto->onChange = std::move(aviso);
    }
    lblTerceiro->setText(QStringLiteral("Terceiro: "));
    cdsVD_Ficha_Tec_Cliente_Produto.close();
    int escolhido = 0;
    QString razao;
    // The windows exchange values through dynamic properties: the first lambda sets up the search
    // window, the second copies its selection into the locals. If no selection is copied,
    // escolhido keeps its 0 and the method ends.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &w) { w.setProperty("ID_Tipo_Terceiro_Padrao", 1); },
        [&](QWidget &w) {
            escolhido = int(w.property("ID_Terceiro_Selecionado").toLongLong());
            razao = w.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    if (escolhido <= 0)
        return;
    if (!Verificar_Cliente_de_Programacao(escolhido)) {
        vx::information(QStringLiteral("Consulta não permitida! O Cliente selecionado não é um Cliente de Programação!"));
        return;
    }
    // Assigned only after the programme check, because dblkpGrupo_ProdutoChange takes a value
    // above 0 as leave to load.
    ID_Terceiro = escolhido;
    // Falls back on the register when the search window gave no name.
    if (razao.trimmed().isEmpty())
        razao = Select_Generico_Valor_Geral(
            QStringLiteral("Select Razao_Social From PG_Terceiro Where ID_Terceiro = %1").arg(vx::sqlNumber(escolhido)));
    lblTerceiro->setText(QStringLiteral("Terceiro: ") + razao.trimmed());
    Carregar_Lista();
    edtBusca->setFocus();
}

void TfrmPR_KANBAN_Material_Acabado::dblkpGrupo_ProdutoChange()
{
    // Without a customer the chosen family is merely kept in the combo, and the next search clears
    // it.
    if (ID_Terceiro > 0)
        Carregar_Lista();
}

// Expects ID_Terceiro to be set already; both callers make sure of it. It rebuilds the whole
// sentence on each load, so a change of current company takes effect at the next one.
void TfrmPR_KANBAN_Material_Acabado::Carregar_Lista()
{
    Sentenca_SQL_Padrao = Montar_Sentenca(frmMain->Empresa_Atual, ID_Terceiro);
    Order_By_Padrao = QStringLiteral(" Order By A.ID_Empresa, A.ID_Terceiro, A.Codigo_Material_Cliente, A.Cod_Materia_Prima_Cliente");
    QString familia;
    // A null key adds nothing. The condition is kept out of Sentenca_SQL_Padrao, which therefore
    // never carries the family of an earlier load.
    if (const vx::Value grupo = dblkpGrupo_Produto->keyValue(); !grupo.isNull())
        familia = QStringLiteral(" and TP.ID_Grupo_Produto = %1").arg(vx::sqlNumber(grupo.toInt()));
    {
        // The block limits the wait message to the query itself; it is gone before the sorting and
        // the totals.
        Mensagem_Aguarde aguarde;
        cdsVD_Ficha_Tec_Cliente_Produto.close();
        Abrir_Tabela(cdsVD_Ficha_Tec_Cliente_Produto, QStringLiteral("SVD"), QStringLiteral("dspVD_Ficha_Tec_Cliente_Produto"),
                     Sentenca_SQL_Padrao + familia + Order_By_Padrao);
    }
    for (const char *campo : {"KanBan_Consumo_Mensal", "KanBan_Consumo_Diario", "KanBan_Qtde_Maxima", "Qtde_Pronta",
                              "Qtde_em_Fechamento_OP", "Qtde_em_Processo_OP", "Qtde_Programada_OP", "Qtde_em_Processo_OS",
                              "Materia_Prima_Disponivel", "Materia_Prima_de_Terceiros", "Qtde_Materia_Prima_Inspecao",
                              "Qtde_Total_Programada"})
        cdsVD_Ficha_Tec_Cliente_Produto.fieldByName(QString::fromLatin1(campo))->setDisplayFormat(kanban_acabado::kQuantidade);
    cdsVD_Ficha_Tec_Cliente_Produto.fieldByName(QStringLiteral("KanBan_Dias"))->setDisplayFormat(QStringLiteral("###,##0"));
    Coluna_Anterior.clear();
    // Replaces any order left by an earlier title click with ascending client material code, so
    // the list and the caption beside "Ordenado por:" agree after a reload.
    Ordenar(QStringLiteral("Codigo_Material_Cliente"), false);
    // Left empty although the list is sorted, so that the first click on the code column sorts
    // ascending rather than flipping to descending; edtBuscaChange falls back on that same column
    // meanwhile.
    Coluna_Anterior.clear();
    Mostrar_Totais();
}

// Sorts the loaded rows on the client, without another query, and goes to the first one. It does
// not touch Coluna_Anterior; that is left to the callers, which treat it differently.
void TfrmPR_KANBAN_Material_Acabado::Ordenar(const QString &Campo, bool Descendente)
{
    Ordem_Descendente = Descendente;
    cdsVD_Ficha_Tec_Cliente_Produto.setIndexFieldNames(Descendente ? Campo + QStringLiteral(" DESC") : Campo);
    QString titulo = Campo;
    // Shows the grid title in place of the field name; a field without a column in kColunas would
    // show its own name.
    for (const auto &c : kanban_acabado::kColunas)
        if (QLatin1String(c.Campo) == Campo)
            titulo = QString::fromUtf8(c.Titulo);
    lblCampo_Ordenado->setText(titulo);
    cdsVD_Ficha_Tec_Cliente_Produto.first();
}

// Adds up the loaded rows, so the totals follow the family filter. Each label takes its own pass
// over the dataset, seven in all.
void TfrmPR_KANBAN_Material_Acabado::Mostrar_Totais()
{
    vx::ClientDataSet &ds = cdsVD_Ficha_Tec_Cliente_Produto;
    const auto soma = [&](std::initializer_list<const char *> campos) {
        vx::Decimal total;
        if (!ds.active())
            return total;
        // The pass moves the current record, so the position is remembered and restored. An empty
        // dataset has no record to mark, hence the sentinel.
        const vx::Bookmark atual = ds.isEmpty() ? vx::kNoBookmark : ds.bookmark();
        for (ds.first(); !ds.eof(); ds.next())
            for (const char *c : campos)
                total += ds.fieldByName(QString::fromLatin1(c))->asDecimal();
        if (atual != vx::kNoBookmark)
            ds.gotoBookmark(atual);
        return total;
    };
    const auto mostrar = [](QLabel *l, const vx::Decimal &v) { l->setText(vx::formatFloat(kanban_acabado::kQuantidade, v)); };
    mostrar(lblTotal_Mes, soma({"KanBan_Consumo_Mensal"}));
    mostrar(lblTotal_Dia, soma({"KanBan_Consumo_Diario"}));
    mostrar(lblTotal_Maxima, soma({"KanBan_Qtde_Maxima"}));
    mostrar(lblTotal_Pronta, soma({"Qtde_Pronta"}));
    mostrar(lblTotal_Fechamento, soma({"Qtde_em_Fechamento_OP"}));
    // Adds the two stored fields behind Qtde_Total_Programada: 30 in production orders and 20 in
    // separation orders count as 50 here and in the grid column.
    mostrar(lblTotal_Programado, soma({"Qtde_Programada_OP", "Qtde_em_Processo_OS"}));
    mostrar(lblTotal_MP_Disponivel, soma({"Materia_Prima_Disponivel"}));
}

void TfrmPR_KANBAN_Material_Acabado::grdKanBanTitleClick(vx::Field *Campo)
{
    // Calculated columns have no client-side order here, so clicking Programado, KanBan or the
    // days covered changes nothing.
    if (!Campo || Campo->isCalculated() || !cdsVD_Ficha_Tec_Cliente_Produto.active())
        return;
    const QString nome = Campo->fieldName();
    // Only a repeated click on the same column reverses the order: the first click on a title is
    // ascending, the second descending, the third ascending again.
    const bool descendente = nome == Coluna_Anterior && !Ordem_Descendente;
    Ordenar(nome, descendente);
    Coluna_Anterior = nome;
}

void TfrmPR_KANBAN_Material_Acabado::edtBuscaChange()
{
    vx::ClientDataSet &ds = cdsVD_Ficha_Tec_Cliente_Produto;
    const QString texto = edtBusca->text().trimmed();
    if (!ds.active() || ds.isEmpty() || texto.isEmpty())
        return;
    // Searches by prefix in the column the list is sorted by. The empty case is the state after a
    // reload, when the order is by client material code.
    grdKanBan->locatePrefix(Coluna_Anterior.isEmpty() ? QStringLiteral("Codigo_Material_Cliente") : Coluna_Anterior, texto);
}

void TfrmPR_KANBAN_Material_Acabado::btnImprimirClick()
{
    // The active test comes first because the dataset is closed whenever a search was cancelled or
    // the customer refused.
    if (!cdsVD_Ficha_Tec_Cliente_Produto.active() || cdsVD_Ficha_Tec_Cliente_Produto.isEmpty()) {
        vx::information(QStringLiteral("Não Existem Dados Para Serem Impressos!!!"));
        return;
    }
    TrptPR_KANBAN_Material_Acabado relatorio(cdsVD_Ficha_Tec_Cliente_Produto, this);
    relatorio.Visualizar();
}

// Makes the window available by name to code that opens windows through the registry, so it has to
// run before the first such request.
void registerWindows_UfrmPR_KANBAN_Material_Acabado()
{
    vx::registerWindow<TfrmPR_KANBAN_Material_Acabado>(QStringLiteral("TfrmPR_KANBAN_Material_Acabado"));
}
