/*
 * Runs the window that lists, adds, changes and deactivates the sales-order reservations held
 * against one lot. The constructor builds the dataset fields and widgets, and FormShow then reads
 * the lot key from the window's properties and reopens the query with it. Including or altering a
 * row unlocks the inputs and notes the earlier quantity; confirming runs Verificar_Reserva before
 * the base class saves. The after-scroll routine fills the display boxes from the current row and
 * is called by hand after each change of editing state, because the dataset hook reacts only while
 * browsing.
 */
#include "client/dispatch/UfrmPR_Pedidos_por_Lote_Reservado.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Procura_Entrega_Pedido_Venda.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/stock/Reserva_Entrega_Lote.h"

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

namespace {

// Passed to Verificar_Lote_para_Pedido in Verificar_Reserva. The initialisation is positional, so
// the texts must keep the order of the struct's members.
const TTextos_Propriedade_Lote kPedidosLote_Textos_Propriedade = {
    QStringLiteral("Lote não pertencente a empresa atual, o que exije que o P.V. seja de Serviços de Beneficiamento!!!"),
    QStringLiteral("Lote não pertencente a Empresa Atual e também não pertencente ao Cliente do Pedido de Venda de Beneficiamento!!!"),
    QStringLiteral("Lote pertence a empresa atual. Não é permitido que o mesmo seja aplicado a Pedidos de Venda de Beneficiamento!!!")};

// Adds a captioned box with no dataset field behind it. Its content comes from setText calls in
// this form, so it has to be refreshed whenever the current row changes.
QLineEdit *pedidosLoteExibicao(vx::FormBuilder &linha, const QString &legenda, const QString &nome)
{
    auto *edit = linha.field<QLineEdit>(legenda, nome);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

TfrmPR_Pedidos_por_Lote_Reservado::TfrmPR_Pedidos_por_Lote_Reservado(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPR_Pedidos_por_Lote_Reservado"));
    setWindowTitle(QStringLiteral("Pedidos com quantidades reservadas do Lote"));
    Atalhos_Somente_Habilitados = true;
    btnImprimir->setVisible(true);
    vx::setHint(btnImprimir, QStringLiteral("Imprimir Etiqueta"));

    // ---- Fields, in the record's order ----
    using vx::FieldType;
    // These names are also the keys used by Campo and by the locate in FormShow, so renaming one
    // means changing those strings too.
    auto form = Formulario(cdsVD_Pedido_Item_Entrega_Reserva);
    vx::Field *pedido = form.field({"ID_Pedido_Venda", "Pedido", FieldType::Integer, 0, vx::Required});
    vx::Field *item = form.field({"ID_Pedido_Venda_Item", "Item", FieldType::Integer, 0, vx::Required});
    vx::Field *entrega = form.field({"Data_Entrega_Item_PV", "Entrega", FieldType::Date, 0, vx::Required});
    // The hidden columns from here to ID_Terceiro form the lot key. The user never types them;
    // btnIncluirClick copies them in from the form's members.
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Hidden});
    form.field({"Serie_Lote", "Série", FieldType::FixedString, 1, vx::Hidden});
    form.field({"ID_Lote", "Lote", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Almoxarifado", "Almoxarifado", FieldType::Integer, 0, vx::Hidden});
    form.field({"ID_Terceiro", "Terceiro", FieldType::Integer, 0, vx::Hidden});
    vx::Field *quantidade = form.field({"Quantidade_Reservada_PV", "Quantidade", FieldType::BCD, 3, vx::Required});
    // Eighteen digits with three decimals, the same scale Verificar_Reserva rounds to when it
    // compares the quantity with the free balance.
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("####0.000"));
    vx::Field *ativa = form.field({"Reserva_Ativa", "Reserva Ativa", FieldType::FixedString, 1, vx::Required});
    vx::Field *confirmada = form.field({"Reserva_Confirm", "Reserva Confirmada", FieldType::FixedString, 1});
    vx::Field *dataConfirmacao = form.field({"Data_Conf_Reserva", "Data Confirmação", FieldType::DateTime});
    form.field({"ID_Resp_Conf_Reserva", "Resp. Confirmação", FieldType::Integer, 0, vx::Hidden});
    vx::Field *desativacao = form.field({"Data_Desativacao_Reserva", "Data Desativação", FieldType::DateTime});
    form.field({"ID_Resp_Desativacao_Reserva", "Resp. Desativação", FieldType::Integer, 0, vx::Hidden});

    // ---- Form page ----
    auto linha1 = form.row();
    edtLote = pedidosLoteExibicao(linha1.layout(), QStringLiteral("Lote"), QStringLiteral("edtLote"));
    edtDescricao_Lote = pedidosLoteExibicao(linha1.layout(), QStringLiteral("Descrição do Lote"), QStringLiteral("edtDescricao_Lote"));

    auto linha2 = form.row();
    edtTerceiro = pedidosLoteExibicao(linha2.layout(), QStringLiteral("Proprietário"), QStringLiteral("edtTerceiro"));
    edtAlmoxarifado = pedidosLoteExibicao(linha2.layout(), QStringLiteral("Almoxarifado"), QStringLiteral("edtAlmoxarifado"));

    auto linha3 = form.row();
    // Order, item and delivery date are read-only because they identify one delivery together;
    // btnProcura_Pedido_VendaClick writes the three as a set.
    linha3.edit(pedido, QStringLiteral("dbedtID_Pedido_Venda"))->setReadOnly(true);
    linha3.edit(item, QStringLiteral("dbedtID_Pedido_Venda_Item"))->setReadOnly(true);
    linha3.edit(entrega, QStringLiteral("dbedtData_Entrega_Item_PV"))->setReadOnly(true);
    btnProcura_Pedido_Venda =
        linha3.layout().add<QToolButton>(QStringLiteral("btnProcura_Pedido_Venda"), nullptr, QStringLiteral("Procurar Entrega do Pedido de Venda"));
    btnProcura_Pedido_Venda->setText(QStringLiteral("..."));
    vx::setHint(btnProcura_Pedido_Venda, QStringLiteral("Procurar Entrega do Pedido de Venda"));
    vx::onClick(btnProcura_Pedido_Venda, [this] { btnProcura_Pedido_VendaClick(); });
    edtCliente = pedidosLoteExibicao(linha3.layout(), QStringLiteral("Cliente"), QStringLiteral("edtCliente"));

    auto linha4 = form.row();
    edtQuantidade = linha4.calc(quantidade, QStringLiteral("edtQuantidade"));
    edtQuantidade->setDisplayFormat(QStringLiteral("####0.000"));
    edtQuantidade->setDotAsComma(true);
    lblCodigo_Unidade = linha4.layout().label(QStringLiteral("lblCodigo_Unidade"), QString());
    dbcmbReserva_Ativa = linha4.yesNo(ativa, QStringLiteral("dbcmbReserva_Ativa"));

    auto linha5 = form.row();
    dbcmbReserva_Confirm = linha5.yesNo(confirmada, QStringLiteral("dbcmbReserva_Confirm"));
    linha5.edit(dataConfirmacao, QStringLiteral("dbedtData_Conf_Reserva"))->setReadOnly(true);

    auto linha6 = form.row();
    edtResponsavel_Desativacao =
        pedidosLoteExibicao(linha6.layout(), QStringLiteral("Responsável pela Desativação"), QStringLiteral("edtResponsavel_Desativacao"));
    linha6.edit(desativacao, QStringLiteral("dbedtData_Desativacao_Reserva"))->setReadOnly(true);
    form.stretch();

    // The form opens locked. Including or altering unlocks it, and cancelling or a successful save
    // locks it again.
    Habilitar_Edicao(false);
    // Habilitar_Edicao does not touch this combo, so it stays disabled during editing and the
    // confirmation flag is only displayed here.
    dbcmbReserva_Confirm->setEnabled(false);
    // Installed before Abrir_Cadastro so that scrolls raised by that opening are handled. Inserts
    // and edits are filtered out, which is why the code that starts or alters them calls the
    // refresh itself.
    cdsVD_Pedido_Item_Entrega_Reserva.afterScroll = [this](vx::ClientDataSet &ds) {
        if (ds.state() == vx::DataSetState::Browse)
            cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
    };

    // The window properties have not been read yet, so this query runs with the members' initial
    // values. FormShow reopens the table with the real lot key.
    Abrir_Cadastro(QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Entrega_Reserva"), Montar_SQL_Reservas_do_Lote());
    lblCodigo_Unidade->clear();
}

vx::Field *TfrmPR_Pedidos_por_Lote_Reservado::Campo(const char *nome) const
{
    return cdsVD_Pedido_Item_Entrega_Reserva.fieldByName(QString::fromLatin1(nome));
}

// A null quantity becomes a default Decimal, so the checks can compare it without handling null
// themselves.
vx::Decimal TfrmPR_Pedidos_por_Lote_Reservado::Quantidade() const
{
    return Campo("Quantidade_Reservada_PV")->isNull() ? vx::Decimal() : Campo("Quantidade_Reservada_PV")->asDecimal();
}

// Only N counts as deactivated; a blank flag is treated as not deactivated. Trimming removes
// padding from the fixed-width column.
bool TfrmPR_Pedidos_por_Lote_Reservado::Combo_Ativa_Nao() const
{
    return Campo("Reserva_Ativa")->asString().trimmed() == QLatin1String("N");
}

// Switches the three inputs together. Callers refine the result afterwards: the after-scroll
// routine decides again on the quantity and btnIncluirClick disables the active flag, so this call
// has to come first.
void TfrmPR_Pedidos_por_Lote_Reservado::Habilitar_Edicao(bool Sim)
{
    edtQuantidade->setEnabled(Sim);
    dbcmbReserva_Ativa->setEnabled(Sim);
    btnProcura_Pedido_Venda->setEnabled(Sim);
}

// ---- Opening ----

void TfrmPR_Pedidos_por_Lote_Reservado::Ler_Propriedades()
{
    // An invalid result leaves the member as it was. The series is trimmed because it goes into
    // both the SQL filter and new rows.
    if (const QVariant v = vx::takeProperty(this, "Serie_Lote"); v.isValid())
        Serie_Lote = v.toString().trimmed();
    vx::takeProperty(this, "ID_Lote", ID_Lote);
    vx::takeProperty(this, "ID_Almoxarifado", ID_Almoxarifado);
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    vx::takeProperty(this, "ID_Pedido_Venda", ID_Pedido_Venda);
    vx::takeProperty(this, "ID_Pedido_Venda_Item", ID_Pedido_Venda_Item);
    vx::takeProperty(this, "Data_Entrega_Item_PV", Data_Entrega_Item_PV);
    vx::takeProperty(this, "ID_Cliente", ID_Cliente);
    // Provisional text: FormShow ends with the after-scroll routine, which replaces it with the
    // client read for the current row, or with blank.
    if (const QVariant v = vx::takeProperty(this, "Cliente"); v.isValid())
        edtCliente->setText(v.toString());
}

// Filters on the whole lot key but not on Reserva_Ativa, so deactivated reservations are listed as
// well. Passing all five strings to one arg call substitutes them in a single pass, so a percent
// sign in the series cannot be taken for a placeholder.
QString TfrmPR_Pedidos_por_Lote_Reservado::Montar_SQL_Reservas_do_Lote() const
{
    return QStringLiteral("Select *  From VD_Pedido_Item_Entrega_Reserva  Where ID_Empresa = %1 and Serie_Lote = %2 and ID_Lote = %3"
                          " and ID_Almoxarifado = %4 and ID_Terceiro = %5")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote), vx::sqlNumber(ID_Almoxarifado),
             vx::sqlNumber(ID_Terceiro));
}

