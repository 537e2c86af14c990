/*
 * Collects search criteria for truck loadings and turns them into one select, which the caller
 * runs. btnFiltrarClick checks that something was given and that the date ranges are in order,
 * normalises the lot, then appends one condition per criterion to a base select limited to the
 * current company. Lot and third party are kept in fields beside the edits, because what the user
 * sees is not what the query needs. Publicar copies the results into properties, so it has to
 * follow every change of those fields.
 */
#include "client/invoicing/UfrmProcura_FA_Carregamento.h"

#include "client/quality/Procuras_Qualidade.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

// A criterion typed in digits only, at most `digitos` of them.
QLineEdit *pfcNumero(vx::FormBuilder &linha, const QString &legenda, const QString &nome, int digitos)
{
    auto *e = linha.field<QLineEdit>(legenda, nome);
    // The lower bound of 0 lets the box be emptied again. The edit is the validator's parent and
    // so deletes it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digitos)), e));
    e->setMaxLength(digitos);
    vx::fixWidthToDigits(e, digitos);
    return e;
}

// The two edits of one date range, passed back together; the form owns them.
struct PfcIntervalo {
    vx::DBDateEdit *inicial;
    vx::DBDateEdit *final_;
};

PfcIntervalo pfcIntervalo(vx::FormBuilder &linha, const QString &titulo, const QString &nome)
{
    // All object names derive from nome: "Entrega" gives gbEntrega, dtpEntrega_Inicial and
    // dtpEntrega_Final.
    auto intervalo = linha.group(QStringLiteral("gb") + nome, titulo).row();
    auto *inicial = intervalo.field(QStringLiteral("Inicial"), QStringLiteral("dtp%1_Inicial").arg(nome), new vx::DBDateEdit);
    auto *final_ = intervalo.field(QStringLiteral("Final"), QStringLiteral("dtp%1_Final").arg(nome), new vx::DBDateEdit);
    return {inicial, final_};
}

// An empty date counts as the earliest one, so an initial date without a final one is refused.
bool pfcIntervaloValido(const vx::DBDateEdit *inicial, const vx::DBDateEdit *final_)
{
    // Without an initial date the range is not applied at all, whatever the final one holds;
    // btnFiltrarClick tests the same edit before adding the condition.
    if (inicial->isEmpty())
        return true;
    // Equal dates pass, which allows a search for a single day.
    return !final_->isEmpty() && final_->date() >= inicial->date();
}

} // namespace

TfrmProcura_FA_Carregamento::TfrmProcura_FA_Carregamento(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_FA_Carregamento"));
    setWindowTitle(QStringLiteral("Procura de Carregamento"));
    // Opened first because the status combo below takes its list from this data set.
    Abrir_Tabela(cdsFA_Status_Carregamento, QStringLiteral("SFA"), QStringLiteral("dspFA_Status_Carregamento"),
                 QStringLiteral("Select * From FA_Status_Carregamento"));

    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtCarregamento = pfcNumero(l1, QStringLiteral("Carregamento"), QStringLiteral("edtCarregamento"), 9);
    edtLote = l1.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote"));
    Preparar_Caixa_Lote(edtLote);
    edtPedido_Venda = pfcNumero(l1, QStringLiteral("Pedido de Venda"), QStringLiteral("edtPedido_Venda"), 6);
    edtPedido_Venda_Item = pfcNumero(l1, QStringLiteral("Item"), QStringLiteral("edtPedido_Venda_Item"), 2);
    l1.stretch();
    auto l2 = form.row();
    dblkpStatus_Carregamento = l2.field(QStringLiteral("Status"), QStringLiteral("dblkpStatus_Carregamento"), new vx::DBLookupComboBox);
    dblkpStatus_Carregamento->setListSource(&cdsFA_Status_Carregamento);
    dblkpStatus_Carregamento->setLookupField(QStringLiteral("ID_Status_Carregamento"));
    dblkpStatus_Carregamento->setLookupDisplay(QStringLiteral("Descr_Status_Carregamento"));
    // Lets the user go back to no status; a null key is what btnFiltrarClick reads as "any
    // status".
    dblkpStatus_Carregamento->setEscapeClear(true);
    edtCliente = l2.field<QLineEdit>(QStringLiteral("Terceiro"), QStringLiteral("edtCliente"));
    // Read-only so that the name shown cannot drift from ID_Terceiro: both change together in
    // btnProcura_ClienteClick.
    edtCliente->setReadOnly(true);
    edtCliente->setMinimumWidth(300);
    btnProcura_Cliente = l2.button(QStringLiteral("btnProcura_Cliente"), QStringLiteral("..."), [this] { btnProcura_ClienteClick(); });
    btnProcura_Cliente->setAccessibleName(QStringLiteral("Procurar Terceiro"));
    btnProcura_Cliente->setToolTip(QStringLiteral("Procurar Terceiro"));
    l2.stretch();
    auto l3 = form.row();
    const PfcIntervalo entrega = pfcIntervalo(l3, QStringLiteral("Data Entrega"), QStringLiteral("Entrega"));
    const PfcIntervalo inclusao = pfcIntervalo(l3, QStringLiteral("Data Inclusão"), QStringLiteral("Inclusao"));
    const PfcIntervalo conclusao = pfcIntervalo(l3, QStringLiteral("Data Conclusão"), QStringLiteral("Conclusao"));
    dtpEntrega_Inicial = entrega.inicial;
    dtpEntrega_Final = entrega.final_;
    dtpInclusao_Inicial = inclusao.inicial;
    dtpInclusao_Final = inclusao.final_;
    dtpConclusao_Inicial = conclusao.inicial;
    dtpConclusao_Final = conclusao.final_;
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    // Enter in a criterion therefore filters without moving the focus, which is why
    // btnFiltrarClick normalises the lot itself.
    btnFiltrar->setDefault(true);

    vx::onFocusOut(edtLote, [this] { Normalizar_Lote(); });
    vx::onFocusOut(edtCarregamento, [this] { Normalizar_Lote(); });
    // Gives the properties their initial values, so a caller finds an empty Sentenca_SQL when the
    // dialog is closed without filtering.
    Publicar();
}

