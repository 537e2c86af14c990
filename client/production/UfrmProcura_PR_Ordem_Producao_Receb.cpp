/*
 * Builds the select that lists production order receipts from the criteria typed in a search
 * dialog. The constructor opens the three lookup tables, lays out the controls and ties the two
 * lot boxes to exit handlers. Those handlers turn the typed text into a series and number pair
 * kept in the form's fields, together with a description shown beside the box. The filter button
 * runs both handlers again, insists on at least one criterion, then appends one condition per
 * filled criterion to a base select. Accepting leads to done(), which leaves the text as a
 * property for whoever opened the window by name.
 */
#include "client/production/UfrmProcura_PR_Ordem_Producao_Receb.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace Procura_Recebimento_OP {

// Adds a labelled lookup combo to the row and ties it to ds. The address of ds is handed over, so
// callers pass the form's own datasets and not a temporary one. chave and exibicao must be columns
// of the select that fills ds.
vx::DBLookupComboBox *lista(vx::FormBuilder &linha, const QString &legenda, const QString &nome, vx::ClientDataSet &ds,
                            const QString &chave, const QString &exibicao)
{
    auto *combo = linha.field(legenda, nome, new vx::DBLookupComboBox);
    combo->setListSource(&ds);
    combo->setLookupField(chave);
    combo->setLookupDisplay(exibicao);
    combo->setEmptyText(QStringLiteral(" "));
    return combo;
}

// The selected key as a number for the SQL text. An empty key would turn into 0 and filter on a
// code of zero, which is why the callers test isEmptyValue() first.
QString chave(const vx::DBLookupComboBox *combo) { return vx::sqlNumber(combo->keyValue().toInt()); }

// The lot typed in the box, normalised, and its description shown in descricao; a text that
// is not a lot leaves the key empty and the description cleared.
void normalizarLote(QLineEdit *caixa, QLineEdit *descricao, QString &serie, qint64 &lote)
{
    // The old pair is dropped before the new text is read; otherwise clearing the box would leave
    // the previous lot in the filter.
    serie.clear();
    lote = 0;
    QString texto = caixa->text().trimmed();
    QString achada;
    // A blank box skips the validation and takes the same path as a rejected text. After an
    // accepted one the box is rewritten from texto, and serie and lote hold the pair used as the
    // key.
    if (!texto.isEmpty() && Validar_Numero_de_Lote(texto, lote, serie)) {
        caixa->setText(texto);
        // The same number can be told apart by series and company, so the lookup gives all three.
        achada = Select_Generico_Valor_SCE(QStringLiteral("Select Descricao_Lote From CE_Lote Where ID_Empresa = %1 and Serie_Lote = %2"
                                                          " and ID_Lote = %3")
                                               .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(serie), vx::sqlNumber(lote)));
    } else {
        // serie and lote were handed to the validation as well, so they are cleared again: nothing
        // a rejected text left in them may reach the select.
        serie.clear();
        lote = 0;
    }
    descricao->setText(achada);
}

} // namespace Procura_Recebimento_OP