void TfrmPR_Pedidos_por_Lote_Reservado::FormShow()
{
    // The key must be read before the SQL is built from it, and the table reopened before the
    // locate can search the right rows.
    Ler_Propriedades();
    TfrmPadraoCadastro::FormShow();
    Sentenca_SQL_Padrao = Montar_SQL_Reservas_do_Lote();
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsVD_Pedido_Item_Entrega_Reserva, Sentenca_SQL_Atual);
    // Positions on the caller's delivery only when a date was supplied. The date is passed as
    // year-month-day text, without its time.
    if (Data_Entrega_Item_PV.isValid())
        cdsVD_Pedido_Item_Entrega_Reserva.locate(
            QStringLiteral("ID_Pedido_Venda;ID_Pedido_Venda_Item;Data_Entrega_Item_PV"),
            {vx::Value(qint64(ID_Pedido_Venda)), vx::Value(qint64(ID_Pedido_Venda_Item)), vx::Value(Data_Entrega_Item_PV.date().toString(Qt::ISODate))});
    cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
}

// ---- Showing the current reservation ----

void TfrmPR_Pedidos_por_Lote_Reservado::cdsVD_Pedido_Item_Entrega_ReservaAfterScroll()
{
    const vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva;
    // A row being edited counts even if the dataset reports itself empty, which covers the first
    // insert into an empty list.
    const bool comRegistro = ds.active() && (ds.isEditing() || !ds.isEmpty());
    // One lookup feeds all six displays below; when it yields nothing, they are all blanked so no
    // text from the previous row remains.
    const std::optional<TLote_da_Reserva> lote = comRegistro ? Ler_Lote_da_Reserva(Reserva_da_Linha(ds)) : std::nullopt;
    edtLote->setText(lote ? lote->Numero_de_Lote : QString());
    edtDescricao_Lote->setText(lote ? lote->Descricao_Lote : QString());
    edtTerceiro->setText(lote ? lote->Terceiro : QString());
    edtAlmoxarifado->setText(lote ? lote->Almoxarifado : QString());
    lblCodigo_Unidade->setText(lote ? lote->Codigo_Unidade : QString());
    edtCliente->setText(lote ? lote->Cliente : QString());

    // A reservation both active and confirmed has its quantity frozen. With S and N the box opens
    // during editing; with S and S it stays closed, even though btnAlterarClick has just enabled
    // it.
    const bool pronta = Campo("Reserva_Ativa")->asString().trimmed() == QLatin1String("S")
                        && Campo("Reserva_Confirm")->asString().trimmed() == QLatin1String("S");
    edtQuantidade->setEnabled(Editando() && !pronta);
    edtResponsavel_Desativacao->setText(comRegistro && Combo_Ativa_Nao()
                                            ? Retornar_Descricao_Entidade(int(Campo("ID_Resp_Desativacao_Reserva")->asInteger()))
                                            : QString());
}

