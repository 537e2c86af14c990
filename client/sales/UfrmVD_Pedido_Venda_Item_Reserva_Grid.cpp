/*
 * Shows the lot reservations of one delivery of a sales order item, opens one for editing or its
 * lot register, and can hand the chosen lot back to the opener. Showing the window reads the
 * opener's inputs, builds the SQL from them, opens the dataset and then fills the header fields.
 * The dataset's current row is the state the handlers share: the buttons, the double click and the
 * closing code all read it. The SQL built on showing is kept and run again after each visit to the
 * reservation window. On closing, the current row and the return request are published as
 * properties of the dialog.
 */
#include "client/sales/UfrmVD_Pedido_Venda_Item_Reserva_Grid.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Acoes_Lote.h"
#include "client/stock/Inventario_Eletronico.h"
#include "client/stock/Saldos_em_Estoque.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace Reserva_Grid {

// Behaviour 38: works on the reservations of sales order deliveries.
constexpr int kReservas_PV = 38;

// Warehouses whose lots may be sent to separation.
const int kAlmoxarifados_Separacao[] = {1, 3, 4, 8, 9, 10};

// These header fields are plain edits with no dataset behind them, so their text changes only when
// FormShow and Carregar_Cliente_e_Material set it.
QLineEdit *cabecalho(vx::FormBuilder &linha, const QString &legenda, const QString &nome)
{
    auto *edit = linha.field<QLineEdit>(legenda, nome);
    edit->setReadOnly(true);
    return edit;
}

// setText leaves the cursor at the end, which would scroll a long text to its tail. Moving the
// cursor to 0 shows the beginning, and the tooltip gives the whole text when the field is too
// narrow.
void mostrarComDica(QLineEdit *edit, const QString &texto)
{
    edit->setText(texto);
    edit->setToolTip(texto);
    edit->setCursorPosition(0);
}

} // namespace Reserva_Grid

