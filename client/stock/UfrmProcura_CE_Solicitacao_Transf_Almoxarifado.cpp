/*
 * Builds the select that lists warehouse transfer requests of the current company. The constructor
 * loads the warehouse and status lists and ties them to three combos, two of which share the
 * warehouse list. Leaving the lot field splits the lot into two hidden edits. The filter button
 * repeats that split, reads the combos as plain numbers with 0 for none, refuses an empty form and
 * chains the conditions given. Its text is stored before the dialog accepts, since done() then
 * copies it to a property.
 */
#include "client/stock/UfrmProcura_CE_Solicitacao_Transf_Almoxarifado.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Lote_Digitado.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

#include <QDateTime>
#include <QEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A combo of the list's keys shown by their description; without a data source it keeps its own key.
vx::DBLookupComboBox *combo(vx::FormBuilder &form, const QString &titulo, const QString &nome, vx::ClientDataSet &lista,
                            const QString &chave, const QString &descricao)
{
    // The caller gets the combo back already placed in the form and bound to its list; only the
    // field pointer remains to be stored.
    auto *c = form.field(titulo, nome, new vx::DBLookupComboBox);
    c->setListSource(&lista);
    c->setLookupField(chave);
    c->setLookupDisplay(descricao);
    return c;
}

// The key chosen in a combo, 0 when none.
qint64 chave(const vx::DBLookupComboBox *combo)
{
    const vx::Value v = combo->keyValue();
    // Null and a key of 0 become the same result here, so callers test for values above 0. A list
    // row with key 0 could therefore not be used as a criterion.
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

TfrmProcura_CE_Solicitacao_Transf_Almoxarifado::TfrmProcura_CE_Solicitacao_Transf_Almoxarifado(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_CE_Solicitacao_Transf_Almoxarifado"));
    setWindowTitle(QStringLiteral("Procura Solicitação de Transferência entre Almoxarifado"));
    // Both lists are opened before the combos exist, so the combos find their rows as soon as they
    // are bound.
    Abrir_Tabela(cdsPG_Almoxarifado, QStringLiteral("Geral"), QStringLiteral("dspPG_Almoxarifado"),
                 QStringLiteral("Select * From PG_Almoxarifado"));
    Abrir_Tabela(cdsCE_Status_Solicitacao_Transf_Almoxarifado, QStringLiteral("SCE"),
                 QStringLiteral("dspCE_Status_Solicitacao_Transf_Almoxarifado"),
                 QStringLiteral("Select * From CE_Status_Solicitacao_Transf_Almoxarifado"));

    vx::FormBuilder form(this);
    edtID_Solicitacao_Transf_Almox = form.field<QLineEdit>(QStringLiteral("Número da Solicitação"),
                                                          QStringLiteral("edtID_Solicitacao_Transf_Almox"));
    // Keeps the entry to digits and within nine places, which fits an int. The field can still be
    // left blank, and then no number condition is added.
    edtID_Solicitacao_Transf_Almox->setValidator(new QIntValidator(1, 999999999, edtID_Solicitacao_Transf_Almox));
    edtLote = form.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote"));
    edtLote->installEventFilter(this);
    // These two edits are never shown. They carry the split lot from edtLoteExit to
    // btnFiltrarClick and stay outside the form layout.
    edtSerie_Lote = vx::named(new QLineEdit(this), QStringLiteral("edtSerie_Lote"));
    edtSerie_Lote->hide();
    edtID_Lote = vx::named(new QLineEdit(this), QStringLiteral("edtID_Lote"));
    edtID_Lote->hide();
    auto periodo = form.row();
    edtData_Inicial = periodo.field(QStringLiteral("Data Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = periodo.field(QStringLiteral("Data Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    // Origin and destination read the same dataset, so the warehouses are fetched once. Each combo
    // still holds its own choice.
    rxdblkpAlmoxarifado_Origem = combo(form, QStringLiteral("Almoxarifado de Origem"), QStringLiteral("rxdblkpAlmoxarifado_Origem"),
                                       cdsPG_Almoxarifado, QStringLiteral("ID_Almoxarifado"), QStringLiteral("Nome_Almoxarifado"));
    rxdblkpAlmoxarifado_Destino = combo(form, QStringLiteral("Almoxarifado de Destino"), QStringLiteral("rxdblkpAlmoxarifado_Destino"),
                                        cdsPG_Almoxarifado, QStringLiteral("ID_Almoxarifado"), QStringLiteral("Nome_Almoxarifado"));
    rxdblkpStatus = combo(form, QStringLiteral("Status"), QStringLiteral("rxdblkpStatus"), cdsCE_Status_Solicitacao_Transf_Almoxarifado,
                          QStringLiteral("ID_Status_Solic_Transf_Almox"), QStringLiteral("Descricao_Status"));
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
}

bool TfrmProcura_CE_Solicitacao_Transf_Almoxarifado::eventFilter(QObject *watched, QEvent *event)
{
    // Splits the lot as soon as its field loses the focus. The event is then passed on, not
    // consumed.
    if (watched == edtLote && event->type() == QEvent::FocusOut)
        vx::guarded([this] { edtLoteExit(); });
    return QDialog::eventFilter(watched, event);
}

void TfrmProcura_CE_Solicitacao_Transf_Almoxarifado::edtLoteExit()
{
    // The visible field is the source and the hidden pair the target; btnFiltrarClick reads only
    // the hidden pair when it writes the lot condition.
    Separar_Lote_Digitado(edtLote, edtSerie_Lote, edtID_Lote);
}

void TfrmProcura_CE_Solicitacao_Transf_Almoxarifado::btnFiltrarClick()
{
    // Needed even though leaving the field does the same: the button's keyboard shortcut can fire
    // while the lot field keeps the focus, and the hidden pair would then be out of date.
    edtLoteExit();
    const QString numero = edtID_Solicitacao_Transf_Almox->text().trimmed();
    const qint64 origem = chave(rxdblkpAlmoxarifado_Origem);
    const qint64 destino = chave(rxdblkpAlmoxarifado_Destino);
    const qint64 status = chave(rxdblkpStatus);
    if (numero.isEmpty() && edtLote->text().trimmed().isEmpty() && edtData_Inicial->isEmpty() && edtData_Final->isEmpty()
        && origem <= 0 && destino <= 0 && status <= 0) {
        vx::information(QStringLiteral("É necessário informar alguma opção para efetuar o filtro"));
        return;
    }
    // The company condition opens the Where clause, so every criterion that follows can start with
    // "and" in whatever order it is added.
    QString sentenca = QStringLiteral("Select *  From CE_Solicitacao_Transf_Almoxarifado  Where ID_Empresa = ")
                       + vx::sqlNumber(frmMain->Empresa_Atual);
    if (!numero.isEmpty())
        sentenca += QStringLiteral("    and ID_Solicitacao_Transf_Almox = ") + vx::sqlNumber(numero.toLongLong());
    // A filled series marks that a lot was split; the number is then taken from the other hidden
    // edit.
    if (!edtSerie_Lote->text().isEmpty())
        sentenca += QStringLiteral("    and Serie_Lote = %1    and ID_Lote = %2")
                        .arg(vx::sqlText(edtSerie_Lote->text()), vx::sqlNumber(edtID_Lote->text().toLongLong()));
    // The start is written out as midnight of the first day, so requests entered at any hour of
    // that day are kept. For 10 to 12 March the lower bound is 10 March 00:00:00, and sqlPeriodEnd
    // makes the upper one from 12 March.
    if (!edtData_Inicial->isEmpty() && !edtData_Final->isEmpty())
        sentenca += QStringLiteral("    and Data_Inclusao >= %1    and Data_Inclusao <= %2")
                        .arg(vx::sqlDateTime(QDateTime(edtData_Inicial->date(), QTime(0, 0, 0))),
                             vx::sqlPeriodEnd(edtData_Final->date()));
    if (destino > 0)
        sentenca += QStringLiteral("    and ID_Almoxarifado_Destino = ") + vx::sqlNumber(destino);
    // The origin is matched on ID_Almoxarifado, the column without a suffix, while the destination
    // has a column of its own. Origin 3 with destination 5 gives "ID_Almoxarifado_Destino = 5" and
    // "ID_Almoxarifado = 3".
    if (origem > 0)
        sentenca += QStringLiteral("    and ID_Almoxarifado = ") + vx::sqlNumber(origem);
    if (status > 0)
        sentenca += QStringLiteral("    and ID_Status_Solic_Transf_Almox = ") + vx::sqlNumber(status);
    // The order matters: accept() leads straight into done(), which publishes this member.
    Sentenca_SQL_Retorno = sentenca;
    accept();
}

void TfrmProcura_CE_Solicitacao_Transf_Almoxarifado::done(int result)
{
    // Called on every way of finishing the dialog, accepted or rejected. Writing the property
    // ahead of the base call makes it available to whatever reacts to the dialog closing.
    setProperty("Sentenca_SQL_Retorno", Sentenca_SQL_Retorno);
    QDialog::done(result);
}
