/*
 * Builds a search dialog and turns the filled criteria into one select on CQ_Inspecao. The
 * constructor opens the two lookup lists and creates the widgets; leaving the lot box runs
 * edtLoteExit, and the button runs btnFiltrarClick, which checks that something was filled,
 * composes the select and accepts the dialog. Accepting passes through done(), which publishes
 * Sentenca_SQL as a dynamic property before the dialog ends.
 */
#include "client/quality/UfrmProcura_Inspecao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

TfrmProcura_Inspecao::TfrmProcura_Inspecao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_Inspecao"));
    setWindowTitle(QStringLiteral("Procura de Inspeções"));
    // Both lookup datasets are opened here, before the combos below take them as list sources.
    Abrir_Tabela(cdsCQ_Status_Inspecao, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Status_Inspecao"),
                 QStringLiteral("Select * From CQ_Status_Inspecao Order By Descricao_Status_Inspecao"));
    Abrir_Tabela(cdsCQ_Tipo_Inspecao, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Tipo_Inspecao"),
                 QStringLiteral("Select * From CQ_Tipo_Inspecao Order By Descricao_Tipo_Inspecao"));
    vx::FormBuilder form(this);
    edtLote = form.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote"));
    edtLote->setMaximumWidth(100);
    vx::onExit(edtLote, [this] { edtLoteExit(); });
    // The combo keeps working from the dataset passed in, so that must be a member of the dialog
    // and not a local; the key field is what ends up in the select and the text field is what the
    // user sees.
    const auto lista = [&](const QString &rotulo, const QString &nome, vx::ClientDataSet &ds, const QString &chave, const QString &texto) {
        auto *combo = form.field(rotulo, nome, new vx::DBLookupComboBox);
        combo->setListSource(&ds);
        combo->setLookupField(chave);
        combo->setLookupDisplay(texto);
        return combo;
    };
    dblkpStatus_Inspecao = lista(QStringLiteral("Status Inspeção"), QStringLiteral("dblkpStatus_Inspecao"), cdsCQ_Status_Inspecao,
                                 QStringLiteral("ID_Status_Inspecao"), QStringLiteral("Descricao_Status_Inspecao"));
    dblkpTipo_Inspecao = lista(QStringLiteral("Tipo de Inspeção"), QStringLiteral("dblkpTipo_Inspecao"), cdsCQ_Tipo_Inspecao,
                               QStringLiteral("ID_Tipo_Inspecao"), QStringLiteral("Descricao_Tipo_Inspecao"));
    // The widget pointers come in by reference so that the call fills the members themselves. With
    // nome "Inclusao" the objects are named gbInclusao, dtpInclusao_Inicial and dtpInclusao_Final.
    // The accessible names repeat the group title because the captions "Inicial" and "até" are the
    // same in all three groups.
    const auto periodo = [&](const QString &titulo, const QString &nome, vx::DBDateEdit *&inicial, vx::DBDateEdit *&final) {
        auto linha = form.group(QStringLiteral("gb") + nome, titulo).row();
        inicial = linha.field(QStringLiteral("Inicial"), QStringLiteral("dtp") + nome + QStringLiteral("_Inicial"), new vx::DBDateEdit);
        final = linha.field(QStringLiteral("até"), QStringLiteral("dtp") + nome + QStringLiteral("_Final"), new vx::DBDateEdit);
        inicial->setAccessibleName(titulo + QStringLiteral(" Inicial"));
        final->setAccessibleName(titulo + QStringLiteral(" Final"));
    };
    periodo(QStringLiteral("Inclusão"), QStringLiteral("Inclusao"), dtpInclusao_Inicial, dtpInclusao_Final);
    periodo(QStringLiteral("Alteração"), QStringLiteral("Alteracao"), dtpAlteracao_Inicial, dtpAlteracao_Final);
    periodo(QStringLiteral("Conclusão"), QStringLiteral("Conclusao"), dtpConclusao_Inicial, dtpConclusao_Final);
    btnFiltrar = form.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
}

// Shows the lot in the form the validator leaves it in, as soon as the box loses focus. An empty
// or rejected text stays as typed and no message is raised here; the number and series are
// discarded, and btnFiltrarClick derives them again.
void TfrmProcura_Inspecao::edtLoteExit()
{
    QString lote = edtLote->text().trimmed();
    if (lote.isEmpty())
        return;
    qint64 numero = 0;
    QString serie;
    if (Validar_Numero_de_Lote(lote, numero, serie))
        edtLote->setText(lote);
}