// Opens the lookup tables first, so the combos are created over filled datasets, then builds the
// rows from top to bottom. The exit handlers are connected last, when the boxes they read and
// write exist.
TfrmProcura_PR_Ordem_Producao_Receb::TfrmProcura_PR_Ordem_Producao_Receb(QWidget *owner) : QDialog(owner)
{
    using namespace Procura_Recebimento_OP;
    setObjectName(QStringLiteral("frmProcura_PR_Ordem_Producao_Receb"));
    setWindowTitle(QStringLiteral("Procura de Recebimento de Ordem de Produção"));

    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The statuses are read without a company condition, unlike the process types and resources
    // below.
    Abrir_Tabela(cdsStatus_OP_Receb, QStringLiteral("SPR"), QStringLiteral("dspPR_Status_Ordem_Producao_Receb"),
                 QStringLiteral("Select * From PR_Status_Ordem_Producao_Receb"));
    Abrir_Tabela(cdsTipo_Processo, QStringLiteral("SPR"), QStringLiteral("dspPR_Tipo_Processo"),
                 QStringLiteral("Select ID_Tipo_Processo, Descricao_Resumida_Processo From PR_Tipo_Processo Where ID_Empresa = ") + empresa
                     + QStringLiteral(" Order By Descricao_Resumida_Processo"));
    // A resource whose Recurso_Disponivel is not 'S' is not offered, so receipts cannot be
    // filtered by it here.
    Abrir_Tabela(cdsRecurso, QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso"),
                 QStringLiteral("Select ID_Recurso, Descricao_Resu_Recurso From PR_Recurso Where ID_Empresa = ") + empresa
                     + QStringLiteral(" and Recurso_Disponivel = 'S' Order By Descricao_Resu_Recurso"));

    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtNumero_OP = l1.field<QLineEdit>(QStringLiteral("Ordem de Produção"), QStringLiteral("edtNumero_OP"));
    // Zero to nine digits, so the text is either empty or a number up to 999999999, which the
    // conversion in btnFiltrarClick() takes without overflow.
    edtNumero_OP->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edtNumero_OP));
    edtNumero_OP->setMaxLength(9);
    edtLote = l1.field<QLineEdit>(QStringLiteral("Lote Pai"), QStringLiteral("edtLote"));
    edtLote->setMaxLength(8);
    edtDesc_Lote_pai = l1.field<QLineEdit>(QStringLiteral("Descrição"), QStringLiteral("edtDesc_Lote_pai"));
    edtDesc_Lote_pai->setReadOnly(true);
    // Room for forty wide letters in the current font, so the width follows the font and not a
    // fixed pixel count.
    edtDesc_Lote_pai->setMinimumWidth(edtDesc_Lote_pai->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))));
    l1.stretch();

    auto l2 = form.row();
    dblkpStatus_OP_Receb = lista(l2, QStringLiteral("Status"), QStringLiteral("dblkpStatus_OP_Receb"), cdsStatus_OP_Receb,
                                 QStringLiteral("ID_Status_OP_Receb"), QStringLiteral("Descr_Status_OP_Receb"));
    dblkpTipo_Processo = lista(l2, QStringLiteral("Tipo de Processo"), QStringLiteral("dblkpTipo_Processo"), cdsTipo_Processo,
                               QStringLiteral("ID_Tipo_Processo"), QStringLiteral("Descricao_Resumida_Processo"));
    dblkpRecurso = lista(l2, QStringLiteral("Recurso"), QStringLiteral("dblkpRecurso"), cdsRecurso, QStringLiteral("ID_Recurso"),
                         QStringLiteral("Descricao_Resu_Recurso"));
    l2.stretch();

    auto l3 = form.row();
    auto inclusao = l3.group(QStringLiteral("gbInclusao"), QStringLiteral("Data do Recebimento")).row();
    edtInicial_Inclusao = inclusao.field(QStringLiteral("Inicial"), QStringLiteral("edtInicial_Inclusao"), new vx::DBDateEdit);
    edtFinal_Inclusao = inclusao.field(QStringLiteral("Final"), QStringLiteral("edtFinal_Inclusao"), new vx::DBDateEdit);
    l3.stretch();

    auto l4 = form.row();
    edtLote_Gerado = l4.field<QLineEdit>(QStringLiteral("Lote Gerado"), QStringLiteral("edtLote_Gerado"));
    edtLote_Gerado->setMaxLength(8);
    edtMaterial = l4.field<QLineEdit>(QStringLiteral("Material"), QStringLiteral("edtMaterial"));
    edtMaterial->setReadOnly(true);
    edtMaterial->setMinimumWidth(edtMaterial->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))));
    l4.stretch();

    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });

    // Leaving a box resolves its lot at once, so the user sees the description before filtering.
    vx::onExit(edtLote, [this] { edtLoteExit(); });
    vx::onExit(edtLote_Gerado, [this] { edtLote_GeradoExit(); });
}

// Resolves the parent lot into Serie_Lote and ID_Lote, the pair the filter compares with the
// receipt itself.
void TfrmProcura_PR_Ordem_Producao_Receb::edtLoteExit()
{
    Procura_Recebimento_OP::normalizarLote(edtLote, edtDesc_Lote_pai, Serie_Lote, ID_Lote);
}

// Resolves the generated lot. Its description goes to edtMaterial, which is also a criterion: a
// lot found with a description adds both the lot condition and the material condition to the
// select.
void TfrmProcura_PR_Ordem_Producao_Receb::edtLote_GeradoExit()
{
    Procura_Recebimento_OP::normalizarLote(edtLote_Gerado, edtMaterial, Serie_Lote_Gerado, ID_Lote_Gerado);
}

