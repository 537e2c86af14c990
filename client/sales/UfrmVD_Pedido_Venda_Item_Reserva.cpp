/*
 * Edits the stock-lot reservations held for one delivery of a sales order item, identified by
 * company, order, item and delivery date. The opener hands over those keys as window properties;
 * FormShow reads them, builds the query and positions on the requested reservation. The
 * AfterScroll method then recomputes the quantities still open for the delivery, and lot picking
 * and confirmation both rely on those members being fresh. Confirming runs a chain of checks
 * before the base form saves, and deleting first writes a deactivation stamp to the row.
 */
#include "client/sales/UfrmVD_Pedido_Venda_Item_Reserva.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Agora_em_Segundos.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/stock/Reserva_Entrega_Lote.h"
#include "client/stock/Saldos_em_Estoque.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace Reserva_PV {

// Behaviours: 38 works on reservations beyond the delivery's pending quantity; 109 deletes them.
constexpr int kTipo_Retorno_sem_Condicoes = 11;

// Used for text that is looked up rather than stored in the reservation, such as customer or lot
// description. The edit is not bound to a dataset field, so its content changes only when code
// sets it.
QLineEdit *somenteLeitura(vx::FormBuilder &linha, const QString &legenda, const QString &nome)
{
    auto *edit = linha.field<QLineEdit>(legenda, nome);
    edit->setReadOnly(true);
    return edit;
}

// Handed to Verificar_Lote_para_Pedido on confirm. The texts are positional: a lot outside the
// company on an unsuitable order, a lot that belongs to neither the company nor the customer, and
// a company lot on a beneficiamento or return order. Reordering them would show the wrong reason.
const TTextos_Propriedade_Lote kTextos_Propriedade = {
    QStringLiteral("Lote não pertencente a empresa atual, o que exije que o P.V. seja de Serviços de Beneficiamento ou Retorno sem Condições!!!"),
    QStringLiteral("Lote não pertencente a Empresa Atual e também não pertencente ao Cliente do Pedido de Venda!!!"),
    QStringLiteral("Lote pertence a empresa atual. Não é permitido que o mesmo seja aplicado a Pedidos de Venda de Beneficiamento ou "
                   "Retorno Sem Condições!!!")};

} // namespace Reserva_PV

