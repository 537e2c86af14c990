/*
 * Collects search criteria for production orders and turns them into one Select sentence, which
 * the caller receives instead of rows. The constructor opens the lookup tables and lays out the
 * boxes. Leaving a lot box splits its text into a series and a number, and the product is chosen
 * in a separate search window. btnFiltrarClick checks that some criterion is given, refreshes the
 * lots, joins the conditions and accepts. done() then leaves the sentence as a property, so it
 * must be complete before accept() is called.
 */
#include "client/production/UfrmProcura_PR_Ordem_Producao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace Procura_Ordem_Producao {

// Makes a box for zero to nine digits. The largest entry, 999999999, fits a 32-bit integer, and an
// empty box is allowed because it means that the criterion is not used.
QLineEdit *numero(vx::FormBuilder &linha, const QString &legenda, const QString &nome)
{
    auto *edit = linha.field<QLineEdit>(legenda, nome);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edit));
    edit->setMaxLength(9);
    return edit;
}

// The combo is given the address of ds, so the dataset must live at least as long as the combo.
// The key column is what goes into the query; the display column is only shown.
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

// The box's text as a lot (series and number); the box shows it normalised. Not a lot: 0 and empty.
void normalizarLote(QLineEdit *caixa, QString &serie, qint64 &lote)
{
    QString texto = caixa->text().trimmed();
    // Reset before anything is checked, so that emptying a box also drops the lot read from it
    // earlier.
    serie.clear();
    lote = 0;
    if (texto.isEmpty())
        return;
    if (Validar_Numero_de_Lote(texto, lote, serie))
        caixa->setText(texto);
    else {
        // Cleared once more, so that nothing written during a rejected check survives. The box
        // keeps the text as typed, and the filter recognises the empty series and the 0 as no lot.
        serie.clear();
        lote = 0;
    }
}

// An empty box, or text that is not a number, gives 0; callers therefore test for a value above 0
// before using it.
qint64 inteiro(const QLineEdit *caixa) { return caixa->text().trimmed().toLongLong(); }

// An unselected combo gives an empty text, which would leave an SQL condition without its
// right-hand side. Callers check isEmptyValue() first.
QString chave(const vx::DBLookupComboBox *combo)
{
    return combo->isEmptyValue() ? QString() : vx::sqlNumber(combo->keyValue().toInt());
}

} // namespace Procura_Ordem_Producao