// Resolves the lots, checks that something was filled in, then grows one SQL string. Each block
// adds its own text starting with "and", so the blocks are independent of one another and the
// criteria narrow the result together.
void TfrmProcura_PR_Ordem_Producao_Receb::btnFiltrarClick()
{
    using namespace Procura_Recebimento_OP;
    // The lots typed are read as a lot (and their descriptions) before anything is judged.
    edtLoteExit();
    edtLote_GeradoExit();
    // An empty box converts to 0, so 0 stands for no order given, both in the check below and in
    // the condition on ID_Ordem_Producao.
    const qint64 ordem = edtNumero_OP->text().trimmed().toLongLong();
    const QString material = edtMaterial->text().trimmed();
    if (ordem == 0 && edtLote->text().trimmed().isEmpty() && dblkpStatus_OP_Receb->isEmptyValue() && dblkpTipo_Processo->isEmptyValue()
        && dblkpRecurso->isEmptyValue() && edtInicial_Inclusao->isEmpty() && edtFinal_Inclusao->isEmpty()
        && edtLote_Gerado->text().trimmed().isEmpty() && material.isEmpty()) {
        vx::information(QStringLiteral("Deve ser informado algum Critério de Seleção!"));
        return;
    }

    // The Where with the company comes first because every later piece begins with "and". The
    // alias A is the receipt, and the subqueries below refer back to it.
    QString sql = QStringLiteral("Select Distinct A.*  From PR_Ordem_Producao_Receb A  Where A.ID_Empresa = ")
                  + vx::sqlNumber(frmMain->Empresa_Atual);
    if (ordem > 0)
        sql += QStringLiteral("    and A.ID_Ordem_Producao = ") + vx::sqlNumber(ordem);
    // The pair is used only when both halves are there, as a number without its series does not
    // identify a lot.
    if (ID_Lote > 0 && !Serie_Lote.isEmpty())
        sql += QStringLiteral("    and A.ID_Lote_Pai = %1    and A.Serie_Lote_Pai = %2").arg(vx::sqlNumber(ID_Lote), vx::sqlText(Serie_Lote));
    if (!dblkpStatus_OP_Receb->isEmptyValue())
        sql += QStringLiteral("    and A.ID_Status_OP_Receb = ") + chave(dblkpStatus_OP_Receb);
    // The process conditions are those of the receipt's own process.
    const auto processo = [&sql](const QString &condicao) {
        // Wraps one condition on P in its own Exists, tied to the receipt by order and process
        // number. Type 3, for instance, arrives as "P.ID_Tipo_Processo = 3" and takes the place of
        // %1. With both a type and a resource chosen, two such tests are added and both must hold.
        sql += QStringLiteral("    and Exists (Select 1 From PR_Ordem_Producao_Processo P  Where P.ID_Ordem_Producao = A.ID_Ordem_Producao"
                              "  and P.ID_Ordem_Producao_Proc = A.ID_Ordem_Producao_Proc  and %1)")
                   .arg(condicao);
    };
    if (!dblkpTipo_Processo->isEmptyValue())
        processo(QStringLiteral("P.ID_Tipo_Processo = ") + chave(dblkpTipo_Processo));
    if (!dblkpRecurso->isEmptyValue())
        processo(QStringLiteral("P.ID_Recurso = ") + chave(dblkpRecurso));
    // Each date is tested alone, so a period may be left open at either end.
    if (!edtInicial_Inclusao->isEmpty())
        sql += QStringLiteral("    and A.Data_Producao_Receb >= ") + vx::sqlDate(edtInicial_Inclusao->date());
    if (!edtFinal_Inclusao->isEmpty())
        sql += QStringLiteral("    and A.Data_Producao_Receb <= ") + vx::sqlPeriodEnd(edtFinal_Inclusao->date());
    // The generated lots are on the receipt's items. Exists keeps a receipt with several matching
    // items as one row, where a join would repeat it.
    if (ID_Lote_Gerado > 0 && !Serie_Lote_Gerado.isEmpty())
        sql += QStringLiteral("    and Exists (Select 1 From PR_Ordem_Producao_Receb_Item I  Where I.ID_Ordem_Producao_Receb = "
                              "A.ID_Ordem_Producao_Receb  and I.ID_Lote_Filho = %1  and I.Serie_Lote_Filho = %2)")
                   .arg(vx::sqlNumber(ID_Lote_Gerado), vx::sqlText(Serie_Lote_Gerado));
    // Looks for the description in the lots of the receipt's items. Company, series and number
    // together tie an item to its lot; leaving one out would match lots of another company or
    // series.
    if (!material.isEmpty())
        sql += QStringLiteral("    and Exists (Select 1 From PR_Ordem_Producao_Receb_Item I, CE_Lote L  Where I.ID_Ordem_Producao_Receb = "
                              "A.ID_Ordem_Producao_Receb  and L.ID_Empresa = A.ID_Empresa  and L.Serie_Lote = I.Serie_Lote_Filho"
                              "  and L.ID_Lote = I.ID_Lote_Filho  and L.Descricao_Lote Like %1)")
                   .arg(vx::padraoLike(material));
    // Must be set before accept(), which calls done(), where the text is published.
    sSQL_Filtro = sql;
    accept();
}

// Accepting and rejecting both pass through here. The property is set before the base call, so it
// is already in place when the dialog signals that it has finished.
void TfrmProcura_PR_Ordem_Producao_Receb::done(int result)
{
    setProperty("sSQL_Filtro", sSQL_Filtro);
    QDialog::done(result);
}

// Makes the dialog available by name; the text must match the one used by the windows that open
// it.
void registerWindows_UfrmProcura_PR_Ordem_Producao_Receb()
{
    vx::registerWindow<TfrmProcura_PR_Ordem_Producao_Receb>(QStringLiteral("TfrmProcura_PR_Ordem_Producao_Receb"));
}