// Declares the dataset fields, lays out the controls bound to them, hooks the events and opens the
// table. Fields come first because the rows below take the returned pointers.
TfrmVD_Pedido_Venda_Item_Reserva::TfrmVD_Pedido_Venda_Item_Reserva(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmVD_Pedido_Venda_Item_Reserva"));
    setWindowTitle(QStringLiteral("Reserva de Material no Estoque para Item do Pedido de Venda"));
    Atalhos_Somente_Habilitados = true;
    btnImprimir->setVisible(true);
    vx::setHint(btnImprimir, QStringLiteral(" Imprimir Etiqueta"));

    // ---- Fields, in the record's order ----
    using vx::FieldType;
    auto form = Formulario(cdsVD_Pedido_Item_Entrega_Reserva);
    vx::Field *pedido = form.field({"ID_Pedido_Venda", "Pedido", FieldType::Integer});
    vx::Field *item = form.field({"ID_Pedido_Venda_Item", "Item", FieldType::Integer});
    vx::Field *entrega = form.field({"Data_Entrega_Item_PV", "Entrega", FieldType::Date, 0, vx::Required});
    // Never shown, but it is part of the reservation's filter; btnIncluirClick fills it with the
    // current company.
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Hidden});
    form.field({"Serie_Lote", "Série", FieldType::FixedString, 1});
    form.field({"ID_Lote", "Lote", FieldType::Integer});
    form.field({"ID_Almoxarifado", "Almoxarifado", FieldType::Integer});
    form.field({"ID_Terceiro", "Terceiro", FieldType::Integer});
    vx::Field *quantidade = form.field({"Quantidade_Reservada_PV", "Quantidade", FieldType::BCD, 3});
    // Three decimals are stored, which is why the quantity checks round to three places before
    // comparing.
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("####0.000"));
    vx::Field *ativa = form.field({"Reserva_Ativa", "Reserva Ativa", FieldType::FixedString, 1});
    vx::Field *confirmada = form.field({"Reserva_Confirm", "Reserva Produto Acab. Conf.", FieldType::FixedString, 1});
    vx::Field *dataConfirmacao = form.field({"Data_Conf_Reserva", "Data Conf. Res. Prod. Acab.", FieldType::DateTime});
    form.field({"ID_Resp_Conf_Reserva", "Resp. Conf. Res. Prod. Acab.", FieldType::Integer});
    vx::Field *desativacao = form.field({"Data_Desativacao_Reserva", "Data Desativação", FieldType::DateTime});
    form.field({"ID_Resp_Desativacao_Reserva", "Resp. Desativação", FieldType::Integer, 0, vx::Hidden});

    // ---- Form page ----
    auto linha1 = form.row();
    edtCliente = Reserva_PV::somenteLeitura(linha1.layout(), QStringLiteral("Cliente"), QStringLiteral("edtCliente"));
    linha1.edit(pedido, QStringLiteral("dbedtID_Pedido_Venda"))->setReadOnly(true);
    linha1.edit(item, QStringLiteral("dbedtID_Pedido_Venda_Item"))->setReadOnly(true);
    linha1.edit(entrega, QStringLiteral("dbedtData_Entrega_Item_PV"))->setReadOnly(true);

    auto linha2 = form.row();
    edtLote = Reserva_PV::somenteLeitura(linha2.layout(), QStringLiteral("Lote"), QStringLiteral("edtLote"));
    btnProcura_Lote = linha2.layout().add<QToolButton>(QStringLiteral("btnProcura_Lote"), nullptr, QStringLiteral("Procurar Lote"));
    btnProcura_Lote->setText(QStringLiteral("..."));
    vx::setHint(btnProcura_Lote, QStringLiteral("Procurar Lote"));
    vx::onClick(btnProcura_Lote, [this] { btnProcura_LoteClick(); });
    edtDescr_Lote = Reserva_PV::somenteLeitura(linha2.layout(), QStringLiteral("Descrição do Lote"), QStringLiteral("edtDescr_Lote"));

    auto linha3 = form.row();
    edtAlmoxarifado = Reserva_PV::somenteLeitura(linha3.layout(), QStringLiteral("Almoxarifado"), QStringLiteral("edtAlmoxarifado"));
    edtTerceiro = Reserva_PV::somenteLeitura(linha3.layout(), QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"));

    auto linha4 = form.row();
    edtQuantidade = linha4.calc(quantidade, QStringLiteral("edtQuantidade"));
    edtQuantidade->setDisplayFormat(QStringLiteral("####0.000"));
    edtQuantidade->setDotAsComma(true);
    lblCodigo_Unidade = linha4.layout().label(QStringLiteral("lblCodigo_Unidade"), QString());
    dbcmbReserva_Ativa = linha4.yesNo(ativa, QStringLiteral("dbcmbReserva_Ativa"));

    auto linha5 = form.row();
    dbcmbReserva_Confirm = linha5.yesNo(confirmada, QStringLiteral("dbcmbReserva_Confirm"));
    vx::captionLabel(dbcmbReserva_Confirm)->setText(QStringLiteral("Reserva Confirmada"));
    linha5.edit(dataConfirmacao, QStringLiteral("dbedtData_Conf_Reserva"))->setReadOnly(true);

    auto linha6 = form.row();
    edtResponsavel_Desativacao =
        Reserva_PV::somenteLeitura(linha6.layout(), QStringLiteral("Desativada por"), QStringLiteral("edtResponsavel_Desativacao"));
    linha6.edit(desativacao, QStringLiteral("dbedtData_Desativacao_Reserva"))->setReadOnly(true);
    form.stretch();

    Habilitar_Edicao(false);
    // Habilitar_Edicao leaves this combo alone, so it stays disabled during inserts and edits as
    // well; a new reservation gets its "N" from btnIncluirClick.
    dbcmbReserva_Confirm->setEnabled(false);
    // Runs only in browse state. While a row is being inserted or edited, the handlers call the
    // refresh themselves once the fields hold their new values.
    cdsVD_Pedido_Item_Entrega_Reserva.afterScroll = [this](vx::ClientDataSet &ds) {
        if (ds.state() == vx::DataSetState::Browse)
            cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
    };
    Ds_padrao.onDataChange = [this](vx::Field *f) { Ds_padraoDataChange(f); };

    // The window properties have not been read yet, so this first query uses the members' initial
    // values. FormShow reopens the table with the real keys.
    Abrir_Cadastro(QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Entrega_Reserva"), Montar_SQL_Reservas_da_Entrega());
    lblCodigo_Unidade->clear();
}

// Callers dereference the result at once, so the name must be one of the fields declared in the
// constructor.
vx::Field *TfrmVD_Pedido_Venda_Item_Reserva::Campo(const char *nome) const
{
    return cdsVD_Pedido_Item_Entrega_Reserva.fieldByName(QString::fromLatin1(nome));
}

// A quantity left empty counts as zero, so the comparisons need no null case of their own.
vx::Decimal TfrmVD_Pedido_Venda_Item_Reserva::Quantidade() const
{
    return Campo("Quantidade_Reservada_PV")->isNull() ? vx::Decimal() : Campo("Quantidade_Reservada_PV")->asDecimal();
}

// Trimmed because the column is a fixed-length string. Only "N" counts as deactivated; a blank
// value is treated like an active one.
bool TfrmVD_Pedido_Venda_Item_Reserva::Combo_Ativa_Nao() const { return Campo("Reserva_Ativa")->asString().trimmed() == QLatin1String("N"); }

// Sets the three editable controls together. Callers refine the result afterwards: an insert locks
// the active combo again, and the AfterScroll refresh may lock the quantity of a confirmed
// reservation.
void TfrmVD_Pedido_Venda_Item_Reserva::Habilitar_Edicao(bool Sim)
{
    dbcmbReserva_Ativa->setEnabled(Sim);
    btnProcura_Lote->setEnabled(Sim);
    edtQuantidade->setEnabled(Sim);
}

// ---- Opening ----

void TfrmVD_Pedido_Venda_Item_Reserva::Ler_Propriedades()
{
    // The first four values identify the delivery and its customer; the next four tell which
    // reservation to select once the table is open. They must be read before any SQL is built from
    // these members.
    vx::takeProperty(this, "ID_Pedido_Venda", ID_Pedido_Venda);
    vx::takeProperty(this, "ID_Pedido_Venda_Item", ID_Pedido_Venda_Item);
    vx::takeProperty(this, "Data_Entrega_Item_PV", Data_Entrega_Item_PV);
    vx::takeProperty(this, "ID_Cliente", ID_Cliente);
    vx::takeProperty(this, "Serie_Lote", Serie_Lote);
    vx::takeProperty(this, "ID_Lote", ID_Lote);
    vx::takeProperty(this, "ID_Almoxarifado", ID_Almoxarifado);
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    if (const QVariant v = vx::takeProperty(this, "Nome_Cliente"); v.isValid())
        edtCliente->setText(v.toString());
}

// Deactivated reservations are included, since Reserva_Ativa is not filtered. Without a valid
// delivery date the literal '19000101' takes its place, so the statement stays well formed instead
// of ending in an empty comparison.
QString TfrmVD_Pedido_Venda_Item_Reserva::Montar_SQL_Reservas_da_Entrega() const
{
    return QStringLiteral("Select *  From VD_Pedido_Item_Entrega_Reserva  Where ID_Empresa = %1 and ID_Pedido_Venda = %2"
                          " and ID_Pedido_Venda_Item = %3 and Data_Entrega_Item_PV = %4")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(ID_Pedido_Venda_Item),
             Data_Entrega_Item_PV.isValid() ? vx::sqlDate(Data_Entrega_Item_PV.date()) : QStringLiteral("'19000101'"));
}