void TfrmProcura_Inspecao::btnFiltrarClick()
{
    // A period counts only when both of its dates are filled. One date alone is ignored, and if
    // nothing else was entered the user gets the message below.
    const auto completo = [](const vx::DBDateEdit *inicial, const vx::DBDateEdit *final) { return !inicial->isEmpty() && !final->isEmpty(); };
    const bool inclusao = completo(dtpInclusao_Inicial, dtpInclusao_Final);
    const bool alteracao = completo(dtpAlteracao_Inicial, dtpAlteracao_Final);
    const bool conclusao = completo(dtpConclusao_Inicial, dtpConclusao_Final);
    if (edtLote->text().trimmed().isEmpty() && dblkpStatus_Inspecao->isEmptyValue() && dblkpTipo_Inspecao->isEmptyValue() && !inclusao
        && !alteracao && !conclusao) {
        vx::information(QStringLiteral("Deve ser informado algum Critério de Seleção!"));
        edtLote->setFocus();
        return;
    }
    QString lote = edtLote->text().trimmed();
    qint64 numero = 0;
    QString serie;
    // An invalid lot text gives no series and so no lot condition.
    if (!lote.isEmpty() && Validar_Numero_de_Lote(lote, numero, serie))
        edtLote->setText(lote);
    else
        serie.clear();
    // The company condition is there in every case, so each optional condition can simply be
    // appended with a leading " and ".
    QString sentenca = QStringLiteral("Select * From CQ_Inspecao Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (!serie.isEmpty() && numero > 0)
        sentenca += QStringLiteral(" and Serie_Lote = ") + vx::sqlText(serie) + QStringLiteral(" and ID_Lote = ") + vx::sqlNumber(numero);
    if (!dblkpStatus_Inspecao->isEmptyValue())
        sentenca += QStringLiteral(" and ID_Status_Inspecao = ") + vx::sqlNumber(dblkpStatus_Inspecao->keyValue().toInt());
    if (!dblkpTipo_Inspecao->isEmptyValue())
        sentenca += QStringLiteral(" and ID_Tipo_Inspecao = ") + vx::sqlNumber(dblkpTipo_Inspecao->keyValue().toInt());
    // For 5 to 7 March 2024 on Data_Inclusao this appends Data_Inclusao >= '20240305' and
    // Data_Inclusao <= '20240307 23:59:59'. The time on the end date is needed because a bare date
    // means midnight, which would drop rows stamped later on the last day. A start after the end
    // is not rejected and simply matches no rows.
    const auto faixa = [&](bool completa, const QString &campo, const vx::DBDateEdit *inicial, const vx::DBDateEdit *final) {
        if (!completa)
            return;
        sentenca += QStringLiteral(" and ") + campo + QStringLiteral(" >= '") + inicial->date().toString(QStringLiteral("yyyyMMdd"))
                    + QStringLiteral("' and ") + campo + QStringLiteral(" <= '") + final->date().toString(QStringLiteral("yyyyMMdd"))
                    + QStringLiteral(" 23:59:59'");
    };
    faixa(inclusao, QStringLiteral("Data_Inclusao"), dtpInclusao_Inicial, dtpInclusao_Final);
    faixa(alteracao, QStringLiteral("Data_Alteracao"), dtpAlteracao_Inicial, dtpAlteracao_Final);
    faixa(conclusao, QStringLiteral("Data_Conclusao"), dtpConclusao_Inicial, dtpConclusao_Final);
    // Must be assigned before accept(), because accept() runs done(), which copies it into the
    // property.
    Sentenca_SQL = sentenca;
    accept();
}

// The property lets a caller that holds only a QDialog or QObject pointer read the select. It is
// set before the base call, since that is what ends the dialog and signals its result.
void TfrmProcura_Inspecao::done(int result)
{
    setProperty("Sentenca_SQL", Sentenca_SQL);
    QDialog::done(result);
}

void registerWindows_UfrmProcura_Inspecao()
{
    vx::registerWindow<TfrmProcura_Inspecao>(QStringLiteral("TfrmProcura_Inspecao"));
}