// ---- Picking the delivery ----

void TfrmPR_Pedidos_por_Lote_Reservado::btnProcura_Pedido_VendaClick()
{
    if (!cdsVD_Pedido_Item_Entrega_Reserva.isEditing())
        return;
    // The callback presets the search window's status to approved and disables that selector, so
    // the user picks among approved orders.
    const TEntrega_Pedido_Venda entrega = Procurar_Entrega_Pedido_Venda(this, [](QWidget &w) {
        w.setProperty("dblkpID_Status_Pedido.KeyValue", vx::domain::Status_Pedido_Venda::Aprovado);
        w.setProperty("dblkpID_Status_Pedido.Enabled", false);
    });
    // An invalid date means no delivery was chosen; the row keeps its present values.
    if (!entrega.Data_Entrega_Item_PV.isValid())
        return;
    Campo("ID_Pedido_Venda")->setAsInteger(entrega.ID_Pedido_Venda);
    Campo("ID_Pedido_Venda_Item")->setAsInteger(entrega.ID_Pedido_Venda_Item);
    Campo("Data_Entrega_Item_PV")->setAsDateTime(QDateTime(entrega.Data_Entrega_Item_PV.date(), QTime(0, 0)));
    ID_Cliente = Retornar_Cliente_Pedido_Venda(int(entrega.ID_Pedido_Venda));
    // The hook is silent during editing, so the client box is refreshed here for the newly chosen
    // order.
    cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
}