TfrmProcura_PR_Ordem_Producao::TfrmProcura_PR_Ordem_Producao(QWidget *owner) : QDialog(owner)
{
    using namespace Procura_Ordem_Producao;
    setObjectName(QStringLiteral("frmProcura_PR_Ordem_Producao"));
    setWindowTitle(QStringLiteral("Procura de Ordens de Produção / Beneficiamento"));

    // Process types and resources are limited to this company; the status and destination tables
    // are read whole.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    Abrir_Tabela(cdsPR_Status_Ordem_Producao, QStringLiteral("SPR"), QStringLiteral("dspPR_Status_Ordem_Producao"),
                 QStringLiteral("Select * From PR_Status_Ordem_Producao"));
    Abrir_Tabela(cdsPR_Tipo_Processo, QStringLiteral("SPR"), QStringLiteral("dspPR_Tipo_Processo"),
                 QStringLiteral("Select * From PR_Tipo_Processo Where ID_Empresa = ") + empresa
                     + QStringLiteral(" Order By Descricao_Resumida_Processo"));
    Abrir_Tabela(cdsPR_Status_Processo, QStringLiteral("SPR"), QStringLiteral("dspPR_Status_Processo"),
                 QStringLiteral("Select * From PR_Status_Processo"));
    Abrir_Tabela(cdsPR_Recurso, QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso"),
                 QStringLiteral("Select ID_Recurso, Descricao_Resu_Recurso From PR_Recurso Where ID_Empresa = ") + empresa
                     + QStringLiteral(" and Recurso_Disponivel = 'S' Order By Descricao_Resu_Recurso"));
    Abrir_Tabela(cdsPR_Tipo_Destino, QStringLiteral("SPR"), QStringLiteral("dspPR_Tipo_Destino"),
                 QStringLiteral("Select * From PR_Tipo_Destino"));

    vx::FormBuilder form(this);
    auto ordem = form.group(QStringLiteral("gbOrdem_Producao"), QStringLiteral("Ordem de Produção")).row();
    // Lot boxes take free text, not just digits, because a lot includes its series; normalizarLote
    // does the checking when the box is left.
    edtLote = ordem.field<QLineEdit>(QStringLiteral("Lote Inicial"), QStringLiteral("edtLote"));
    edtLote->setMaxLength(8);
    dblkpPR_Status_Ordem_Producao = lista(ordem, QStringLiteral("Status"), QStringLiteral("dblkpPR_Status_Ordem_Producao"),
                                          cdsPR_Status_Ordem_Producao, QStringLiteral("ID_Status_Ordem_Producao"),
                                          QStringLiteral("Descr_Status_Ordem_Producao"));
    edtNumero_OP = numero(ordem, QStringLiteral("Ordem Produção"), QStringLiteral("edtNumero_OP"));
    ordem.stretch();

    auto processo = form.group(QStringLiteral("gbProcesso"), QStringLiteral("Processo"));
    auto p1 = processo.row();
    dblkpTipo_Processo = lista(p1, QStringLiteral("Tipo de Processo"), QStringLiteral("dblkpTipo_Processo"), cdsPR_Tipo_Processo,
                               QStringLiteral("ID_Tipo_Processo"), QStringLiteral("Descricao_Resumida_Processo"));
    dblkpPR_Status_Processo = lista(p1, QStringLiteral("Status Processo"), QStringLiteral("dblkpPR_Status_Processo"),
                                    cdsPR_Status_Processo, QStringLiteral("ID_Status_Processo"), QStringLiteral("Descricao_Status_Processo"));
    p1.stretch();
    auto p2 = processo.row();
    edtPedido_Compra = numero(p2, QStringLiteral("Pedido de Compra"), QStringLiteral("edtPedido_Compra"));
    edtLote_Pai = p2.field<QLineEdit>(QStringLiteral("Lote Pai"), QStringLiteral("edtLote_Pai"));
    edtLote_Pai->setMaxLength(8);
    dblkpRecurso_Processo = lista(p2, QStringLiteral("Recurso"), QStringLiteral("dblkpRecurso_Processo"), cdsPR_Recurso,
                                  QStringLiteral("ID_Recurso"), QStringLiteral("Descricao_Resu_Recurso"));
    p2.stretch();

    auto itens = form.group(QStringLiteral("gbItens_Processo"), QStringLiteral("Itens de Processo")).row();
    edtDescr_Produto = itens.field<QLineEdit>(QStringLiteral("Produto Gerado"), QStringLiteral("edtDescr_Produto"));
    // Filled only by the product search, so the description shown cannot drift from
    // ID_Produto_Gerado, the value that is filtered on.
    edtDescr_Produto->setReadOnly(true);
    edtDescr_Produto->setMinimumWidth(edtDescr_Produto->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('M'))));
    btnProcura_Produto = itens.add<QToolButton>(QStringLiteral("btnProcura_Produto"), nullptr, QStringLiteral("Procurar Produto"));
    btnProcura_Produto->setText(QStringLiteral("..."));
    vx::setHint(btnProcura_Produto, QStringLiteral("Procurar Produto"));
    vx::onClick(btnProcura_Produto, [this] { btnProcura_ProdutoClick(); });
    edtPlano_de_Corte = itens.field<QLineEdit>(QStringLiteral("Plano de Corte"), QStringLiteral("edtPlano_de_Corte"));
    edtPlano_de_Corte->setMaxLength(100);
    itens.stretch();

    auto destino = form.group(QStringLiteral("gbDestino_Itens"), QStringLiteral("Destino dos Itens")).row();
    dblkpTipo_Destino = lista(destino, QStringLiteral("Tipo de Destino"), QStringLiteral("dblkpTipo_Destino"), cdsPR_Tipo_Destino,
                              QStringLiteral("ID_Tipo_Destino"), QStringLiteral("Descricao_Tipo_Destino"));
    dblkpTipo_Destino->onChange = [this] { dblkpTipo_DestinoChange(); };
    edtPedido_Venda = numero(destino, QStringLiteral("Pedido Venda"), QStringLiteral("edtPedido_Venda"));
    // The caption is kept so that it can be hidden and shown together with its box.
    lblPedido_Venda = vx::captionLabel(edtPedido_Venda);
    edtLote_Gerado = destino.field<QLineEdit>(QStringLiteral("Lote Gerado"), QStringLiteral("edtLote_Gerado"));
    edtLote_Gerado->setMaxLength(8);
    destino.stretch();

    auto datas = form.row();
    auto finalizacao = datas.group(QStringLiteral("gbFinalizacao"), QStringLiteral("Finalização")).row();
    edtData_Finalizacao_Inicial = finalizacao.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Finalizacao_Inicial"), new vx::DBDateEdit);
    edtData_Finalizacao_Final = finalizacao.field(QStringLiteral("Final"), QStringLiteral("edtData_Finalizacao_Final"), new vx::DBDateEdit);
    auto inclusao = datas.group(QStringLiteral("gbInclusao"), QStringLiteral("Inclusão")).row();
    edtData_Inicial = inclusao.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = inclusao.field(QStringLiteral("Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    datas.stretch();

    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });

    vx::onExit(edtLote, [this] { edtLoteExit(); });
    vx::onExit(edtLote_Pai, [this] { edtLote_PaiExit(); });
    vx::onExit(edtLote_Gerado, [this] { edtLote_GeradoExit(); });
    // Run once by hand, as no change has happened yet: with no destination type selected, the
    // sales-order box starts hidden.
    dblkpTipo_DestinoChange();
}