void TfrmVD_Pedido_Venda_Item_Reserva::FormShow()
{
    Ler_Propriedades();
    TfrmPadraoCadastro::FormShow();
    // Rebuilt here because the keys have only now been read. Both the default and the current
    // statement are set, so they start out identical.
    Sentenca_SQL_Padrao = Montar_SQL_Reservas_da_Entrega();
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsVD_Pedido_Item_Entrega_Reserva, Sentenca_SQL_Atual);
    // Company, order, item and date are already fixed by the query, so these four columns are
    // enough to find the reservation the opener asked for.
    cdsVD_Pedido_Item_Entrega_Reserva.locate(QStringLiteral("Serie_Lote;ID_Lote;ID_Almoxarifado;ID_Terceiro"),
                                             {vx::Value(Serie_Lote.trimmed()), vx::Value(ID_Lote), vx::Value(qint64(ID_Almoxarifado)),
                                              vx::Value(ID_Terceiro)},
                                             vx::LocateCaseInsensitive);
    // Called directly so that the display does not depend on locate having moved the cursor.
    cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
}

// ---- Showing the current reservation ----

void TfrmVD_Pedido_Venda_Item_Reserva::cdsVD_Pedido_Item_Entrega_ReservaAfterScroll()
{
    // Refreshes what the bound controls cannot show: lot texts, unit, open quantities and the
    // person who deactivated. It queries the database on each call, so the figures reflect saved
    // rows and not the edit in progress.
    const vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva;
    // A row being inserted counts as a record even when the table is otherwise empty.
    const bool comRegistro = ds.active() && (ds.isEditing() || !ds.isEmpty());
    const std::optional<TLote_da_Reserva> lote = comRegistro ? Ler_Lote_da_Reserva(Reserva_da_Linha(ds)) : std::nullopt;
    edtLote->setText(lote ? lote->Numero_de_Lote : QString());
    edtDescr_Lote->setText(lote ? lote->Descricao_Lote : QString());
    edtTerceiro->setText(lote ? lote->Terceiro : QString());
    edtAlmoxarifado->setText(lote ? lote->Almoxarifado : QString());
    lblCodigo_Unidade->setText(lote ? lote->Codigo_Unidade : QString());
    // The free lot balance is only reset here and is loaded in btnProcura_LoteClick. With no lot
    // on the row it becomes zero, so a new reservation cannot pass the balance check until a lot
    // is picked.
    if (!lote)
        FQtde_Lote_Atual = vx::Decimal();

    const QString entrega = QStringLiteral("ID_Pedido_Venda = %1 and ID_Pedido_Venda_Item = %2 and Data_Entrega_Item_PV = %3")
                                .arg(vx::sqlNumber(ID_Pedido_Venda), vx::sqlNumber(ID_Pedido_Venda_Item),
                                     Data_Entrega_Item_PV.isValid() ? vx::sqlDate(Data_Entrega_Item_PV.date()) : QStringLiteral("'19000101'"));
    // Ordered minus already delivered, before any reservation is considered.
    Qtde_Faltante_PV_Item_Entrega = Ler_Quantidade_Saldo(Select_Generico_Valor_SVD(
        QStringLiteral("Select IsNull(Quantidade_Pedida_Item_PV, 0) - IsNull(Quantidade_Atendida_Item_PV, 0)  From VD_Pedido_Item_Entrega"
                       "  Where ")
        + entrega));
    const vx::Decimal reservado = Ler_Quantidade_Saldo(Select_Generico_Valor_SVD(
        QStringLiteral("Select IsNull(Sum(Quantidade_Reservada_PV), 0)  From VD_Pedido_Item_Entrega_Reserva  Where ID_Empresa = %1 and ")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual))
        + entrega + QStringLiteral(" and Reserva_Ativa = 'S'")));
    // With 100 ordered, 30 delivered and 50 actively reserved, 70 are pending and 20 remain to be
    // reserved. If 80 were reserved the difference would be -10, and the floor turns it into 0.
    // While editing, the saved quantity of the current row is part of the reserved sum.
    Qtde_Faltante_Atual = std::max(Qtde_Faltante_PV_Item_Entrega - reservado, vx::Decimal());

    // An active and confirmed reservation keeps its quantity locked, even in edit mode.
    const bool pronta = Campo("Reserva_Ativa")->asString().trimmed() == QLatin1String("S")
                        && Campo("Reserva_Confirm")->asString().trimmed() == QLatin1String("S");
    edtQuantidade->setEnabled(Editando() && !pronta);
    edtResponsavel_Desativacao->setText(comRegistro && Combo_Ativa_Nao()
                                            ? Retornar_Descricao_Entidade(int(Campo("ID_Resp_Desativacao_Reserva")->asInteger()))
                                            : QString());
}