TfrmVD_Pedido_Venda_Item_Reserva_Grid::TfrmVD_Pedido_Venda_Item_Reserva_Grid(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmVD_Pedido_Venda_Item_Reserva_Grid"));
    setWindowTitle(QStringLiteral("Cadastro de Reservas de Item de Pedido"));
    resize(980, 460);
    cdsVD_Pedido_Item_Entrega_Reserva.bind(frmMain->Conexao(), QStringLiteral("SVD"),
                                           QStringLiteral("dspVD_Pedido_Item_Entrega_Reserva"));
    dsVD_Pedido_Item_Entrega_Reserva.setDataSet(&cdsVD_Pedido_Item_Entrega_Reserva);
    // With auto edit off and the grid read-only, this window only displays the rows. Changes are
    // made in the reservation window opened by the double click.
    dsVD_Pedido_Item_Entrega_Reserva.setAutoEdit(false);

    using vx::FieldType;
    // These names must match the columns and aliases of Montar_Sentenca_SQL_Reservas. Lote,
    // Reservado and the descriptions come from its select list, the rest from R.*. The hidden
    // fields are not waste: the handlers read the lot, warehouse and third party keys from them
    // through Campo.
    vx::declareFields(cdsVD_Pedido_Item_Entrega_Reserva,
                      {{"ID_Pedido_Venda", "Pedido", FieldType::Integer, 0, vx::Hidden},
                       {"ID_Pedido_Venda_Item", "Item", FieldType::Integer, 0, vx::Hidden},
                       {"Data_Entrega_Item_PV", "Entrega", FieldType::Date, 0, vx::Hidden},
                       {"Descricao_Lote", "Descrição Lote", FieldType::String},
                       {"Lote", "Lote", FieldType::String, 7},
                       {"Nome_Almoxarifado", "Nome Almoxarifado", FieldType::String, 30},
                       {"Nome_Fantasia", "Terceiro", FieldType::String},
                       {"Reservado", "Ativa", FieldType::String, 3},
                       {"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Hidden},
                       {"Serie_Lote", "Série", FieldType::FixedString, 1, vx::Hidden},
                       {"ID_Lote", "Número do Lote", FieldType::Integer, 0, vx::Hidden},
                       {"ID_Almoxarifado", "Almoxarifado", FieldType::Integer, 0, vx::Hidden},
                       {"ID_Terceiro", "ID Terceiro", FieldType::Integer, 0, vx::Hidden},
                       {"Quantidade_Reservada_PV", "Quantidade", FieldType::BCD, 3},
                       {"Reserva_Ativa", "Reserva Ativa", FieldType::FixedString, 1, vx::Hidden},
                       {"Reserva_Confirm", "Reserva Confirmada", FieldType::FixedString, 1, vx::Hidden},
                       {"Data_Conf_Reserva", "Data Conf. Reserva", FieldType::DateTime, 0, vx::Hidden},
                       {"ID_Resp_Conf_Reserva", "Resp. Conf. Reserva", FieldType::Integer, 0, vx::Hidden},
                       {"Codigo_Unidade", "Unid.", FieldType::String, 3}});
    // This lookup works only after the fields are declared. Quantities carry three decimals, so
    // 12.5 is shown as 12.500.
    vx::Field *quantidade = Campo("Quantidade_Reservada_PV");
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("####0.000"));

    vx::FormBuilder form(this);
    auto barra = form.toolBar(QStringLiteral("ToolBar1"));
    btnCadastro_de_Lotes = barra.button(QStringLiteral("btnCadastro_de_Lotes"), QStringLiteral("cadastro_lotes"),
                                        QStringLiteral("Cadastro de Lotes"), [this] { btnCadastro_de_LotesClick(); });

    auto linha1 = form.row();
    edtID_Pedido_Venda = Reserva_Grid::cabecalho(linha1, QStringLiteral("Pedido"), QStringLiteral("edtID_Pedido_Venda"));
    edtID_Pedido_Venda_Item = Reserva_Grid::cabecalho(linha1, QStringLiteral("Item"), QStringLiteral("edtID_Pedido_Venda_Item"));
    edtData_Entrega_Item_PV = Reserva_Grid::cabecalho(linha1, QStringLiteral("Entrega"), QStringLiteral("edtData_Entrega_Item_PV"));
    auto linha2 = form.row();
    edtTerceiro_Reserva = Reserva_Grid::cabecalho(linha2, QStringLiteral("Cliente"), QStringLiteral("edtTerceiro_Reserva"));
    edtMaterial_Cliente = Reserva_Grid::cabecalho(linha2, QStringLiteral("Material"), QStringLiteral("edtMaterial_Cliente"));
    // Minimum widths come from the current font, so they follow a change of font size: here room
    // for seven digits plus 12 pixels of margin.
    for (QLineEdit *e : {edtID_Pedido_Venda, edtID_Pedido_Venda_Item})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    edtData_Entrega_Item_PV->setMinimumWidth(edtData_Entrega_Item_PV->fontMetrics().horizontalAdvance(QStringLiteral("31/12/2024 23:59:59")) + 12);
    // Half the width of 30 capital Ms, that is about 15 of them. Longer names are cut off on
    // screen and read in full from the tooltip.
    edtTerceiro_Reserva->setMinimumWidth(edtTerceiro_Reserva->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('M'))) / 2);
    edtMaterial_Cliente->setMinimumWidth(edtMaterial_Cliente->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))) / 2);

    auto paginas = form.tabs(QStringLiteral("pcReservas"));
    auto pagina = paginas.page(QStringLiteral("tbsReservas"), QStringLiteral("Reservas"));
    dbgrPedido_Item_Reserva = pagina.add(QStringLiteral("dbgrPedido_Item_Reserva"), new vx::DBGrid(&dsVD_Pedido_Item_Entrega_Reserva),
                                         QStringLiteral("Reservas"));
    dbgrPedido_Item_Reserva->setReadOnly(true);
    dbgrPedido_Item_Reserva->setConfirmDelete(false);
    dbgrPedido_Item_Reserva->setSelectionBehavior(QAbstractItemView::SelectRows);
    std::vector<vx::DBGridColumn> colunas;
    // This list sets the visible columns and their order: Lote comes first here although
    // Descricao_Lote is declared before it. A name added here must also be a declared field.
    for (const char *nome : {"Lote", "Descricao_Lote", "Nome_Almoxarifado", "Nome_Fantasia", "Reservado", "Quantidade_Reservada_PV",
                             "Codigo_Unidade"}) {
        vx::DBGridColumn coluna;
        coluna.fieldName = QString::fromLatin1(nome);
        coluna.readOnly = true;
        colunas.push_back(coluna);
    }
    dbgrPedido_Item_Reserva->setColumns(std::move(colunas));
    dbgrPedido_Item_Reserva->onTitleClick = [this](vx::Field *f) { dbgrPedido_Item_ReservaTitleClick(f); };
    dbgrPedido_Item_Reserva->onDoubleClick = [this] { dbgrPedido_Item_ReservaDblClick(); };

    auto rodape = form.row();
    rodape.stretch();
    btnRetornar_Lote = rodape.button(QStringLiteral("btnRetornar_Lote"), QStringLiteral("Retornar Lote"), [this] { btnRetornar_LoteClick(); });
    // The button starts hidden and appears only when the opener asks for it through the
    // Retornar_Lote_Visivel property.
    btnRetornar_Lote->setVisible(false);
}