void TfrmProcura_FA_Carregamento::Publicar()
{
    // Properties hold copies, not references to the fields: a field changed without calling this
    // again leaves the caller with the old value.
    setProperty("Sentenca_SQL", Sentenca_SQL);
    setProperty("ID_Lote", ID_Lote);
    setProperty("Serie_Lote", Serie_Lote);
    setProperty("ID_Terceiro", ID_Terceiro);
}

void TfrmProcura_FA_Carregamento::Normalizar_Lote()
{
    QString lote = edtLote->text().trimmed();
    // Cleared before validation, so that an emptied or refused lot does not keep the number and
    // series of the one before it.
    ID_Lote = 0;
    Serie_Lote.clear();
    // Validar_Numero_de_Lote works on the local copy and the two output fields; the edit is
    // rewritten only on success, so a refused lot stays as typed for the user to correct.
    if (!lote.isEmpty() && Validar_Numero_de_Lote(lote, ID_Lote, Serie_Lote))
        edtLote->setText(lote);
    Publicar();
}

void TfrmProcura_FA_Carregamento::btnProcura_ClienteClick()
{
    qint64 terceiro = 0;
    QString razao;
    Procurar_Terceiro(this, 1, {1, 2, 3, 4}, terceiro, razao, false);
    // No choice made: the third party picked earlier, and its name in the edit, stay in force.
    if (terceiro <= 0)
        return;
    ID_Terceiro = terceiro;
    edtCliente->setText(razao);
    Publicar();
}

