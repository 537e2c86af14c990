/*
 * Lists the current company's sales-order deliveries that are not yet confirmed and still have
 * quantity to serve, and lets the user filter, print and act on them. One function builds a Select
 * that ends inside its Where clause, the filter dialog appends conditions to it, and a second
 * function closes it with the sort order. The list keeps the finished statement in
 * Sentenca_SQL_Atual, which feeds both the reload and the printed report, so the two share filter
 * and order. The row actions take their keys from the current dataset row and hand them to other
 * windows or to a server command.
 */
#include "client/dispatch/UfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega.h"

#include "client/dispatch/UrptPR_Posicao_de_Pedidos_Sem_Data_Entrega.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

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

#include <QAction>
#include <QDomDocument>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace pv_sem_data {

// Behaviour 38 changes reservations; 55 changes a delivery's situation.
constexpr int kReservas = 38;
constexpr int kSituacao = 55;

// "yyyymmdd" as a quoted literal, the day's end when asked.
QString Data_Texto(const QDate &Data, bool Fim_do_Dia)
{
    // For 5 March 2024 this gives '20240305', or '20240305 23:59:59' with Fim_do_Dia, so that a
    // "<=" comparison still takes in deliveries timed during the last day. The form without
    // separators leaves no doubt about day and month order. Callers test the date control for
    // empty first, since an invalid date would format to no digits at all.
    return vx::sqlText(Data.toString(QStringLiteral("yyyyMMdd")) + (Fim_do_Dia ? QStringLiteral(" 23:59:59") : QString()));
}

} // namespace pv_sem_data

QString Numero_Pedido_Item(qint64 Pedido, qint64 Item)
{
    // Order 1234, item 5 becomes "001234/05": six digits, the slash and two digits, which is the
    // nine characters the calculated field Numero_de_Pedido is declared with.
    return Preencher_Zeros_Esquerda(QString::number(Pedido), 6) + QStringLiteral("/") + Preencher_Zeros_Esquerda(QString::number(Item), 2);
}

// Shared by the list and the filter dialog. The text must go on ending in an open Where clause,
// because callers append " and ..." conditions and then the Order By directly to it. The aliases
// A, B, C and T are part of that contract, as the appended pieces refer to them.
QString Sentenca_PV_Sem_Data_Entrega(int Empresa)
{
    // Gives one row per delivery, not per item, so an item with three open delivery dates appears
    // three times. Null quantities count as zero: 10 ordered and 4 served leaves 6.000 pending,
    // while 10 ordered and null served leaves 10.000. The last condition drops deliveries served
    // in full or beyond. Qtde_Reservada sums the active reservations of exactly that order, item
    // and delivery date, and its IsNull turns the null of a sum over no rows into 0. The joins are
    // inner, so a delivery lacking its customer or product row is left out.
    return QStringLiteral(
               "Select A.ID_Pedido_Venda, B.ID_Pedido_Venda_Item, A.ID_Terceiro, A.ID_Terceiro_Entrega, A.Data_Aprovacao_Diretoria,"
               " A.ID_Status_Pedido_Venda, B.Descricao_Material_PV, B.ID_Produto, T.Nome_Fantasia, T.Tipo_de_Pessoa, T.CNPJ_CPF,"
               " P.Descricao_Produto, A.ID_Condicao_Pagamento,"
               " Cast(IsNull(C.Quantidade_Pedida_Item_PV, 0) - IsNull(C.Quantidade_Atendida_Item_PV, 0) as Decimal(18,3))"
               " as Qtde_Pendente_Item, A.Pedido_Compra_Cliente, A.ID_Tipo_Pedido_Venda, B.Valor_Unitario_Item_PV,"
               " A.ID_Responsavel_Emissao_PV, A.ID_Representante, C.Data_Entrega_Item_PV,"
               " Case When C.Aguardando_Confirmacao_Final = 'S' Then 'Sim' Else 'Não' End as Aguard_Confirm_Final,"
               " Cast(IsNull((Select Sum(R.Quantidade_Reservada_PV) From VD_Pedido_Item_Entrega_Reserva R"
               " Where R.ID_Empresa = A.ID_Empresa and R.ID_Pedido_Venda = C.ID_Pedido_Venda"
               " and R.ID_Pedido_Venda_Item = C.ID_Pedido_Venda_Item and R.Data_Entrega_Item_PV = C.Data_Entrega_Item_PV"
               " and R.Reserva_Ativa = 'S'), 0) as Decimal(18,3)) as Qtde_Reservada, C.Situacao_PV_Item_Entrega"
               " From VD_Pedido A, VD_Pedido_Item B, VD_Pedido_Item_Entrega C, PG_Terceiro T, CE_Produto P"
               " Where B.ID_Pedido_Venda = A.ID_Pedido_Venda and C.ID_Pedido_Venda = B.ID_Pedido_Venda"
               " and C.ID_Pedido_Venda_Item = B.ID_Pedido_Venda_Item and T.ID_Terceiro = A.ID_Terceiro and P.ID_Produto = B.ID_Produto"
               " and A.ID_Empresa = %1 and A.ID_Status_Pedido_Venda = 9 and B.ID_Status_Pedido_Item = 1"
               " and C.Entrega_Confirmada = 'N' and C.ID_Status_PV_Item_Entrega = 1"
               " and IsNull(C.Quantidade_Pedida_Item_PV, 0) > IsNull(C.Quantidade_Atendida_Item_PV, 0)")
        .arg(vx::sqlNumber(Empresa));
}