// Reads from the dataset's current row, so the result changes whenever the cursor moves. Callers
// that want a value first check that the dataset is active and not empty; the constructor uses it
// only to set a field's format.
vx::Field *TfrmVD_Pedido_Venda_Item_Reserva_Grid::Campo(const char *nome) const
{
    return cdsVD_Pedido_Item_Entrega_Reserva.fieldByName(QString::fromLatin1(nome));
}

void TfrmVD_Pedido_Venda_Item_Reserva_Grid::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Skipping them avoids running the query again, losing the selected row and clearing
    // the return request. A show made by the program does run FormShow again.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// The inputs an opener of another area left as properties.
void TfrmVD_Pedido_Venda_Item_Reserva_Grid::Ler_Propriedades()
{
    // The values go straight into the key that the SQL, the header and the reservation window are
    // built from, so this has to run before any of them.
    TkeyPedido_Item_Entrega_Reserva &chave = keyPedido_Item_Entrega_Reserva;
    vx::takeProperty(this, "ID_Pedido_Venda_Reserva_Grid", chave.ID_Pedido_Venda_Reserva_Grid);
    vx::takeProperty(this, "ID_Pedido_Venda_Item_Reserva_Grid", chave.ID_Pedido_Venda_Item_Reserva_Grid);
    vx::takeProperty(this, "Data_Entrega_Item_PV", chave.Data_Entrega_Item_PV);
    vx::takeProperty(this, "ReadOnly", ReadOnly);
    vx::takeProperty(this, "Flag_Destino_Ordem_Separacao", Flag_Destino_Ordem_Separacao);
    // Without this property the button keeps the visibility it already had.
    if (const QVariant v = vx::takeProperty(this, "Retornar_Lote_Visivel"); v.isValid())
        btnRetornar_Lote->setVisible(v.toBool());
}

// ---- Showing ----

void TfrmVD_Pedido_Venda_Item_Reserva_Grid::FormShow()
{
    Ler_Propriedades();
    // Cleared on each show, so a window that is reopened and then merely closed does not report an
    // earlier return request.
    Solicitado_Retorno_De_Lote = false;
    Sentenca_SQL_Padrao = Montar_Sentenca_SQL_Reservas();
    // Atualizar_Reservas reruns this statement, so later refreshes keep the key and the separation
    // filter that were in force when the window was shown.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsVD_Pedido_Item_Entrega_Reserva, Sentenca_SQL_Atual);
    const TkeyPedido_Item_Entrega_Reserva &chave = keyPedido_Item_Entrega_Reserva;
    edtID_Pedido_Venda->setText(QString::number(chave.ID_Pedido_Venda_Reserva_Grid));
    edtID_Pedido_Venda_Item->setText(QString::number(chave.ID_Pedido_Venda_Item_Reserva_Grid));
    const QDateTime entrega = chave.Data_Entrega_Item_PV;
    // Midnight is taken as a date without a time. A delivery at 31/12/2024 00:00:00 shows as
    // 31/12/2024, one at 14:30 as 31/12/2024 14:30:00, and an invalid date leaves the field empty.
    const bool comHora = entrega.isValid() && entrega.time() != QTime(0, 0);
    Reserva_Grid::mostrarComDica(edtData_Entrega_Item_PV,
                                 !entrega.isValid() ? QString()
                                 : comHora         ? entrega.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                                   : entrega.date().toString(QStringLiteral("dd/MM/yyyy")));
    Carregar_Cliente_e_Material();
}