void TfrmProcura_PR_Ordem_Producao::edtLoteExit()
{
    Procura_Ordem_Producao::normalizarLote(edtLote, Serie_Lote_Inicial, ID_Lote_Inicial);
}

void TfrmProcura_PR_Ordem_Producao::edtLote_PaiExit()
{
    Procura_Ordem_Producao::normalizarLote(edtLote_Pai, Serie_Lote_Pai, ID_Lote_Pai);
}

void TfrmProcura_PR_Ordem_Producao::edtLote_GeradoExit()
{
    Procura_Ordem_Producao::normalizarLote(edtLote_Gerado, Serie_Lote_Gerado, ID_Lote_Gerado);
}

void TfrmProcura_PR_Ordem_Producao::dblkpTipo_DestinoChange()
{
    // Only type 1, the delivery of a sales order, has an order number to search for. An empty
    // combo is tested first and hides the box.
    const bool pedido = !dblkpTipo_Destino->isEmptyValue() && dblkpTipo_Destino->keyValue().toInt() == 1;
    // Hiding the box does not erase its number, which is why btnFiltrarClick looks at the
    // visibility before using it.
    edtPedido_Venda->setVisible(pedido);
    if (lblPedido_Venda)
        lblPedido_Venda->setVisible(pedido);
}

// Takes the product from the row on which the search window left its dataset. A closed or empty
// dataset, or a product code of 0, leaves the earlier choice as it was.
void TfrmProcura_PR_Ordem_Producao::btnProcura_ProdutoClick()
{
    TfrmCE_Procura_Produto procura(this);
    procura.Procura_Com_Grid = true;
    procura.Somente_Materiais_Produtivos = true;
    vx::showModal(procura);
    // The reference stays valid after the window closes, because procura lives until this method
    // returns.
    const vx::ClientDataSet &produtos = procura.cdsCE_Produto;
    if (!produtos.active() || produtos.isEmpty())
        return;
    const int produto = int(produtos.fieldByName(QStringLiteral("ID_Produto"))->asInteger());
    if (produto == 0)
        return;
    ID_Produto_Gerado = produto;
    edtDescr_Produto->setText(produtos.fieldByName(QStringLiteral("Descricao_Produto"))->asString());
}