// ---- Include, change, delete, cancel ----

void TfrmPR_Pedidos_por_Lote_Reservado::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The base class may not have started an insert; the row is filled only when it did.
    if (cdsVD_Pedido_Item_Entrega_Reserva.state() != vx::DataSetState::Insert)
        return;
    // Copying the form's lot key makes the new row match the filter that built the list.
    Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
    Campo("Serie_Lote")->setAsString(Serie_Lote);
    Campo("ID_Lote")->setAsInteger(ID_Lote);
    Campo("ID_Almoxarifado")->setAsInteger(ID_Almoxarifado);
    Campo("ID_Terceiro")->setAsInteger(ID_Terceiro);
    Campo("Reserva_Ativa")->setAsString(QStringLiteral("S"));
    Campo("Reserva_Confirm")->setAsString(QStringLiteral("N"));
    Qtde_Lote_Antes_da_Alteracao = vx::Decimal();
    Habilitar_Edicao(true);
    // Must follow Habilitar_Edicao(true), which has just enabled it. A new reservation therefore
    // cannot be entered as already deactivated.
    dbcmbReserva_Ativa->setEnabled(false);
    cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
    btnProcura_Pedido_Venda->setFocus();
}

void TfrmPR_Pedidos_por_Lote_Reservado::btnAlterarClick()
{
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva;
    // Asked before the base class opens the row for editing; a non-empty text is the reason for
    // refusal.
    if (const QString recusa = Recusa_Alteracao_Reserva(ds); !recusa.isEmpty()) {
        vx::information(recusa);
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    if (ds.state() != vx::DataSetState::Edit)
        return;
    // Captured before the user changes anything, for the quantity check at confirmation. An active
    // reservation of 10.000 gives 10.000; a deactivated one counts as holding nothing.
    Qtde_Lote_Antes_da_Alteracao = Combo_Ativa_Nao() ? vx::Decimal() : Quantidade();
    Habilitar_Edicao(true);
    cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
    edtQuantidade->setFocus();
}

// The base class handler is deliberately not called, so no row is removed. A reservation is ended
// by setting Reserva_Ativa to N.
void TfrmPR_Pedidos_por_Lote_Reservado::btnExcluirClick()
{
    vx::information(QStringLiteral("As Reservas não podem ser excluídas, somente desativadas!"));
}

void TfrmPR_Pedidos_por_Lote_Reservado::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Edicao(false);
    cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
}