QString Ordem_PV_Sem_Data_Entrega()
{
    // The leading space matters, as this is joined straight onto the last condition. Order, item
    // and delivery date come last as tie-breakers, keeping the deliveries of one item together in
    // date order.
    return QStringLiteral(" Order By B.Descricao_Material_PV, T.Nome_Fantasia, A.ID_Pedido_Venda, B.ID_Pedido_Venda_Item,"
                          " C.Data_Entrega_Item_PV");
}

// ---- The filter dialog ----

TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega::TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Procura_Posicao_PV_Sem_Data_Entrega"));
    setWindowTitle(QStringLiteral("Filtro Posição de P.V. (Entrega Não Confirmada)"));
    vx::FormBuilder form(this);
    auto cliente = form.row();
    edtCliente = cliente.field<QLineEdit>(QStringLiteral("Cliente"), QStringLiteral("edtCliente"));
    // Read-only because the condition uses ID_Terceiro, which the search button sets; a name typed
    // here would not change the customer being filtered.
    edtCliente->setReadOnly(true);
    edtCliente->setMinimumWidth(edtCliente->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 24);
    btnCliente = cliente.add(QStringLiteral("btnCliente"), new QToolButton, QStringLiteral("Procurar Cliente"));
    btnCliente->setText(QStringLiteral("..."));
    vx::onClick(btnCliente, [this] { btnClienteClick(); });
    cliente.stretch();
    auto pedido = form.row();
    edtNumero_Pedido = pedido.field<QLineEdit>(QStringLiteral("Núm.Pedido"), QStringLiteral("edtNumero_Pedido"));
    // Limits input to digits that fit an int. An empty box converts to 0 later on, and 0 means no
    // filter by order.
    edtNumero_Pedido->setValidator(new QIntValidator(0, 999999999, edtNumero_Pedido));
    edtNumero_Pedido->setMaximumWidth(edtNumero_Pedido->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    edtSituacao = pedido.field<QLineEdit>(QStringLiteral("Situação"), QStringLiteral("edtSituacao"));
    edtSituacao->setMaxLength(50);
    pedido.stretch();
    auto entrega = form.row();
    // Either end of a range may stay blank; each date adds its own condition, so a lone start or
    // end gives an open-ended range.
    dtpEntrega_Inicial = entrega.field(QStringLiteral("Data Entrega"), QStringLiteral("dtpEntrega_Inicial"), new vx::DBDateEdit);
    dtpEntrega_Final = entrega.field(QStringLiteral("até"), QStringLiteral("dtpEntrega_Final"), new vx::DBDateEdit);
    entrega.stretch();
    auto aprovacao = form.row();
    dtpAprovacao_Inicial =
        aprovacao.field(QStringLiteral("Data de Aprovação Diretoria"), QStringLiteral("dtpAprovacao_Inicial"), new vx::DBDateEdit);
    dtpAprovacao_Final = aprovacao.field(QStringLiteral("até"), QStringLiteral("dtpAprovacao_Final"), new vx::DBDateEdit);
    aprovacao.stretch();
    auto botoes = form.row();
    botoes.stretch();
    botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    // Leaves sSQL unset, which is how the list knows that it should keep its present statement.
    botoes.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { reject(); });
}

void TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega::btnClienteClick()
{
    // The first function prepares the search window and the second reads the choice back from its
    // properties.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &w) { w.setProperty("ID_Tipo_Terceiro_Padrao", 1); },
        [this](QWidget &w) {
            const int escolhido = int(w.property("ID_Terceiro_Selecionado").toLongLong());
            // With nothing chosen, the customer picked earlier stays in force, both the key and
            // the displayed name.
            if (escolhido <= 0)
                return;
            ID_Terceiro = escolhido;
            edtCliente->setText(w.property("Razao_Social_Terceiro_Selecionado").toString().trimmed());
        });
}