// ---- Picking the lot ----

void TfrmVD_Pedido_Venda_Item_Reserva::btnProcura_LoteClick()
{
    // The picked lot is written straight into the row's fields, so the dataset must already be in
    // insert or edit state.
    if (!cdsVD_Pedido_Item_Entrega_Reserva.isEditing())
        return;
    const std::optional<Lote_Escolhido_Saldos> lote = Escolher_Lote_no_Saldo(this, 2);
    // A cancelled choice or a lot awaiting inspection leaves the row exactly as it was.
    if (!lote || Verificar_Lote_Aguardando_Inspecao(lote->Serie_Lote, int(lote->ID_Lote)))
        return;
    Campo("ID_Almoxarifado")->setAsInteger(lote->ID_Almoxarifado);
    Campo("ID_Terceiro")->setAsInteger(lote->ID_Terceiro);
    Campo("Serie_Lote")->setAsString(lote->Serie_Lote);
    Campo("ID_Lote")->setAsInteger(lote->ID_Lote);
    FQtde_Lote_Atual = lote->Saldo_Lote - lote->Qtde_Reservada;
    // Suggests the smaller of the lot's free balance and the delivery's open quantity. A lot
    // holding 500 with 420 reserved has 80 free: if the delivery lacks 20 the suggestion is 20, if
    // it lacks 120 it is 80.
    Campo("Quantidade_Reservada_PV")->setAsDecimal(FQtde_Lote_Atual < Qtde_Faltante_Atual ? FQtde_Lote_Atual : Qtde_Faltante_Atual);
    // The scroll event is ignored outside browse state, so the lot, warehouse and unit texts must
    // be refreshed by hand from the keys just written.
    cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
}

