/*
 * Shows which sales-order deliveries hold a reservation on one lot position and lets the user edit
 * a line or print its label. The constructor sets up the dataset, the header fields and the grid
 * but reads no rows; reading starts when the dialog is shown, after the opener's properties have
 * been copied into Lote and ReadOnly. The header and the grid run separate queries built from the
 * same Lote, so it has to be filled before either. A saved edit reloads the grid and raises a
 * flag, held as a member and mirrored in a dynamic property.
 */
#include "client/dispatch/UfrmPR_Reserva_Pedido_Venda_Item_Entrega.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Reserva_Entrega_Lote.h"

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
#include <QAction>
#include <QLineEdit>
#include <QShowEvent>

namespace {

// Behaviour 12 opens the customer data to a user who neither is a representative nor is linked to
// any; behaviour 38 is needed to open the reservation editor.
constexpr int kReservaLote_Comportamento_Clientes = 12;
constexpr int kReservaLote_Comportamento_Reservas = 38;
// In warehouse 2 the reservations cannot be changed; only in warehouse 6 can a label be printed.
constexpr int kReservaLote_Almox_Em_Processo = 2;
constexpr int kReservaLote_Almox_Prontos = 6;

// Goes through the text form of the property value; blank or unreadable text gives a default
// Decimal instead of an error.
vx::Decimal reservaLoteDecimal(const QVariant &v)
{
    return vx::Decimal::tryParse(v.toString().trimmed()).value_or(vx::Decimal());
}

// The sample text is only measured, never shown: its width in the field's own font, plus 16
// pixels, is the most the field may take.
QLineEdit *reservaLoteCampo(vx::FormBuilder &linha, const QString &rotulo, const QString &nome, const QString &amostra)
{
    QLineEdit *e = linha.field<QLineEdit>(rotulo, nome);
    e->setReadOnly(true);
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(amostra) + 16);
    return e;
}

} // namespace