void TfrmProcura_PR_Ordem_Producao::btnFiltrarClick()
{
    using namespace Procura_Ordem_Producao;
    // One end of the inclusion period is enough to allow the search, even with no other criterion.
    const bool inclusao = !edtData_Inicial->isEmpty() || !edtData_Final->isEmpty();
    const bool finalizacao = !edtData_Finalizacao_Inicial->isEmpty() || !edtData_Finalizacao_Final->isEmpty();
    const bool criterio = !edtLote->text().trimmed().isEmpty() || !dblkpPR_Status_Ordem_Producao->isEmptyValue()
                          || !dblkpTipo_Processo->isEmptyValue() || inteiro(edtPedido_Compra) > 0
                          || !dblkpPR_Status_Processo->isEmptyValue() || !edtLote_Pai->text().trimmed().isEmpty()
                          || ID_Produto_Gerado > 0 || !edtPlano_de_Corte->text().trimmed().isEmpty()
                          || !edtLote_Gerado->text().trimmed().isEmpty() || !dblkpTipo_Destino->isEmptyValue()
                          || (edtPedido_Venda->isVisibleTo(this) && inteiro(edtPedido_Venda) > 0) || inteiro(edtNumero_OP) > 0
                          || !dblkpRecurso_Processo->isEmptyValue() || finalizacao;
    // The window stays open with the focus on the first box, and Sentenca_SQL is not touched.
    if (!inclusao && !criterio) {
        vx::information(QStringLiteral("Deve ser informado algum Critério de Seleção!"));
        edtLote->setFocus();
        return;
    }
    // The exit handlers are repeated because the filter can be started from the keyboard while a
    // lot box still has the focus. Without this, the query could use the lot read from an earlier
    // text.
    edtLoteExit();
    edtLote_PaiExit();
    edtLote_GeradoExit();

    // The company condition is present in every sentence, so each later piece can simply begin
    // with "and".
    QString sql = QStringLiteral("Select A.*  From PR_Ordem_Producao A  Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (!dblkpPR_Status_Ordem_Producao->isEmptyValue()) {
        sql += QStringLiteral("    and A.ID_Status_Ordem_Producao = ") + chave(dblkpPR_Status_Ordem_Producao);
        // Open orders are searched only among one's own.
        if (dblkpPR_Status_Ordem_Producao->keyValue().toInt() == 1)
            sql += QStringLiteral("    and A.ID_Resp_Ordem_Producao = ") + vx::sqlNumber(frmMain->Entidade_Atual);
    }
    if (inteiro(edtNumero_OP) > 0)
        sql += QStringLiteral("    and A.ID_Ordem_Producao = ") + vx::sqlNumber(inteiro(edtNumero_OP));
    // Each end of the inclusion period works alone: with only an initial date of 10 March, orders
    // from 00:00 of that day onwards are found, with no upper limit.
    if (!edtData_Inicial->isEmpty())
        sql += QStringLiteral("    and A.Data_Ordem_Producao >= ") + vx::sqlDateTime(QDateTime(edtData_Inicial->date(), QTime(0, 0)));
    if (!edtData_Final->isEmpty())
        sql += QStringLiteral("    and A.Data_Ordem_Producao <= ") + vx::sqlPeriodEnd(edtData_Final->date());
    // Series and number identify a lot together, so the condition needs both.
    if (!Serie_Lote_Inicial.isEmpty() && ID_Lote_Inicial > 0)
        sql += QStringLiteral("    and A.Serie_Lote_Inicial = ") + vx::sqlText(Serie_Lote_Inicial) + QStringLiteral("    and A.ID_Lote_Inicial = ")
               + vx::sqlNumber(ID_Lote_Inicial);

    // Each call adds a subquery of its own, so two criteria may be met by different rows of the
    // same order. With process type 2 and resource 7, an order qualifies if one process has the
    // type and another uses the resource. Using In also keeps an order from appearing once per
    // matching row.
    const auto entre = [&sql](const QString &tabela, const QString &condicao) {
        // Both values go into a single arg() call, which replaces the markers in one pass. With
        // chained calls, a "%2" typed in the cutting-plan box could be taken for a marker.
        sql += QStringLiteral("    and A.ID_Ordem_Producao In (Select Distinct B.ID_Ordem_Producao  From %1 B  Where %2)").arg(tabela, condicao);
    };
    const QString processos = QStringLiteral("PR_Ordem_Producao_Processo");
    if (!dblkpTipo_Processo->isEmptyValue())
        entre(processos, QStringLiteral("B.ID_Tipo_Processo = ") + chave(dblkpTipo_Processo));
    if (inteiro(edtPedido_Compra) > 0)
        entre(processos, QStringLiteral("B.ID_Pedido_Compra = ") + vx::sqlNumber(inteiro(edtPedido_Compra)));
    if (!dblkpPR_Status_Processo->isEmptyValue())
        entre(processos, QStringLiteral("B.ID_Status_Processo = ") + chave(dblkpPR_Status_Processo));
    // An empty or rejected parent lot has left an empty series and 0, and then adds no condition.
    if (!Serie_Lote_Pai.isEmpty() && ID_Lote_Pai > 0)
        entre(processos, QStringLiteral("B.Serie_Lote_Pai = %1    and B.ID_Lote_Pai = %2").arg(vx::sqlText(Serie_Lote_Pai), vx::sqlNumber(ID_Lote_Pai)));
    if (!dblkpRecurso_Processo->isEmptyValue())
        entre(processos, QStringLiteral("B.ID_Recurso = ") + chave(dblkpRecurso_Processo));
    // A finish range is applied only when both ends are given.
    if (!edtData_Finalizacao_Inicial->isEmpty() && !edtData_Finalizacao_Final->isEmpty())
        entre(processos, QStringLiteral("B.Data_Finalizacao_Processo >= %1    and B.Data_Finalizacao_Processo <= %2")
                             .arg(vx::sqlDateTime(QDateTime(edtData_Finalizacao_Inicial->date(), QTime(0, 0))),
                                  vx::sqlPeriodEnd(edtData_Finalizacao_Final->date())));

    // From here on the subqueries look at the items of the processes rather than at the processes
    // themselves.
    const QString planos = QStringLiteral("PR_Ordem_Producao_Proc_Item");
    if (ID_Produto_Gerado > 0)
        entre(planos, QStringLiteral("B.ID_Produto_Filho = ") + vx::sqlNumber(ID_Produto_Gerado));
    if (const QString plano = edtPlano_de_Corte->text().trimmed(); !plano.isEmpty())
        entre(planos, QStringLiteral("B.Descricao_Plano_Corte Like ") + vx::padraoLike(plano));

    // The destination criteria are also independent of one another: the generated lot, the
    // destination type and the sales order may each match a different destination of the order.
    const QString destinos = QStringLiteral("PR_Ordem_Producao_Proc_Item_Destino");
    if (!Serie_Lote_Gerado.isEmpty() && ID_Lote_Gerado > 0)
        entre(destinos, QStringLiteral("B.Serie_Lote_Filho = %1    and B.ID_Lote_Filho = %2")
                            .arg(vx::sqlText(Serie_Lote_Gerado), vx::sqlNumber(ID_Lote_Gerado)));
    if (!dblkpTipo_Destino->isEmptyValue())
        entre(destinos, QStringLiteral("B.ID_Tipo_Destino = ") + chave(dblkpTipo_Destino));
    // The same visibility test as in the criterion check, so a number left in the hidden box does
    // not narrow the result.
    if (edtPedido_Venda->isVisibleTo(this) && inteiro(edtPedido_Venda) > 0)
        entre(destinos, QStringLiteral("B.ID_Pedido_Venda = ") + vx::sqlNumber(inteiro(edtPedido_Venda)));

    // The member is assigned only once the sentence is complete, and before accept(), which runs
    // done().
    Sentenca_SQL = sql;
    accept();
}

void TfrmProcura_PR_Ordem_Producao::done(int result)
{
    // Written before the base call, so the property is ready when the dialog ends. This also
    // happens on cancel, so the caller should look at the dialog's result as well.
    setProperty("Sentenca_SQL", Sentenca_SQL);
    QDialog::done(result);
}

void registerWindows_UfrmProcura_PR_Ordem_Producao()
{
    // The text is the name under which the registry knows this window, so callers that open it by
    // name depend on it.
    vx::registerWindow<TfrmProcura_PR_Ordem_Producao>(QStringLiteral("TfrmProcura_PR_Ordem_Producao"));
}