// ---- New reservation and editing ----

void TfrmVD_Pedido_Venda_Item_Reserva::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The base form decides whether the insert starts; without it there is no new row to fill.
    if (cdsVD_Pedido_Item_Entrega_Reserva.state() != vx::DataSetState::Insert)
        return;
    // The key comes from the opener and not from the user, whose order, item and date controls are
    // read-only.
    Campo("ID_Pedido_Venda")->setAsInteger(ID_Pedido_Venda);
    Campo("ID_Pedido_Venda_Item")->setAsInteger(ID_Pedido_Venda_Item);
    if (Data_Entrega_Item_PV.isValid())
        Campo("Data_Entrega_Item_PV")->setAsDateTime(QDateTime(Data_Entrega_Item_PV.date(), QTime(0, 0)));
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("Reserva_Ativa")->setAsString(QStringLiteral("S"));
    Campo("Reserva_Confirm")->setAsString(QStringLiteral("N"));
    lblCodigo_Unidade->clear();
    // A new row has no saved quantity in the reserved sum, so Validar_Quantidade_Reservada has
    // nothing to add back.
    Qtde_PV_Antes_da_Alteracao = vx::Decimal();
    Habilitar_Edicao(true);
    // Must follow Habilitar_Edicao, which enables the combo. A reservation is created active and
    // can only be deactivated by a later edit.
    dbcmbReserva_Ativa->setEnabled(false);
    btnProcura_Lote->setFocus();
    cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
    // Placed after the refresh, which sets this control by its own rule.
    edtQuantidade->setEnabled(true);
}

void TfrmVD_Pedido_Venda_Item_Reserva::btnAlterarClick()
{
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva;
    // Asked before the base form opens the edit, so a refusal leaves the dataset in browse state.
    if (const QString recusa = Recusa_Alteracao_Reserva(ds); !recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    if (ds.state() != vx::DataSetState::Edit)
        return;
    // Remembers the saved quantity before the user can change it. An inactive reservation gives
    // zero because the reserved sum counts active rows only, and adding its quantity back would
    // overstate what is open.
    Qtde_PV_Antes_da_Alteracao = Campo("Reserva_Ativa")->asString().trimmed() == QLatin1String("S") ? Quantidade() : vx::Decimal();
    Habilitar_Edicao(true);
    btnProcura_Lote->setFocus();
    // Must come after Habilitar_Edicao, which enables the quantity unconditionally; the refresh
    // locks it again for a confirmed reservation.
    cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
}

// ---- Confirm ----

int TfrmVD_Pedido_Venda_Item_Reserva::Retornar_Tipo_Pedido_Venda() const
{
    // If no order is found, the empty text converts to 0, which matches no type tested here.
    return Select_Generico_Valor_SVD(QStringLiteral("Select ID_Tipo_Pedido_Venda  From VD_Pedido  Where ID_Empresa = %1 and ID_Pedido_Venda = %2")
                                         .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Pedido_Venda)))
        .trimmed()
        .toInt();
}