TfrmPR_Reserva_Pedido_Venda_Item_Entrega::TfrmPR_Reserva_Pedido_Venda_Item_Entrega(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Reserva_Pedido_Venda_Item_Entrega"));
    setWindowTitle(QStringLiteral("Consulta de Pedidos de Venda para os quais o Lote está Reservado"));
    resize(1000, 460);
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva_Grid;
    ds.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Entrega_Reserva_Grid"));
    dsVD_Pedido_Item_Entrega_Reserva_Grid.setDataSet(&ds);
    dsVD_Pedido_Item_Entrega_Reserva_Grid.setAutoEdit(false);

    using vx::FieldType;
    // The names must match the column names of Sentenca_SQL_Reservas. The hidden ID_Terceiro is
    // the order's customer, not the lot's owner that Lote.ID_Terceiro holds; the double click
    // hands over both under different names.
    vx::declareFields(ds, {{"ID_Pedido_Venda", "Ped. Venda", FieldType::Integer},
                           {"ID_Pedido_Venda_Item", "Item", FieldType::Integer},
                           {"Nome_Fantasia", "Cliente", FieldType::String, 30},
                           {"Data_Entrega_Item_PV", "Entrega", FieldType::Date},
                           {"Descricao_Material_PV", "Descrição Material", FieldType::String},
                           {"Quantidade_Pendente_Item_PV", "Qtde. Pendente Entrega", FieldType::BCD, 3},
                           {"Quantidade_Reservada_PV", "Qtde. Reservada", FieldType::BCD, 3},
                           {"Reserva_Ativa", "Ativa", FieldType::String, 1},
                           {"ID_Produto", "ID_Produto", FieldType::Integer, 0, vx::Hidden},
                           {"ID_Terceiro", "ID_Terceiro", FieldType::Integer, 0, vx::Hidden},
                           {"Descricao_Produto", "Descricao_Produto", FieldType::String, 0, vx::Hidden}});
    // Both quantities keep three decimals, and the mask forces a digit before the separator, so a
    // half is shown with a leading zero.
    for (const char *nome : {"Quantidade_Pendente_Item_PV", "Quantidade_Reservada_PV"}) {
        vx::Field *f = ds.fieldByName(QLatin1String(nome));
        f->setPrecision(18, 3);
        f->setDisplayFormat(QStringLiteral("###,##0.000"));
    }

    vx::FormBuilder form(this);
    auto linha1 = form.row();
    // The sample leaves room for one wide letter and seven digits; the text shown is the series
    // followed by the lot number.
    edtLote = reservaLoteCampo(linha1, QStringLiteral("Lote:"), QStringLiteral("edtLote"), QStringLiteral("W0000000"));
    edtAlmoxarifado = reservaLoteCampo(linha1, QStringLiteral("Almoxarifado:"), QStringLiteral("edtAlmoxarifado"), QString(30, QLatin1Char('W')));
    edtProprietario = reservaLoteCampo(linha1, QStringLiteral("Proprietário:"), QStringLiteral("edtProprietario"), QString(30, QLatin1Char('W')));
    linha1.stretch();
    auto linha2 = form.row();
    edtDescricao_Lote = reservaLoteCampo(linha2, QStringLiteral("Descrição:"), QStringLiteral("edtDescricao_Lote"), QString(60, QLatin1Char('n')));
    edtSaldo_Lote = reservaLoteCampo(linha2, QStringLiteral("Saldo:"), QStringLiteral("edtSaldo_Lote"), QStringLiteral("00.000.000,000"));
    edtQtde_Reservada = reservaLoteCampo(linha2, QStringLiteral("Qtde. Reservada:"), QStringLiteral("edtQtde_Reservada"), QStringLiteral("00.000.000,000"));
    linha2.stretch();
    grdVD_Pedido_Item_Entrega_Reserva = form.add(QStringLiteral("grdVD_Pedido_Item_Entrega_Reserva"),
                                                 new vx::DBGrid(&dsVD_Pedido_Item_Entrega_Reserva_Grid), QStringLiteral("Reservas do Lote"));
    vx::DBGrid *grade = grdVD_Pedido_Item_Entrega_Reserva;
    // Rows are never edited in place: a change goes through the window opened by the double click,
    // and the grid is then read again.
    grade->setReadOnly(true);
    grade->setConfirmDelete(false);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->onTitleClick = [](vx::Field *f) { vx::DBGrid::sortByField(f); };
    grade->onDoubleClick = [this] { vx::guarded([this] { grdVD_Pedido_Item_Entrega_ReservaDblClick(); }); };
    mnImprimir_Etiqueta = new QAction(QStringLiteral("Imprimir Etiqueta"), grade);
    mnImprimir_Etiqueta->setObjectName(QStringLiteral("mnImprimir_Etiqueta"));
    QObject::connect(mnImprimir_Etiqueta, &QAction::triggered, this, [this] { vx::guarded([this] { mnImprimir_EtiquetaClick(); }); });
    // With this policy Qt builds the pop-up from the actions added to the grid; under the default
    // policy the added action would not appear there.
    grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    grade->addAction(mnImprimir_Etiqueta);
}

void TfrmPR_Reserva_Pedido_Venda_Item_Entrega::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt also sends a show event when the window system brings the window back, for instance after
    // minimising. Those are spontaneous and are skipped, so that restoring the window does not run
    // the queries again.
    if (!event->spontaneous())
        vx::guarded([this] { FormShow(); });
}

// Copies what the opener set into the members. Without a valid "Lote" property the members keep
// their present values.
void TfrmPR_Reserva_Pedido_Venda_Item_Entrega::Ler_Propriedades()
{
    if (const QVariant v = vx::takeProperty(this, "Lote"); v.isValid()) {
        // A key missing from the map does not fail: the text becomes empty and the numbers become
        // 0, and the queries then look for exactly those values.
        const QVariantMap m = v.toMap();
        Lote.Serie_Lote = m.value(QStringLiteral("Serie_Lote")).toString().trimmed();
        Lote.ID_Lote = m.value(QStringLiteral("ID_Lote")).toLongLong();
        Lote.ID_Almoxarifado = m.value(QStringLiteral("ID_Almoxarifado")).toInt();
        Lote.ID_Terceiro = m.value(QStringLiteral("ID_Terceiro")).toLongLong();
        Lote.Saldo_Lote = reservaLoteDecimal(m.value(QStringLiteral("Saldo_Lote")));
        Lote.Qtde_Reservada = reservaLoteDecimal(m.value(QStringLiteral("Qtde_Reservada")));
    }
    vx::takeProperty(this, "ReadOnly", ReadOnly);
}

