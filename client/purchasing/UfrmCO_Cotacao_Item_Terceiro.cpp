/*
 * Edits one supplier's rows of a quotation on top of the standard record form. The constructor
 * declares the fields, lays out the controls and opens both datasets; FormShow then takes the
 * quotation, the supplier and his name from the window's properties and reopens the rows for them.
 * A row change runs Atualizar_Captions, which looks up the texts the row holds only as ids.
 * Confirming saves the current row through the base form and then copies its payment condition to
 * all the rows shown.
 */
#include "client/purchasing/UfrmCO_Cotacao_Item_Terceiro.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The rate edits: "##0.00", the thousands key typing the decimal comma.
void citTaxa(vx::DBCalcEdit *edit, const char *formato)
{
    edit->setDisplayFormat(QString::fromLatin1(formato));
    edit->setDotAsComma(true);
}

} // namespace

TfrmCO_Cotacao_Item_Terceiro::TfrmCO_Cotacao_Item_Terceiro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCO_Cotacao_Item_Terceiro"));
    setWindowTitle(QStringLiteral("Cadastro de Itens Cotados"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCO_Cotacao_Item_Terceiro);
    // The keys are hidden from the user but must stay declared: ID_Cotacao_Item finds the
    // description in Atualizar_Captions and brings the cursor back after a confirmation.
    for (const char *chave : {"ID_Cotacao", "ID_Cotacao_Item", "ID_Terceiro", "ID_Empresa"})
        form.field({chave, chave, FT::Integer, 0, vx::Hidden});
    auto *data = form.field({"Data_Cotacao", "Data Cotação", FT::DateTime, 0, vx::Required});
    data->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    auto *preco = form.field({"Preco_Unitario_Cotacao", "Preço Unitário", FT::BCD, 18});
    preco->setPrecision(18, 2);
    auto *ipi = form.field({"Aliquota_IPI_Cotacao", "Alíquota IPI", FT::BCD, 6});
    ipi->setPrecision(6, 2);
    auto *icms = form.field({"Aliquota_ICMS_Cotacao", "Alíquota ICMS", FT::BCD, 6});
    icms->setPrecision(6, 2);
    form.field({"ID_Condicao_Pagamento", "Condição Pagamento", FT::Integer, 0, vx::Required});
    auto *prazo = form.field({"Prazo_de_Entrega", "Prazo de Entrega", FT::DateTime, 0, vx::Required});
    prazo->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    auto *aprovado = form.field({"Cotacao_Item_Aprovado", "Item Aprovado", FT::FixedString, 1});
    auto *reducao = form.field({"Reducao_ICMS_Cotacao", "Redução ICMS", FT::BCD, 6});
    reducao->setPrecision(6, 2);

    // Opened here on product 0 just to tie the dataset to its server and provider;
    // Atualizar_Captions later passes only a new select to Reabrir_Tabela, so this has to come
    // before the scroll handler is installed.
    Abrir_Tabela(cdsAtualiza_Captions, QStringLiteral("SCE"), QStringLiteral("dspCE_Produto"),
                 QStringLiteral("Select Descricao_Produto From CE_Produto Where ID_Produto = 0"));

    auto l0 = form.row();
    lbFornecedor = l0.layout().add<QLabel>(QStringLiteral("lbFornecedor"), nullptr, QStringLiteral("Fornecedor"));
    QFont negrito = lbFornecedor->font();
    negrito.setBold(true);
    lbFornecedor->setFont(negrito);
    l0.stretch();

    auto l1 = form.row();
    edtProduto = l1.layout().field<QLineEdit>(QStringLiteral("Item"), QStringLiteral("edtProduto"));
    edtProduto->setEnabled(false);
    edtProduto->setFixedWidth(380);
    l1.date(data, QStringLiteral("dbdeData_Cotacao"));
    l1.stretch();

    auto l2 = form.row();
    // The price is no rate but uses the same helper with a wider pattern, so that the decimal key
    // behaves alike in all four edits.
    citTaxa(l2.calc(preco, QStringLiteral("dbedtPreco_Unitario_Cotacao")), "#######0.00");
    citTaxa(l2.calc(ipi, QStringLiteral("dbedtAliquota_IPI_Cotacao")), "##0.00");
    citTaxa(l2.calc(icms, QStringLiteral("dbedtAliquota_ICMS_Cotacao")), "##0.00");
    citTaxa(l2.calc(reducao, QStringLiteral("dbedtReducao_ICMS_Cotacao")), "##0.00");
    l2.stretch();

    auto l3 = form.row();
    edtCondicao_Pagamento = l3.layout().field<QLineEdit>(QStringLiteral("Condição Pagamento"), QStringLiteral("edtCondicao_Pagamento"));
    edtCondicao_Pagamento->setEnabled(false);
    edtCondicao_Pagamento->setFixedWidth(260);
    btnProcura_Cond_Pagto =
        Botao_de_Procura(l3.layout(), QStringLiteral("btnProcura_Cond_Pagto"), QStringLiteral("Procurar Condição de Pagamento"));
    // The condition can be searched only during an edit: btnAlterarClick enables the button, and
    // confirming or cancelling disables it again.
    btnProcura_Cond_Pagto->setEnabled(false);
    vx::onClick(btnProcura_Cond_Pagto, [this] { btnProcura_Cond_PagtoClick(); });
    l3.date(prazo, QStringLiteral("dbdePrazo_de_Entrega"));
    l3.edit(aprovado, QStringLiteral("dbedtCotacao_Item_Aprovado"))->setEnabled(false);
    l3.stretch();

    // Rows are neither added nor removed in this window, so the two inherited buttons are hidden;
    // their handlers are overridden as well.
    btnIncluir->setVisible(false);
    btnExcluir->setVisible(false);
    cdsCO_Cotacao_Item_Terceiro.onNewRecord = [this](vx::ClientDataSet &) { Campo("Cotacao_Item_Aprovado")->setAsString(QStringLiteral("N")); };
    // Installed after the edits and the captions dataset exist, because the handler writes to
    // both.
    cdsCO_Cotacao_Item_Terceiro.afterScroll = [this](vx::ClientDataSet &) { Atualizar_Captions(); };
    // This column is not among the fields declared above; it arrives through the select of all
    // columns, so its heading is given here.
    Tabela_Padrao().setColumnLabels({{"Data_Aprovacao_Item", "Data de Aprovação do Item"}});
    // A first opening on quotation 0, since the real keys are known only when the window is shown;
    // FormShow replaces the select.
    Abrir_Cadastro(QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao_Item_Terceiro"),
                   QStringLiteral("Select * From CO_Cotacao_Item_Terceiro Where ID_Cotacao = 0"));
}