QString TfrmVD_Pedido_Venda_Item_Reserva_Grid::Montar_Sentenca_SQL_Reservas() const
{
    // Warehouse and third party are left joins, so a reservation without a match there still
    // appears with those names blank, while lot and product must exist. The five values are passed
    // in a single arg call, which substitutes them in one pass, so a percent sign inside one value
    // is not taken as a marker. Only the date part of the delivery enters the filter.
    const TkeyPedido_Item_Entrega_Reserva &chave = keyPedido_Item_Entrega_Reserva;
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString pedido = vx::sqlNumber(chave.ID_Pedido_Venda_Reserva_Grid);
    const QString item = vx::sqlNumber(chave.ID_Pedido_Venda_Item_Reserva_Grid);
    const QString entrega = vx::sqlDate(chave.Data_Entrega_Item_PV.date());
    QString sql =
        QStringLiteral("Select %1 as Lote, L.Descricao_Lote, A.Nome_Almoxarifado, T.Nome_Fantasia, P.Codigo_Unidade,"
                       " Case When R.Reserva_Ativa = 'S' Then 'Sim' Else 'Não' End as Reservado, R.*"
                       "  From VD_Pedido_Item_Entrega_Reserva R"
                       "  Join CE_Lote L On L.Serie_Lote = R.Serie_Lote and L.ID_Lote = R.ID_Lote and L.ID_Empresa = R.ID_Empresa"
                       "  Left Join PG_Almoxarifado A On A.ID_Almoxarifado = R.ID_Almoxarifado"
                       "  Left Join PG_Terceiro T On T.ID_Terceiro = R.ID_Terceiro and T.ID_Empresa = R.ID_Empresa"
                       "  Join CE_Produto P On P.ID_Produto = L.ID_Produto and P.ID_Empresa = L.ID_Empresa"
                       "  Where R.ID_Empresa = %2 and R.ID_Pedido_Venda = %3 and R.ID_Pedido_Venda_Item = %4"
                       " and R.Data_Entrega_Item_PV = %5")
            .arg(Inventario_Eletronico::Numero_de_Lote(QStringLiteral("R.Serie_Lote"), QStringLiteral("R.ID_Lote")), empresa, pedido,
                 item, entrega);
    // The extra conditions can simply be appended because the base statement ends in a chain of
    // and conditions. The subquery matches lot, order, item and delivery but not the warehouse or
    // third party, so one open separation line hides every reservation of that lot for the
    // delivery.
    if (Flag_Destino_Ordem_Separacao)
        // Only what separation may still take: active, not yet ready, and in no open
        // separation order (one closed or cancelled, status 3 or 4, frees it again).
        sql += QStringLiteral(" and R.Reserva_Ativa = 'S' and R.Reserva_Confirm = 'N'"
                              " and Not Exists (Select 1 From PR_Ordem_Separacao_Item I, PR_Ordem_Separacao O"
                              " Where I.ID_Empresa = R.ID_Empresa and I.Serie_Lote = R.Serie_Lote and I.ID_Lote = R.ID_Lote"
                              " and I.ID_Pedido_Venda = R.ID_Pedido_Venda and I.ID_Pedido_Venda_Item = R.ID_Pedido_Venda_Item"
                              " and I.Data_Entrega_Item_PV = R.Data_Entrega_Item_PV and I.ID_Status_OS_Item = 1"
                              " and O.ID_Ordem_Separacao = I.ID_Ordem_Separacao and O.ID_Status_Ordem_Separacao Not In (3, 4))");
    return sql;
}

// The cursor ends on the last row, not on the one that was selected before. After editing the
// first of five reservations, the fifth is current, and the buttons and the closing code then work
// on that one.
void TfrmVD_Pedido_Venda_Item_Reserva_Grid::Atualizar_Reservas()
{
    Reabrir_Tabela(cdsVD_Pedido_Item_Entrega_Reserva, Sentenca_SQL_Atual);
    cdsVD_Pedido_Item_Entrega_Reserva.last();
}