// The order matters: the properties come first, because the header and the grid select both take
// their keys from Lote.
void TfrmPR_Reserva_Pedido_Venda_Item_Entrega::FormShow()
{
    Ler_Propriedades();
    // Published before any edit, so the opener finds a definite false when nothing was saved. The
    // member is not reset here, so a second show keeps an earlier true.
    setProperty("Modificacoes_Efetuadas_na_Reserva", Modificacoes_Efetuadas_na_Reserva);
    Mostrar_Cabecalho();
    Reabrir_Tabela(cdsVD_Pedido_Item_Entrega_Reserva_Grid, Sentenca_SQL_Reservas());
}

void TfrmPR_Reserva_Pedido_Venda_Item_Entrega::Mostrar_Cabecalho()
{
    // Only company, series and number, because the lot's description is looked up with this same
    // condition; the sum of reservations adds warehouse and owner to it.
    const QString posicao = QStringLiteral("ID_Empresa = %1 and Serie_Lote = %2 and ID_Lote = %3")
                                .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Lote.Serie_Lote), vx::sqlNumber(Lote.ID_Lote));
    // Adds up the active reservations only, though the grid lists the inactive ones too. With
    // active lines of 200 and 150 and an inactive one of 80, the header shows 350.
    const vx::Decimal reservado = vx::strToDecimalDef(Select_Generico_Valor_SVD(
        QStringLiteral("Select Sum(Quantidade_Reservada_PV)  From VD_Pedido_Item_Entrega_Reserva  Where %1 and ID_Almoxarifado = %2"
                       " and ID_Terceiro = %3 and Reserva_Ativa = 'S'")
            .arg(posicao, vx::sqlNumber(Lote.ID_Almoxarifado), vx::sqlNumber(Lote.ID_Terceiro))));
    // A sum of zero leaves the quantity handed over by the opener in place; any other sum replaces
    // it.
    if (!reservado.isZero())
        Lote.Qtde_Reservada = reservado;
    // Series A with lot 123 reads A000123.
    edtLote->setText(Lote.Serie_Lote + Preencher_Zeros_Esquerda(QString::number(Lote.ID_Lote), 6));
    edtAlmoxarifado->setText(Select_Generico_Valor_SVD(
        QStringLiteral("Select Nome_Almoxarifado  From PG_Almoxarifado  Where ID_Almoxarifado = %1").arg(vx::sqlNumber(Lote.ID_Almoxarifado))));
    // The owner is found by company and id together, as in the grid's join to the same table,
    // while the warehouse above needs only its id.
    edtProprietario->setText(Select_Generico_Valor_SVD(QStringLiteral("Select Nome_Fantasia  From PG_Terceiro  Where ID_Empresa = %1 and ID_Terceiro = %2")
                                                           .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Lote.ID_Terceiro))));
    edtDescricao_Lote->setText(Select_Generico_Valor_SVD(QStringLiteral("Select Descricao_Lote  From CE_Lote  Where ") + posicao));
    // The balance is the one the opener handed over; it is not read from the database here.
    edtSaldo_Lote->setText(vx::formatFloat(QStringLiteral("##,##0.000"), Lote.Saldo_Lote));
    edtQtde_Reservada->setText(vx::formatFloat(QStringLiteral("##,##0.000"), Lote.Qtde_Reservada));
}