// Runs the checks in sequence and stops at the first refusal, leaving the row in edit mode so the
// user can correct it. Nothing is saved until the base handler is reached.
void TfrmVD_Pedido_Venda_Item_Reserva::btnconfirmarClick()
{
    if (!Gravar_Controle_Atual())
        return;
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva;
    if (!ds.isEditing())
        return;
    // Taken once the current control has been written. The lot checks use this copy, while
    // Quantidade and Combo_Ativa_Nao read the dataset directly.
    const TReserva_Entrega_Lote reserva = Reserva_da_Linha(ds);
    // Both kinds of order follow the same lot ownership rule. The order type is queried only when
    // the first test fails.
    const bool beneficiamento =
        Verificar_Pedido_Venda_Beneficiamento(ID_Pedido_Venda) || Retornar_Tipo_Pedido_Venda() == Reserva_PV::kTipo_Retorno_sem_Condicoes;
    if (const QString recusa = Verificar_Lote_para_Pedido(reserva, beneficiamento, ID_Cliente, Reserva_PV::kTextos_Propriedade);
        !recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    if (const QString recusa = Verificar_Sub_Produto_Reserva(reserva); !recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    // These two checks apply to new rows only: FQtde_Lote_Atual is filled by picking a lot, and an
    // existing reservation can be edited without picking one.
    if (ds.state() == vx::DataSetState::Insert) {
        if (!Almoxarifado_Permite_Reserva(reserva.ID_Almoxarifado)) {
            vx::information(QStringLiteral("Lote alocado em Almoxarifado que não permite a reserva!"));
            return;
        }
        if (Quantidade().round(3) > FQtde_Lote_Atual.round(3)) {
            vx::information(QStringLiteral("Quantidade fornecida é superior ao saldo do lote!"));
            return;
        }
    }
    // Applies whenever the row is being saved as inactive; a lot tied to a shipment must keep its
    // reservation.
    if (Combo_Ativa_Nao() && Verificar_Lote_Vinculado_a_Expedicao(reserva)) {
        vx::information(QStringLiteral("Lote vinculado a expedição! Não pode ser desativada a reserva!"));
        return;
    }
    if (!Validar_Quantidade_Reservada()) {
        vx::information(QStringLiteral("A Quantidade fornecida é inválida."));
        edtQuantidade->setFocus();
        return;
    }
    if (const QString certificado = Verificar_Certificado_Reserva(reserva, !Combo_Ativa_Nao()); !certificado.isEmpty()) {
        vx::information(certificado);
        return;
    }
    // Runs on the row before the base form saves it. When the result is Limpo, the unbound name
    // field has to be cleared separately.
    if (Carimbar_Desativacao_Reserva(ds) == TCarimbo_Desativacao::Limpo)
        edtResponsavel_Desativacao->clear();
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the controls stay enabled, so the user can try again or cancel.
    if (!Atualizacao_OK)
        return;
    Habilitar_Edicao(false);
    // The saved quantity changes the reserved sum, so the open figures are queried again.
    cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
}

// Tests the quantity against the lot's free balance first, then against the delivery. The
// behaviour check lifts only the delivery limits; the lot limit holds for everyone.
bool TfrmVD_Pedido_Venda_Item_Reserva::Validar_Quantidade_Reservada()
{
    const vx::Decimal q = Quantidade().round(3);
    const vx::Decimal A = Qtde_PV_Antes_da_Alteracao;
    if (!Quantidade_Reserva_Valida(q, Saldo_Livre_da_Reserva(Reserva_da_Linha(cdsVD_Pedido_Item_Entrega_Reserva)), A))
        return false;
    if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Reservas_de_PV, false))
        return true;
    // Adding A back keeps the row from competing with its own saved quantity. With 70 pending and
    // 50 reserved, 30 of them by this row, 20 are open and the row may go up to 50; 51 is refused.
    // For an inactive row A is 0 and the limit is 20.
    return q <= Qtde_Faltante_PV_Item_Entrega.round(3) && q <= (Qtde_Faltante_Atual + A).round(3);
}

// ---- Delete ----