// Starts again from the base statement on each click and adds one condition per filled criterion,
// all joined by "and". The result is left in sSQL for the caller to pick up after the dialog
// closes.
void TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega::btnFiltrarClick()
{
    using pv_sem_data::Data_Texto;
    const qint64 pedido = edtNumero_Pedido->text().trimmed().toLongLong();
    const QString situacao = edtSituacao->text().trimmed();
    QString sentenca = Sentenca_PV_Sem_Data_Entrega(frmMain->Empresa_Atual);
    // Pressing the button with everything blank does not return the full list: it narrows it to
    // deliveries that have no situation text yet. Any single criterion lifts that restriction, so
    // a search by order number also finds deliveries whose situation is filled in. A new criterion
    // has to be added to this test as well as to the conditions below.
    const bool algum = pedido > 0 || !situacao.isEmpty() || ID_Terceiro > 0 || !dtpEntrega_Inicial->isEmpty()
                       || !dtpEntrega_Final->isEmpty() || !dtpAprovacao_Inicial->isEmpty() || !dtpAprovacao_Final->isEmpty();
    if (!algum)
        sentenca += QStringLiteral(" and IsNull(C.Situacao_PV_Item_Entrega, '') = ''");
    if (pedido > 0)
        sentenca += QStringLiteral(" and A.ID_Pedido_Venda = %1").arg(vx::sqlNumber(pedido));
    // Both ends are inclusive. Choosing 5 March 2024 twice yields >= '20240305' and <= '20240305
    // 23:59:59', which covers that one day.
    if (!dtpEntrega_Inicial->isEmpty())
        sentenca += QStringLiteral(" and C.Data_Entrega_Item_PV >= ") + Data_Texto(dtpEntrega_Inicial->date(), false);
    if (!dtpEntrega_Final->isEmpty())
        sentenca += QStringLiteral(" and C.Data_Entrega_Item_PV <= ") + Data_Texto(dtpEntrega_Final->date(), true);
    if (!dtpAprovacao_Inicial->isEmpty())
        sentenca += QStringLiteral(" and A.Data_Aprovacao_Diretoria >= ") + Data_Texto(dtpAprovacao_Inicial->date(), false);
    if (!dtpAprovacao_Final->isEmpty())
        sentenca += QStringLiteral(" and A.Data_Aprovacao_Diretoria <= ") + Data_Texto(dtpAprovacao_Final->date(), true);
    // Matches the text anywhere in the situation. Each arg() in this method works on its own
    // fragment before it is joined, so percent signs in this pattern are not mistaken for
    // placeholders by the customer condition that follows.
    if (!situacao.isEmpty())
        sentenca += QStringLiteral(" and C.Situacao_PV_Item_Entrega Like ") + vx::sqlText(QStringLiteral("%") + situacao + QStringLiteral("%"));
    if (ID_Terceiro > 0)
        sentenca += QStringLiteral(" and A.ID_Terceiro = %1").arg(vx::sqlNumber(ID_Terceiro));
    // The order goes on last, since no condition can follow an Order By. sSQL must be set before
    // the dialog closes because the list looks at it, not at the dialog's result.
    sSQL = sentenca + Ordem_PV_Sem_Data_Entrega();
    accept();
}

// ---- The list ----

TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega::TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    using namespace pv_sem_data;
    setObjectName(QStringLiteral("frmPR_Posicao_de_Pedidos_Sem_Data_Entrega"));
    setWindowTitle(QStringLiteral("Posição de P.V. (Entrega Não Confirmada)"));
    resize(1260, 600);
    Formulario(cdsVD_Pedido);
    cdsVD_Pedido.setColumnLabels({{"ID_Pedido_Venda", "Pedido de Venda"}, {"ID_Pedido_Venda_Item", "Item do Pedido"}});
    // The calculated field and its handler are set up before the dataset is opened at the end of
    // the constructor, so the rows can be numbered from the first read and the grid column finds
    // its field.
    cdsVD_Pedido.addCalculatedField(QStringLiteral("Numero_de_Pedido"), vx::FieldType::String, 9);
    cdsVD_Pedido.onCalcFields = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("Numero_de_Pedido"))
            ->setAsString(Numero_Pedido_Item(ds.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger(),
                                             ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger()));
    };

    // A list only: nothing is inserted or changed here.
    for (QToolButton *b : {btnIncluir, btnExcluir, btnAlterar, btnconfirmar, btnCancelar})
        b->setVisible(false);
    btnImprimir->setVisible(true);
    // Adds to the base window's own toolbar. The cast is unchecked, so that toolbar's layout has
    // to remain a QHBoxLayout.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnReservas = bar.button(QStringLiteral("btnReservas"), QStringLiteral("reservas"), QStringLiteral("Consulta de Reservas para o P.V."),
                             [this] { btnReservasClick(); });
    btnSaldos = bar.button(QStringLiteral("btnSaldos"), QStringLiteral("saldos"), QStringLiteral("Consulta de Saldos em Estoque"),
                           [this] { btnSaldosClick(); });
    // Hides the data-entry page, leaving the grid page as the place to work, since rows are not
    // edited in this window.
    pcPadrao->setTabVisible(pcPadrao->indexOf(tbsFormulario), false);
    tbsFormulario->setProperty("Tag", 1);

    DBGPadrao->setReadOnly(true);
    // Each row holds field name, title and number format, an empty format meaning none. The three
    // decimals match the Decimal(18,3) casts in the statement. Fields without a column, such as
    // ID_Produto, remain in the dataset for the row actions.
    const char *const colunas[][3] = {
        {"Nome_Fantasia", "Cliente", ""},
        {"Numero_de_Pedido", "Pedido/Item", ""},
        {"Data_Aprovacao_Diretoria", "Data Aprovação", ""},
        {"Data_Entrega_Item_PV", "Entrega", ""},
        {"Descricao_Material_PV", "Descrição do Material", ""},
        {"Qtde_Pendente_Item", "Qtde. Pend.", "0.000"},
        {"Qtde_Reservada", "Qtde. Reserv.", "0.000"},
        {"Aguard_Confirm_Final", "Conf. Final", ""},
        {"Situacao_PV_Item_Entrega", "Situação", ""},
    };
    std::vector<vx::DBGridColumn> grade;
    for (const auto &c : colunas) {
        vx::DBGridColumn coluna;
        coluna.fieldName = QString::fromLatin1(c[0]);
        // Titles contain accented letters and are decoded as UTF-8; field names and formats are
        // plain ASCII, where Latin-1 gives the same result.
        coluna.title = QString::fromUtf8(c[1]);
        coluna.displayFormat = QString::fromLatin1(c[2]);
        coluna.readOnly = true;
        grade.push_back(coluna);
    }
    DBGPadrao->setColumns(std::move(grade));
    mnModificar_Situacao = new QAction(QStringLiteral("Modificar Situação"), this);
    mnModificar_Situacao->setObjectName(QStringLiteral("mnModificar_Situacao"));
    connect(mnModificar_Situacao, &QAction::triggered, this, [this] { vx::guarded([this] { mnModificar_SituacaoClick(); }); });
    DBGPadrao->addAction(mnModificar_Situacao);
    // With this policy Qt builds the grid's right-click menu from the actions added to it, so a
    // further QAction added to the grid shows up there without more code.
    DBGPadrao->setContextMenuPolicy(Qt::ActionsContextMenu);

    // The first statement has no filter at all, so it also shows deliveries that already have a
    // situation, unlike a blank run of the filter dialog. It reads the current company from
    // frmMain, which must exist by now.
    Abrir_Cadastro(QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido"),
                   Sentenca_PV_Sem_Data_Entrega(frmMain->Empresa_Atual) + Ordem_PV_Sem_Data_Entrega());
}

void TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega::FormCreate()
{
    // Falls back to the default statement when none is current, so that the reload below does not
    // run an empty one.
    if (Sentenca_SQL_Atual.trimmed().isEmpty())
        Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Recarregar();
}

// Runs the statement in force again, so a reload after an action keeps the user's filter.
void TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega::Recarregar()
{
    Reabrir_Tabela(cdsVD_Pedido, Sentenca_SQL_Atual);
}

// Guards the actions that read the current row: the dataset has to be open and hold at least one
// record before its fields mean anything.
bool TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega::Tem_Linha() const
{
    return cdsVD_Pedido.active() && !cdsVD_Pedido.isEmpty();
}

void TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega::btnFiltrarClick()
{
    // A new dialog is made each time, so criteria from an earlier filter are not carried over and
    // a new filter replaces the old one instead of refining it.
    TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega procura(this);
    vx::showModal(procura);
    // An empty sSQL means the dialog was left without filtering. The reload still follows, so
    // cancelling refreshes the list under its present filter.
    if (!procura.sSQL.isEmpty())
        Sentenca_SQL_Atual = procura.sSQL;
    Recarregar();
}

void TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega::btnImprimirClick()
{
    if (!Tem_Linha())
        return;
    // The report receives the statement, not the rows on screen, so it can show data changed since
    // the list was last loaded.
    TrptPR_Posicao_de_Pedidos_Sem_Data_Entrega relatorio(Sentenca_SQL_Atual, this);
    relatorio.Visualizar();
}

void TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega::FormKeyDown(QKeyEvent &Key)
{
    // Masking the keypad flag lets the comparison demand Ctrl alone: Ctrl+Shift+P does not match
    // and goes on to the base handler. The event is accepted even when there is no row to print.
    if ((Key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && Key.key() == Qt::Key_P) {
        Key.accept();
        btnImprimirClick();
        return;
    }
    // The hidden buttons' shortcuts do nothing on a list.
    if ((Key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier
        && (Key.key() == Qt::Key_I || Key.key() == Qt::Key_D || Key.key() == Qt::Key_A || Key.key() == Qt::Key_S)) {
        // Returning here keeps these keys from reaching the base handler; everything else falls
        // through to it.
        Key.accept();
        return;
    }
    TfrmPadraoCadastro::FormKeyDown(Key);
}

void TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega::DBGPadraoDblClick()
{
    if (!Tem_Linha())
        return;
    // The keys are copied out before the window opens, so they do not depend on the dataset
    // staying on this row.
    const int pedido = int(cdsVD_Pedido.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger());
    const int item = int(cdsVD_Pedido.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Pedido_Venda", pedido);
        janela.setProperty("ID_Pedido_Venda_Item", item);
        janela.setProperty("Exibir_Observacao_PV", true);
    });
    // The item window may have changed what the statement selects or displays, so the list is read
    // again.
    Recarregar();
}

void TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega::btnReservasClick()
{
    if (!Tem_Linha())
        return;
    // Lacking the permission does not block the window; it is opened with ReadOnly set, so the
    // reservations can still be consulted.
    const bool pode = frmMain->Verificar_Comportamento_Entidade(pv_sem_data::kReservas, false);
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item_Reserva_Grid"), this, [&](QWidget &janela) {
        janela.setProperty("ID_Pedido_Venda_Reserva_Grid", int(cdsVD_Pedido.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger()));
        janela.setProperty("ID_Pedido_Venda_Item_Reserva_Grid",
                           int(cdsVD_Pedido.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger()));
        // Order and item alone do not identify a delivery, because an item may have several dates.
        // The full date and time is passed, as the reserved sum in the statement also compares it
        // for equality.
        janela.setProperty("Data_Entrega_Item_PV", cdsVD_Pedido.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime());
        janela.setProperty("ReadOnly", !pode);
    });
}

void TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega::btnSaldosClick()
{
    if (!Tem_Linha())
        return;
    // ID_Produto is selected by the statement for this use, though the grid has no column for it.
    const int produto = int(cdsVD_Pedido.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmSaldos_em_Estoque"), this, [&](QWidget &janela) {
        janela.setProperty("Retorno_de_Lote", false);
        janela.setProperty("Produto_Sugerido", true);
        janela.setProperty("ID_Produto_Selecionado", produto);
    });
}

// Permission is tested before the row, so a user without it gets the message even when the list is
// empty.
void TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega::mnModificar_SituacaoClick()
{
    if (!frmMain->Verificar_Comportamento_Entidade(pv_sem_data::kSituacao, false)) {
        vx::information(QStringLiteral("Usuário não tem permissão para alterar a Situação!"));
        return;
    }
    if (!Tem_Linha())
        return;
    const std::optional<QString> texto = vx::inputBox(QStringLiteral("Atualizar!"), QStringLiteral("Modificar Situação de Entrega"));
    // No value means the prompt was dismissed. An empty answer is a value, though, and is sent on
    // as an empty situation.
    if (!texto)
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("posicionar_entrega_item_pv"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda"), cdsVD_Pedido.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asString());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_pedido_venda_item"),
                           cdsVD_Pedido.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asString());
    // Sent as day/month/year without the time, for example 05/03/2024. With order and item it
    // tells the server which delivery to change.
    Adicionar_Elemento_XML(comando, QStringLiteral("data_entrega_item_pv"),
                           cdsVD_Pedido.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    Adicionar_Elemento_XML(comando, QStringLiteral("posicao"), texto->trimmed());
    // The change goes to the server as an XML command and bypasses cdsVD_Pedido, so the grid would
    // keep showing the old situation without the reload. If a situation filter is in force, the
    // changed row may then drop out of the list.
    Executar_Comando(Enviar_Comando_SPR, comando);
    Recarregar();
}

void registerWindows_UfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega()
{
    // Other windows open this one through the registry by this string, so renaming it means
    // changing those callers too.
    vx::registerWindow<TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega>(QStringLiteral("TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega"));
}