vx::Field *TfrmCO_Cotacao_Item_Terceiro::Campo(const char *Nome) const
{
    return cdsCO_Cotacao_Item_Terceiro.fieldByName(QString::fromLatin1(Nome));
}

void TfrmCO_Cotacao_Item_Terceiro::FormShow()
{
    // The keys must be in the fields before the select is built and before Atualizar_Captions
    // runs, as both read ID_Cotacao.
    vx::takeProperty(this, "ID_Cotacao", ID_Cotacao);
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    vx::takeProperty(this, "Razao_Social", Razao_Social);
    TfrmPadraoCadastro::FormShow();
    // For quotation 12, supplier 7 and company 1 the filter reads ID_Cotacao = 12 and ID_Terceiro
    // = 7 and ID_Empresa = 1. The supplier filter matters beyond display: btnconfirmarClick writes
    // to every row this select returns.
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From CO_Cotacao_Item_Terceiro  Where ID_Cotacao = ") + vx::sqlNumber(ID_Cotacao)
                          + QStringLiteral("   and ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro) + QStringLiteral("   and ID_Empresa = ")
                          + vx::sqlNumber(frmMain->Empresa_Atual);
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsCO_Cotacao_Item_Terceiro, Sentenca_SQL_Padrao);
    Atualizar_Captions();
    lbFornecedor->setText(Razao_Social);
}

// The item's description (the product's, or the service's own) and the short name of the row's
// payment condition.
void TfrmCO_Cotacao_Item_Terceiro::Atualizar_Captions()
{
    const bool linha = cdsCO_Cotacao_Item_Terceiro.active() && !cdsCO_Cotacao_Item_Terceiro.isEmpty();
    // With no row, or with a null in it, the id becomes 0, so the select below is still well
    // formed.
    const auto numero = [&](const char *nome) {
        const vx::Field *f = linha ? Campo(nome) : nullptr;
        return f && !f->isNull() ? f->asInteger() : 0;
    };
    // The left join keeps the item when it has no product, and IsNull then falls back on the
    // item's own description. The condition's name is a subselect fed with the id in the dataset,
    // so an unknown condition gives a null name without losing the item's description.
    Reabrir_Tabela(cdsAtualiza_Captions,
                   QStringLiteral("Select IsNull(A.Descricao_Produto, B.Descricao_Cotacao_Item) as Descricao_Produto,"
                                  " (Select C.Descricao_Resu_Cond_Pagto From PG_Condicao_Pagamento C Where C.ID_Condicao_Pagamento = ")
                       + vx::sqlNumber(numero("ID_Condicao_Pagamento"))
                       + QStringLiteral(") as Descricao_Resu_Cond_Pagto  From CO_Cotacao_Item B  Left Join CE_Produto A On A.ID_Produto = B.ID_Produto"
                                        "  Where B.ID_Cotacao = ")
                       + vx::sqlNumber(ID_Cotacao) + QStringLiteral("   and B.ID_Cotacao_Item = ") + vx::sqlNumber(numero("ID_Cotacao_Item")));
    const bool achou = !cdsAtualiza_Captions.isEmpty();
    edtProduto->setText(achou ? cdsAtualiza_Captions.fieldByName(QStringLiteral("Descricao_Produto"))->asString() : QString());
    edtCondicao_Pagamento->setText(achou ? cdsAtualiza_Captions.fieldByName(QStringLiteral("Descricao_Resu_Cond_Pagto"))->asString()
                                         : QString());
}