// Builds a visibility condition first and then places it inside the select. It does not filter
// rows: a reservation of a customer the user may not see is still listed, with the name blank and
// the pending quantity null, so the lot's reservations stay complete.
QString TfrmPR_Reserva_Pedido_Venda_Item_Entrega::Sentenca_SQL_Reservas() const
{
    // Who may see the customer: a representative his own customers, a user linked to
    // representatives theirs, anyone else all of them with behaviour 12.
    QString visivel = QStringLiteral("1 = 0");
    const QString clientesDe = QStringLiteral("V.ID_Terceiro In (Select TR.ID_Terceiro From PG_Terceiro_Representante TR"
                                              " Where TR.ID_Representante In (%1))");
    // The condition starts out false and the first matching case decides. A representative
    // therefore sees only his own customers even if he also has behaviour 12.
    if (frmMain->ID_Representante_Atual > 0) {
        visivel = clientesDe.arg(vx::sqlNumber(frmMain->ID_Representante_Atual));
    } else if (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
        // The linked ids are a text, so they pass through sqlNumberList before entering the
        // select. If that gives nothing usable the condition stays false, and behaviour 12 is not
        // tried, because this branch has already been taken.
        const std::optional<QString> lista = vx::sqlNumberList(frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual);
        if (lista && !lista->isEmpty())
            visivel = clientesDe.arg(*lista);
    } else if (frmMain->Verificar_Comportamento_Entidade(kReservaLote_Comportamento_Clientes, false)) {
        visivel = QStringLiteral("1 = 1");
    }
    // Pending is ordered minus delivered, a null delivered counting as 0: 1000 ordered and 400
    // delivered give 600. The delivery is matched by order, item and date; when none matches, the
    // left join keeps the reservation with a null pending quantity. %1 occurs twice and the single
    // arg call fills both places. %6 is the lot's owner, whereas the customer comes from the
    // order.
    return QStringLiteral("Select R.ID_Pedido_Venda, R.ID_Pedido_Venda_Item,"
                          " Case When %1 Then T.Nome_Fantasia Else '' End as Nome_Fantasia, R.Data_Entrega_Item_PV,"
                          " I.Descricao_Material_PV,"
                          " Case When %1 Then E.Quantidade_Pedida_Item_PV - IsNull(E.Quantidade_Atendida_Item_PV, 0) Else Null End"
                          " as Quantidade_Pendente_Item_PV,"
                          " R.Quantidade_Reservada_PV, R.Reserva_Ativa, L.ID_Produto, V.ID_Terceiro, P.Descricao_Produto"
                          "  From VD_Pedido_Item_Entrega_Reserva R"
                          "  Join CE_Lote L On L.ID_Empresa = R.ID_Empresa and L.Serie_Lote = R.Serie_Lote and L.ID_Lote = R.ID_Lote"
                          "  Left Join CE_Produto P On P.ID_Produto = L.ID_Produto"
                          "  Join VD_Pedido V On V.ID_Pedido_Venda = R.ID_Pedido_Venda"
                          "  Left Join PG_Terceiro T On T.ID_Terceiro = V.ID_Terceiro and T.ID_Empresa = V.ID_Empresa"
                          "  Left Join VD_Pedido_Item_Entrega E On E.ID_Pedido_Venda = R.ID_Pedido_Venda"
                          " and E.ID_Pedido_Venda_Item = R.ID_Pedido_Venda_Item and E.Data_Entrega_Item_PV = R.Data_Entrega_Item_PV"
                          "  Left Join VD_Pedido_Item I On I.ID_Pedido_Venda = R.ID_Pedido_Venda and I.ID_Pedido_Venda_Item = R.ID_Pedido_Venda_Item"
                          "  Where R.ID_Empresa = %2 and R.Serie_Lote = %3 and R.ID_Lote = %4 and R.ID_Almoxarifado = %5 and R.ID_Terceiro = %6"
                          "  Order By R.ID_Pedido_Venda, R.ID_Pedido_Venda_Item, R.Data_Entrega_Item_PV")
        .arg(visivel, vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Lote.Serie_Lote), vx::sqlNumber(Lote.ID_Lote),
             vx::sqlNumber(Lote.ID_Almoxarifado), vx::sqlNumber(Lote.ID_Terceiro));
}