void TfrmVD_Pedido_Venda_Item_Reserva_Grid::Carregar_Cliente_e_Material()
{
    TkeyPedido_Item_Entrega_Reserva &chave = keyPedido_Item_Entrega_Reserva;
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The indexes used below follow the order of this select list: 0 customer, 1 its name, 2
    // product, 3 material description. The single company argument fills each %1.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SVD(
        QStringLiteral("Select T.ID_Terceiro, T.Nome_Fantasia, I.ID_Produto, I.Descricao_Material_PV"
                       "  From VD_Pedido P, PG_Terceiro T, VD_Pedido_Item I"
                       "  Where P.ID_Empresa = %1 and P.ID_Pedido_Venda = %2 and T.ID_Empresa = %1 and T.ID_Terceiro = P.ID_Terceiro"
                       " and I.ID_Empresa = %1 and I.ID_Pedido_Venda = P.ID_Pedido_Venda and I.ID_Pedido_Venda_Item = %3")
            .arg(empresa, vx::sqlNumber(chave.ID_Pedido_Venda_Reserva_Grid), vx::sqlNumber(chave.ID_Pedido_Venda_Item_Reserva_Grid)));
    // If no complete row comes back, the stored ids and the two header texts stay as they were.
    if (linha.size() < 4)
        return;
    // The double click passes this id on as ID_Cliente, so the header must be loaded before a
    // reservation is opened.
    chave.ID_Terceiro_Grid = linha.at(0).trimmed().toLongLong();
    chave.ID_Produto_Grid = linha.at(2).trimmed().toLongLong();
    Reserva_Grid::mostrarComDica(edtTerceiro_Reserva, linha.at(1).trimmed());
    Reserva_Grid::mostrarComDica(edtMaterial_Cliente, linha.at(3).trimmed());
}

// ---- Grid ----

void TfrmVD_Pedido_Venda_Item_Reserva_Grid::dbgrPedido_Item_ReservaTitleClick(vx::Field *Campo)
{
    // Clicks without a field and calculated fields are ignored. Lote and Reservado can be sorted
    // although they are expressions, because the SQL computes them and they are declared here as
    // ordinary fields.
    if (Campo && !Campo->isCalculated())
        vx::DBGrid::sortByField(Campo);
}

void TfrmVD_Pedido_Venda_Item_Reserva_Grid::dbgrPedido_Item_ReservaDblClick()
{
    // The entity's right is looked up only when the window was opened as ReadOnly; holding
    // behaviour 38 then still lets the user in.
    if (ReadOnly && !frmMain->Verificar_Comportamento_Entidade(Reserva_Grid::kReservas_PV, false))
        return;
    const vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva;
    // An empty list does not stop the double click: the reservation window opens with an empty
    // series and zeros, so a first reservation can be entered.
    const bool comLinha = ds.active() && !ds.isEmpty();
    const TkeyPedido_Item_Entrega_Reserva &chave = keyPedido_Item_Entrega_Reserva;
    const QString cliente = edtTerceiro_Reserva->text();
    // The lambda captures local variables by reference, so it has to run before this method
    // returns.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item_Reserva"), this, [&](QWidget &w) {
        w.setProperty("ID_Pedido_Venda", chave.ID_Pedido_Venda_Reserva_Grid);
        w.setProperty("ID_Pedido_Venda_Item", chave.ID_Pedido_Venda_Item_Reserva_Grid);
        w.setProperty("Data_Entrega_Item_PV", chave.Data_Entrega_Item_PV);
        w.setProperty("ID_Cliente", chave.ID_Terceiro_Grid);
        w.setProperty("Serie_Lote", comLinha ? Campo("Serie_Lote")->asString().trimmed() : QString());
        w.setProperty("ID_Lote", comLinha ? Campo("ID_Lote")->asInteger() : 0);
        w.setProperty("ID_Almoxarifado", comLinha ? Campo("ID_Almoxarifado")->asInteger() : 0);
        w.setProperty("ID_Terceiro", comLinha ? Campo("ID_Terceiro")->asInteger() : 0);
        w.setProperty("Nome_Cliente", cliente);
    });
    Atualizar_Reservas();
}

// ---- Lot register ----

void TfrmVD_Pedido_Venda_Item_Reserva_Grid::btnCadastro_de_LotesClick()
{
    const vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva;
    if (!ds.active() || ds.isEmpty())
        return;
    // Series and number together identify the lot. The series is a fixed-length field, so it is
    // trimmed before being passed on.
    Abrir_Cadastro_do_Lote(this, Campo("Serie_Lote")->asString().trimmed(), Campo("ID_Lote")->asInteger());
}

// ---- Returning a lot ----

vx::Decimal TfrmVD_Pedido_Venda_Item_Reserva_Grid::Retornar_Saldo_Disponivel_Lote() const
{
    // The leading :: is required: inside the class the plain name finds this method, which takes
    // no arguments and hides the free function. The balance is for the current row's lot in its
    // own warehouse and third party, so the caller must make sure there is a row.
    return ::Retornar_Saldo_Disponivel_Lote(frmMain->Empresa_Atual, frmMain->Entidade_Atual, Campo("Serie_Lote")->asString().trimmed(),
                                            Campo("ID_Lote")->asInteger(), int(Campo("ID_Almoxarifado")->asInteger()),
                                            Campo("ID_Terceiro")->asInteger());
}