// Stops the base form's insertion from running should the handler be called in spite of the hidden
// button.
void TfrmCO_Cotacao_Item_Terceiro::btnIncluirClick()
{
    vx::information(QStringLiteral("Impossível executar esta operação!"));
}

void TfrmCO_Cotacao_Item_Terceiro::btnExcluirClick()
{
    vx::information(QStringLiteral("Impossível executar esta operação!"));
}

void TfrmCO_Cotacao_Item_Terceiro::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    // The button follows the state actually reached, so it stays disabled if the base form did not
    // enter the edit.
    btnProcura_Cond_Pagto->setEnabled(Editando());
}

void TfrmCO_Cotacao_Item_Terceiro::btnProcura_Cond_PagtoClick()
{
    if (!Editando())
        return;
    int condicao = 0;
    QString nome;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Condicao_Pagamento"), this, [](QWidget &janela) { janela.setProperty("Operacao_de_Compra", true); },
        [&](QWidget &janela) {
            condicao = janela.property("Condicao_Selecionada").toInt();
            nome = janela.property("Descricao_Resu_Cond_Pagto").toString();
        });
    if (condicao <= 0)
        return;
    // The id goes into the row being edited and reaches the server only on confirmation. The name
    // is written by hand because no row change happens here to refresh it.
    Campo("ID_Condicao_Pagamento")->setAsInteger(condicao);
    edtCondicao_Pagamento->setText(nome);
}

// After the save, every row of this supplier takes the confirmed row's payment condition, each
// row sent to the server at once.
void TfrmCO_Cotacao_Item_Terceiro::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    // Still editing means the save did not complete; nothing may be spread to the other rows then.
    if (Editando())
        return;
    btnProcura_Cond_Pagto->setEnabled(false);
    vx::ClientDataSet &ds = cdsCO_Cotacao_Item_Terceiro;
    if (ds.isEmpty())
        return;
    // The loop moves the cursor, so the item and the condition's value are copied first; condicao
    // itself is a field of the dataset and would follow the current row.
    const qint64 item = Campo("ID_Cotacao_Item")->asInteger();
    const vx::Field *condicao = Campo("ID_Condicao_Pagamento");
    const vx::Value valor = condicao->value();
    vx::Field *data = Campo("Data_Cotacao");
    vx::Field *prazo = Campo("Prazo_de_Entrega");
    for (ds.first(); !ds.eof(); ds.next()) {
        // Rows of items not yet answered may lack the quotation date or the delivery date, and the
        // required check would hold back a change that concerns only the condition. The check is
        // lifted for this one post and restored before the error test, so that leaving the loop by
        // break cannot leave it off.
        data->setRequired(false);
        prazo->setRequired(false);
        ds.edit();
        Campo("ID_Condicao_Pagamento")->setValue(valor);
        ds.post();
        const int erros = ds.applyUpdates(0);
        data->setRequired(true);
        prazo->setRequired(true);
        // The first error ends the spreading and drops the pending change. Rows already sent keep
        // the new condition: with three rows and an error on the second, the first has it and the
        // third was not touched.
        if (erros > 0) {
            ds.cancelUpdates();
            break;
        }
    }
    ds.locate(QStringLiteral("ID_Cotacao_Item"), vx::Value(item));
    // Asked for explicitly, so that the captions match the row returned to even if locate did not
    // move the cursor.
    Atualizar_Captions();
}

void TfrmCO_Cotacao_Item_Terceiro::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    if (!Editando())
        btnProcura_Cond_Pagto->setEnabled(false);
    // The edit shows the name of the condition picked before cancelling; reading the row again
    // brings back the one it really holds.
    Atualizar_Captions();
}

void registerWindows_UfrmCO_Cotacao_Item_Terceiro()
{
    vx::registerWindow<TfrmCO_Cotacao_Item_Terceiro>(QStringLiteral("TfrmCO_Cotacao_Item_Terceiro"));
}