bool TfrmVD_Pedido_Venda_Item_Reserva::Gravar_Desativacao(const QDateTime &Data, qint64 Responsavel)
{
    // Writes the stamp and sends it to the server at once. btnExcluirClick uses it both to set the
    // stamp and to put the earlier one back.
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva;
    ds.edit();
    // Date and person are written as a pair or cleared as a pair, so an invalid date or a person
    // below 1 never leaves half a stamp.
    if (Responsavel >= 1 && Data.isValid()) {
        Campo("Data_Desativacao_Reserva")->setAsDateTime(Data);
        Campo("ID_Resp_Desativacao_Reserva")->setAsInteger(Responsavel);
    } else {
        Campo("Data_Desativacao_Reserva")->clear();
        Campo("ID_Resp_Desativacao_Reserva")->clear();
    }
    ds.post();
    // No errors are tolerated, and a count of zero means the change was accepted. Otherwise the
    // pending change is dropped, so it cannot travel with a later save.
    const bool gravada = ds.applyUpdates(0) == 0;
    if (!gravada)
        ds.cancelUpdates();
    Navegar(true); // the edit was the window's own, never the user's
    return gravada;
}

// Stamps, deletes, and restores the stamp if the deletion does not go through. The permission test
// comes first, so a refused user changes nothing.
void TfrmVD_Pedido_Venda_Item_Reserva::btnExcluirClick()
{
    // An order that is not found reads as status 0, and deletion then depends on the user's
    // permission.
    const int status = Select_Generico_Valor_SVD(
                           QStringLiteral("Select ID_Status_Pedido_Venda  From VD_Pedido  Where ID_Empresa = %1 and ID_Pedido_Venda = %2")
                               .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ID_Pedido_Venda)))
                           .trimmed()
                           .toInt();
    if (status != 1 && !frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Excluir_Reservas_de_PV, false)) {
        vx::information(QStringLiteral("As Reservas não podem ser excluídas, somente desativadas!"));
        return;
    }
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva;
    // With no row to stamp, or with an edit still open, the base form handles the request alone.
    // Stamping during an edit would post the user's unfinished changes.
    if (!ds.active() || ds.isEmpty() || ds.isEditing()) {
        TfrmPadraoCadastro::btnExcluirClick();
        return;
    }
    // The stamp goes to the server first, so the deleted row's last state names who removed it.
    vx::Field *data = Campo("Data_Desativacao_Reserva");
    // Keeps the earlier stamp for the restore below. An invalid date and a person of 0 stand for
    // no stamp, which Gravar_Desativacao turns back into empty fields.
    const QDateTime dataAnterior = data->isNull() ? QDateTime() : data->asDateTime();
    const qint64 respAnterior = Campo("ID_Resp_Desativacao_Reserva")->isNull() ? 0 : Campo("ID_Resp_Desativacao_Reserva")->asInteger();
    // If the stamp cannot be saved the deletion is abandoned, since the row would vanish without
    // naming who removed it.
    if (!Gravar_Desativacao(Agora_em_Segundos(), frmMain->Entidade_Atual))
        return;
    TfrmPadraoCadastro::btnExcluirClick();
    // The row still exists, so it must not go on showing a removal that did not happen.
    if (!Atualizacao_OK)
        Gravar_Desativacao(dataAnterior, respAnterior);
    cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
}

// ---- Cancel, filter, label ----

void TfrmVD_Pedido_Venda_Item_Reserva::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // The base form ends the edit but does not know these controls, so they are locked here.
    Habilitar_Edicao(false);
}

void TfrmVD_Pedido_Venda_Item_Reserva::btnFiltrarClick()
{
    TfrmPadraoCadastro::btnFiltrarClick();
    // Filtering can change the current row, and the unbound texts and open quantities must follow
    // it.
    cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
}

void TfrmVD_Pedido_Venda_Item_Reserva::btnImprimirClick()
{
    Imprimir_Etiqueta_Reserva_Atual(this, cdsVD_Pedido_Item_Entrega_Reserva);
}

void registerWindows_UfrmVD_Pedido_Venda_Item_Reserva()
{
    // The string is the name under which the window is registered, so it must match what openers
    // ask for.
    vx::registerWindow<TfrmVD_Pedido_Venda_Item_Reserva>(QStringLiteral("TfrmVD_Pedido_Venda_Item_Reserva"));
}