// Nothing is written to the database here. Each refused check leaves the dialog open; when all
// pass, the request is flagged and the dialog accepted, and the opener learns the lot from the
// properties set in done.
void TfrmVD_Pedido_Venda_Item_Reserva_Grid::btnRetornar_LoteClick()
{
    const vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva;
    if (!ds.active() || ds.isEmpty()) {
        vx::information(QStringLiteral("Não existem Reservas cadastradas para retornar o Lote."));
        return;
    }
    const int almoxarifado = int(Campo("ID_Almoxarifado")->asInteger());
    if (std::find(std::begin(Reserva_Grid::kAlmoxarifados_Separacao), std::end(Reserva_Grid::kAlmoxarifados_Separacao), almoxarifado)
        == std::end(Reserva_Grid::kAlmoxarifados_Separacao)) {
        vx::information(QStringLiteral("Lote alocado em Almoxarifado que não permite a separação!"));
        return;
    }
    // Tests the stored code S, not the Sim or Não text shown in the grid. When the list was opened
    // for a separation order the SQL has already left out inactive reservations, so this matters
    // for the ordinary list.
    if (Campo("Reserva_Ativa")->asString().trimmed() != QLatin1String("S")) {
        vx::information(QStringLiteral("Somente Lotes com a reserva ativa podem ser separados!"));
        return;
    }
    const vx::Decimal livre = Retornar_Saldo_Disponivel_Lote();
    // A null quantity counts as zero and then never triggers the question below. With 900 reserved
    // and 100 free, 0.9 of 1000 is 900, so the user is asked; with 800 and 200 it is not reached.
    // With nothing free the lot is used up and no question is needed. Building 0.9 from text keeps
    // it an exact decimal at that limit.
    const vx::Decimal reservado = Campo("Quantidade_Reservada_PV")->isNull() ? vx::Decimal() : Campo("Quantidade_Reservada_PV")->asDecimal();
    // The lot would keep only a small remainder: at least 90 % of it is this reservation.
    if (livre > vx::Decimal() && reservado >= vx::Decimal::fromString(u"0.9") * (reservado + livre)
        && !vx::confirm(QStringLiteral("Quantidade Reservada Próxima a Quantidade Restante do Lote (")
                        + vx::formatFloat(QStringLiteral("#####,##0.000"), livre)
                        + QStringLiteral(")\rDeseja realmente continuar a operação?")))
        return;
    // Must be set before accept, because accept calls done, which copies the flag into the
    // property.
    Solicitado_Retorno_De_Lote = true;
    accept();
}

// Accept, reject, Escape and the close button all end here, so the properties are set however the
// window is closed. The row is published on a plain close too; only Solicitado_Retorno_De_Lote
// tells the opener that a return was requested. All this comes before QDialog::done, which ends
// the modal loop and emits the signals an opener may react to.
void TfrmVD_Pedido_Venda_Item_Reserva_Grid::done(int result)
{
    setProperty("Solicitado_Retorno_De_Lote", Solicitado_Retorno_De_Lote);
    const vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva;
    const bool comLinha = ds.active() && !ds.isEmpty();
    setProperty("Serie_Lote", comLinha ? Campo("Serie_Lote")->asString().trimmed() : QString());
    setProperty("ID_Lote", comLinha ? Campo("ID_Lote")->asInteger() : 0);
    setProperty("ID_Almoxarifado", comLinha ? Campo("ID_Almoxarifado")->asInteger() : 0);
    setProperty("ID_Terceiro", comLinha ? Campo("ID_Terceiro")->asInteger() : 0);
    // The quantity travels as text rather than as a floating-point number, which avoids binary
    // rounding. No row or a null quantity gives 0.
    setProperty("Quantidade_Reservada_PV",
                comLinha && !Campo("Quantidade_Reservada_PV")->isNull() ? Campo("Quantidade_Reservada_PV")->asDecimal().toString()
                                                                          : QStringLiteral("0"));
    QDialog::done(result);
}

// Registering the class under its name lets other areas open it through the window registry
// without including its header, the same way the double click opens the reservation window.
void registerWindows_UfrmVD_Pedido_Venda_Item_Reserva_Grid()
{
    vx::registerWindow<TfrmVD_Pedido_Venda_Item_Reserva_Grid>(QStringLiteral("TfrmVD_Pedido_Venda_Item_Reserva_Grid"));
}