void TfrmProcura_FA_Carregamento::btnFiltrarClick()
{
    const qint64 carregamento = edtCarregamento->text().toLongLong();
    const QString pedido = edtPedido_Venda->text().trimmed();
    const QString item = edtPedido_Venda_Item->text().trimmed();
    const vx::Value status = dblkpStatus_Carregamento->keyValue();
    const vx::DBDateEdit *datas[] = {dtpEntrega_Inicial, dtpEntrega_Final, dtpInclusao_Inicial,
                                     dtpInclusao_Final,  dtpConclusao_Inicial, dtpConclusao_Final};
    // True only when all six dates are empty; one filled date is enough to count as a criterion.
    const bool semData = std::all_of(std::begin(datas), std::end(datas), [](const vx::DBDateEdit *d) { return d->isEmpty(); });
    // Keeps the dialog from returning every loading of the company. The typed texts are tested
    // here, not the numbers derived from them.
    if (edtLote->text().trimmed().isEmpty() && pedido.isEmpty() && item.isEmpty() && status.isNull() && ID_Terceiro <= 0
        && edtCarregamento->text().trimmed().isEmpty() && semData) {
        vx::information(QStringLiteral("Deve ser informado algum Critério de Seleção!"));
        edtCarregamento->setFocus();
        return;
    }
    // The three ranges are checked in turn and the first wrong one stops the filter. The dialog
    // stays open and Sentenca_SQL is untouched.
    if (!pfcIntervaloValido(dtpEntrega_Inicial, dtpEntrega_Final)) {
        vx::information(QStringLiteral("Data de Entrega Final deve ser Maior que a Inicial!!!"));
        return;
    }
    if (!pfcIntervaloValido(dtpInclusao_Inicial, dtpInclusao_Final)) {
        vx::information(QStringLiteral("Data de Inclusão Final deve ser Maior que a Inicial!!!"));
        return;
    }
    if (!pfcIntervaloValido(dtpConclusao_Inicial, dtpConclusao_Final)) {
        vx::information(QStringLiteral("Data de Conclusão Final deve ser Maior que a Inicial!!!"));
        return;
    }
    // The lot edit may still have the focus, in which case its focus-out handler has not run and
    // ID_Lote and Serie_Lote would be out of date.
    Normalizar_Lote();

    // A condition met by an item of the loading, through its expedition.
    const auto porItem = [](const QString &condicao) {
        // Exists keeps one row per loading, where a join would repeat a loading for each matching
        // item. Each call makes a separate Exists, so a lot and an order given together may be met
        // by two different items of the same loading.
        return QStringLiteral(" and Exists (Select 1 From FA_Carregamento_Item I"
                              " Inner Join PR_Expedicao X On X.ID_Empresa = I.ID_Empresa and X.ID_Expedicao = I.ID_Expedicao"
                              " Where I.ID_Carregamento = A.ID_Carregamento and %1)")
            .arg(condicao);
    };
    // The company condition is present in every case, so each later part can simply begin with
    // "and". The alias A is the one porItem refers to.
    QString s = QStringLiteral("Select A.* From FA_Carregamento A Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    // Tested through the items like the lot and the order, so a loading that has no items is not
    // found by its number.
    if (carregamento > 0)
        s += porItem(QStringLiteral("I.ID_Carregamento = ") + vx::sqlNumber(carregamento));
    // The typed text decides whether the condition is added, but the values come from the
    // normalised fields. A lot that failed validation is therefore searched for with ID_Lote 0
    // instead of being ignored.
    if (!edtLote->text().trimmed().isEmpty())
        s += porItem(QStringLiteral("X.ID_Lote = %1 and X.Serie_Lote = %2").arg(vx::sqlNumber(ID_Lote), vx::sqlText(Serie_Lote)));
    if (!pedido.isEmpty()) {
        // Order and item go into one condition so that the same expedition has to match both.
        // Order 1234 with item 2 gives "X.ID_Pedido_Venda = 1234 and X.ID_Pedido_Venda_Item = 2"
        // inside a single Exists.
        QString condicao = QStringLiteral("X.ID_Pedido_Venda = ") + vx::sqlNumber(pedido.toLongLong());
        if (!item.isEmpty())
            condicao += QStringLiteral(" and X.ID_Pedido_Venda_Item = ") + vx::sqlNumber(item.toLongLong());
        s += porItem(condicao);
    }
    // The status is a column of the loading itself, so it needs no Exists.
    if (!status.isNull())
        s += QStringLiteral(" and A.ID_Status_Carregamento = ") + vx::sqlNumber(status.toInt());
    if (ID_Terceiro > 0)
        s += porItem(QStringLiteral("IsNull(X.ID_Terceiro_Processo, (Select P.ID_Terceiro From VD_Pedido P"
                                    " Where P.ID_Pedido_Venda = X.ID_Pedido_Venda)) = ")
                     + vx::sqlNumber(ID_Terceiro));
    // Relies on the checks above: a filled initial date guarantees a filled final date that is not
    // earlier. Each use below must keep its test of the initial edit.
    const auto entre = [](const vx::DBDateEdit *inicial, const vx::DBDateEdit *final_) {
        return QStringLiteral(" between %1 and %2").arg(vx::sqlDate(inicial->date()), vx::sqlPeriodEnd(final_->date()));
    };
    // The delivery date belongs to the expedition and goes through porItem, while the inclusion
    // and conclusion dates are columns of the loading and are compared directly.
    if (!dtpEntrega_Inicial->isEmpty())
        s += porItem(QStringLiteral("X.Data_Entrega_Item_PV") + entre(dtpEntrega_Inicial, dtpEntrega_Final));
    if (!dtpInclusao_Inicial->isEmpty())
        s += QStringLiteral(" and A.Data_Inclusao") + entre(dtpInclusao_Inicial, dtpInclusao_Final);
    if (!dtpConclusao_Inicial->isEmpty())
        s += QStringLiteral(" and A.Data_Conclusao") + entre(dtpConclusao_Inicial, dtpConclusao_Final);
    // Assigned only once the select is complete, so none of the early returns can leave a partial
    // one. It is published before accept, since the caller may read it as soon as the dialog
    // closes.
    Sentenca_SQL = s;
    Publicar();
    accept();
}

void registerWindows_UfrmProcura_FA_Carregamento()
{
    // The name given here is the one other windows use to open this dialog through the registry.
    vx::registerWindow<TfrmProcura_FA_Carregamento>(QStringLiteral("TfrmProcura_FA_Carregamento"));
}