// ---- Confirm ----

bool TfrmPR_Pedidos_por_Lote_Reservado::Verificar_Reserva()
{
    // The checks run in order and stop at the first refusal, which shows its message. Nothing is
    // written to the row here.
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva;
    const TReserva_Entrega_Lote reserva = Reserva_da_Linha(ds);
    const bool incluindo = ds.state() == vx::DataSetState::Insert;
    const auto recusar = [](const QString &texto) {
        vx::information(texto);
        return false;
    };
    const qint64 cliente = Retornar_Cliente_Pedido_Venda(reserva.ID_Pedido_Venda);
    if (const QString r = Verificar_Lote_para_Pedido(reserva, Verificar_Pedido_Venda_Beneficiamento(reserva.ID_Pedido_Venda), cliente,
                                                     kPedidosLote_Textos_Propriedade);
        !r.isEmpty())
        return recusar(r);
    const vx::Decimal livre = Saldo_Livre_da_Reserva(reserva);
    const vx::Decimal quantidade = Quantidade();
    // Applies to new reservations only. Rounding both sides to three decimals ignores finer
    // differences: against 12.000 free, 12.0004 passes and 12.001 is refused. Changes rely on the
    // later check, which also receives the earlier quantity.
    if (incluindo && quantidade.round(3) > livre.round(3))
        return recusar(QStringLiteral("Qtde. excede o saldo do lote!"));
    if (const QString r = Verificar_Sub_Produto_Reserva(reserva); !r.isEmpty())
        return recusar(r);
    // Checked on inclusion only, so an existing reservation can still be changed or deactivated in
    // a warehouse that does not permit new ones.
    if (incluindo && !Almoxarifado_Permite_Reserva(reserva.ID_Almoxarifado))
        return recusar(QStringLiteral("Lote alocado em Almoxarifado que não permite reserva!"));
    if (Combo_Ativa_Nao() && Verificar_Lote_Vinculado_a_Expedicao(reserva))
        return recusar(QStringLiteral("Lote vinculado a expedição! Não pode ser desativada a reserva!"));
    // Runs for new and changed rows alike, and returns the focus to the quantity once the message
    // has been shown.
    if (!Quantidade_Reserva_Valida(quantidade, livre, Qtde_Lote_Antes_da_Alteracao)) {
        recusar(QStringLiteral("A Quantidade fornecida é inválida."));
        edtQuantidade->setFocus();
        return false;
    }
    if (const QString r = Verificar_Certificado_Reserva(reserva, !Combo_Ativa_Nao()); !r.isEmpty())
        return recusar(r);
    return true;
}

void TfrmPR_Pedidos_por_Lote_Reservado::btnconfirmarClick()
{
    // Comes before the checks because they read the dataset row, not the widgets.
    if (!Gravar_Controle_Atual())
        return;
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva;
    if (!ds.isEditing() || !Verificar_Reserva())
        return;
    // The stamp is put on the row before the base class saves, so it goes out in the same write.
    // When it was cleared, the name shown is cleared too.
    if (Carimbar_Desativacao_Reserva(ds) == TCarimbo_Desativacao::Limpo)
        edtResponsavel_Desativacao->clear();
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the inputs stay unlocked and the change is not recorded as made.
    if (!Atualizacao_OK)
        return;
    // Stays true for the rest of the window's life; done reports it to the caller.
    Alteracao_Gravada = true;
    Habilitar_Edicao(false);
    cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
}

// ---- Label, closing ----

void TfrmPR_Pedidos_por_Lote_Reservado::btnImprimirClick()
{
    Imprimir_Etiqueta_Reserva_Atual(this, cdsVD_Pedido_Item_Entrega_Reserva);
}

void TfrmPR_Pedidos_por_Lote_Reservado::done(int result)
{
    // A save followed by a cancel still changed the lot: the list reloads on any save.
    setProperty("Atualizacao_OK", Alteracao_Gravada);
    TfrmPadraoCadastro::done(result);
}

void registerWindows_UfrmPR_Pedidos_por_Lote_Reservado()
{
    vx::registerWindow<TfrmPR_Pedidos_por_Lote_Reservado>(QStringLiteral("TfrmPR_Pedidos_por_Lote_Reservado"));
}