// Opens the editor for the current line and reloads the list only if that window reports a save.
void TfrmPR_Reserva_Pedido_Venda_Item_Entrega::grdVD_Pedido_Item_Entrega_ReservaDblClick()
{
    vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva_Grid;
    // An empty list or a user without behaviour 38 ends here without a message.
    if (!ds.active() || ds.isEmpty() || !frmMain->Verificar_Comportamento_Entidade(kReservaLote_Comportamento_Reservas, false))
        return;
    // Tested before ReadOnly, so the reason is also shown to someone who could not have edited
    // anyway.
    if (Lote.ID_Almoxarifado == kReservaLote_Almox_Em_Processo) {
        vx::information(QStringLiteral("Não é permitida a alteração de reservas enquanto o material estiver\nno almoxarifado de Materiais em Processo"));
        return;
    }
    if (ReadOnly)
        return;
    // Filled by the closing callback and tested right after open returns, so this relies on the
    // window having closed by then.
    bool gravou = false;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPR_Pedidos_por_Lote_Reservado"), this,
        [&](QWidget &w) {
            // The first four values identify the lot position and the next three the delivery it
            // is reserved for. ID_Terceiro is the owner and ID_Cliente the customer; Cliente is
            // empty when the select withheld the name.
            w.setProperty("Serie_Lote", Lote.Serie_Lote);
            w.setProperty("ID_Lote", Lote.ID_Lote);
            w.setProperty("ID_Almoxarifado", Lote.ID_Almoxarifado);
            w.setProperty("ID_Terceiro", Lote.ID_Terceiro);
            w.setProperty("ID_Pedido_Venda", ds.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger());
            w.setProperty("ID_Pedido_Venda_Item", ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger());
            w.setProperty("Data_Entrega_Item_PV", ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime());
            w.setProperty("ID_Cliente", ds.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger());
            w.setProperty("Cliente", ds.fieldByName(QStringLiteral("Nome_Fantasia"))->asString());
        },
        [&](QWidget &w) { gravou = w.property("Atualizacao_OK").toBool(); });
    if (!gravou)
        return;
    // The member and the property are set together, because the opener reads the property and
    // FormShow writes it again from the member.
    Modificacoes_Efetuadas_na_Reserva = true;
    setProperty("Modificacoes_Efetuadas_na_Reserva", true);
    Reabrir_Tabela(ds, Sentenca_SQL_Reservas());
    // After the reload the cursor goes to the last row, not back to the edited one.
    ds.last();
}

void TfrmPR_Reserva_Pedido_Venda_Item_Entrega::mnImprimir_EtiquetaClick()
{
    const vx::ClientDataSet &ds = cdsVD_Pedido_Item_Entrega_Reserva_Grid;
    if (!ds.active() || ds.isEmpty())
        return;
    // Both conditions are needed, the lot in warehouse 6 and the reservation active, and either
    // failure gives the same message. The flag is trimmed so that padding does not spoil the
    // comparison.
    if (Lote.ID_Almoxarifado != kReservaLote_Almox_Prontos
        || ds.fieldByName(QStringLiteral("Reserva_Ativa"))->asString().trimmed() != QLatin1String("S")) {
        vx::information(QStringLiteral("Somente é permitida a emissão de etiquetas de lotes que estejam prontos!"));
        return;
    }
    // The label is identified by the full reservation key: company, order, item, delivery date and
    // the lot position. The date is passed without its time part.
    TReserva_Entrega_Lote reserva;
    reserva.ID_Empresa = frmMain->Empresa_Atual;
    reserva.ID_Pedido_Venda = int(ds.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger());
    reserva.ID_Pedido_Venda_Item = int(ds.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger());
    reserva.Data_Entrega_Item_PV = ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime().date();
    reserva.Serie_Lote = Lote.Serie_Lote;
    reserva.ID_Lote = Lote.ID_Lote;
    reserva.ID_Almoxarifado = Lote.ID_Almoxarifado;
    reserva.ID_Terceiro = Lote.ID_Terceiro;
    Imprimir_Etiqueta_Reserva(this, reserva);
}

void registerWindows_UfrmPR_Reserva_Pedido_Venda_Item_Entrega()
{
    // The text is the key under which WindowRegistry opens a window by name, as the double click
    // above does with the editor.
    vx::registerWindow<TfrmPR_Reserva_Pedido_Venda_Item_Entrega>(QStringLiteral("TfrmPR_Reserva_Pedido_Venda_Item_Entrega"));
}
