/*
 * Collects search criteria for contracts and turns them into one SQL select that the caller runs.
 * Supplier, product and payment condition are picked in other search windows; the number picked is
 * kept in a member while the box shows the name. On filtering, the text in a box decides whether
 * its criterion applies and the member supplies the value. The result is left both in Sentenca_SQL
 * and in a property of the same name, so the two must be changed together.
 */
#include "client/purchasing/UfrmProcura_CO_Contrato.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>

namespace {

// The window shows its criteria only.
constexpr int kPCT_Altura = 298;

} // namespace

// Opens the search window by its registered name and talks to it through properties alone, so its
// class need not be known here. The first function sets the inputs and the second copies the
// choice. That copy goes into a local captured by reference, so it has to happen before open
// returns.
TFornecedor_Contrato Procurar_Fornecedor_Contrato(QWidget *Dono)
{
    TFornecedor_Contrato escolhido;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), Dono,
        [](QWidget &j) {
            j.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{2, 3, 4});
        },
        [&](QWidget &j) {
            // A property that was never set reads as 0 or as empty text, which gives the same
            // result as choosing nothing.
            escolhido.ID = j.property("ID_Terceiro_Selecionado").toInt();
            escolhido.Razao_Social = j.property("Razao_Social_Terceiro_Selecionado").toString();
            escolhido.CNPJ_CPF = j.property("CNPJ_CPF_Selecionado").toString();
        });
    return escolhido;
}

// Works like the supplier search, with one input that asks for purchase conditions. Callers must
// test the ID, since an ID of 0 comes with an empty description.
TCondicao_Contrato Procurar_Condicao_Contrato(QWidget *Dono)
{
    TCondicao_Contrato escolhida;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Condicao_Pagamento"), Dono, [](QWidget &j) { j.setProperty("Operacao_de_Compra", true); },
        [&](QWidget &j) {
            escolhida.ID = j.property("Condicao_Selecionada").toInt();
            escolhida.Descricao = j.property("Descricao_Resu_Cond_Pagto").toString();
        });
    return escolhida;
}

TfrmProcura_CO_Contrato::TfrmProcura_CO_Contrato(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_CO_Contrato"));
    setWindowTitle(QStringLiteral("Procura de Contratos"));
    // The permission is read once, when the window is built, and decides in btnFiltrarClick
    // whether the select is limited to the user's own contracts.
    Permitir_Filtro_de_Todos_Contratos = frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Filtrar_Todos_os_Contratos, false);
    vx::FormBuilder form(this);
    Periodo_de_Datas(form, QStringLiteral("gbData_Inclusao"), QStringLiteral("Data Inclusão"), QStringLiteral("Inclusao"),
                     edtInicial_Inclusao, edtFinal_Inclusao);
    Periodo_de_Datas(form, QStringLiteral("gbData_Aprovacao"), QStringLiteral("Data Aprovação"), QStringLiteral("Aprovacao"),
                     edtInicial_Aprovacao, edtFinal_Aprovacao);
    Periodo_de_Datas(form, QStringLiteral("gbValidade"), QStringLiteral("Validade"), QStringLiteral("Validade"), edtInicial_Validade,
                     edtFinal_Validade);
    // Builds one row with a name box and its search button and hands both back through the
    // reference parameters, so the three searches below share one layout.
    const auto procura = [&](const QString &rotulo, const QString &caixa, const QString &botao, const QString &dica, QLineEdit *&edit,
                             QToolButton *&b) {
        auto linha = form.row();
        edit = Caixa_de_Nome(linha, rotulo, caixa, 300);
        b = Botao_de_Procura(linha, botao, dica);
        linha.stretch();
    };
    procura(QStringLiteral("Fornecedor"), QStringLiteral("edtFornecedor"), QStringLiteral("btnProcura_Fornecedor"),
            QStringLiteral("Procurar Fornecedor"), edtFornecedor, btnProcura_Fornecedor);
    procura(QStringLiteral("Produto"), QStringLiteral("edtProduto"), QStringLiteral("btnProcura_Produto"), QStringLiteral("Procurar Produto"),
            edtProduto, btnProcura_Produto);
    procura(QStringLiteral("Condição Pagamento"), QStringLiteral("edtCondicao_Pagamento"), QStringLiteral("btnProcura_Cond_Pagto"),
            QStringLiteral("Procurar Condição de Pagamento"), edtCondicao_Pagamento, btnProcura_Cond_Pagto);
    // The payment box takes typed text as well: it filters by the condition last chosen.
    edtCondicao_Pagamento->setReadOnly(false);
    auto numeros = form.row();
    edtID_Contrato = Caixa_de_Numero(numeros, QStringLiteral("Contrato"), QStringLiteral("edtID_Contrato"));
    edID_Contrato_Item_Recebimento = Caixa_de_Numero(numeros, QStringLiteral("Contrato Item Receb."),
                                               QStringLiteral("edID_Contrato_Item_Recebimento"));
    numeros.stretch();
    dblkpStatus_Contrato = vx::listLookup(cdsStatus_Contrato, QStringLiteral("ID_Status_Contrato"), QStringLiteral("Descricao_Status_Contrato"));
    form.field(QStringLiteral("Status Contrato"), QStringLiteral("dblkpStatus_Contrato"), dblkpStatus_Contrato);
    dblkpStatus_Contrato->setMinimumWidth(220);
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    // As the default button, it also answers the Enter key.
    btnFiltrar->setDefault(true);
    vx::onClick(btnProcura_Fornecedor, [this] { btnProcura_FornecedorClick(); });
    vx::onClick(btnProcura_Produto, [this] { btnProcura_ProdutoClick(); });
    vx::onClick(btnProcura_Cond_Pagto, [this] { btnProcura_Cond_PagtoClick(); });
    // Publishes the empty sentence from the start, so a caller that reads the property before any
    // filtering gets empty text. The property holds its own copy and does not follow later changes
    // to the member.
    setProperty("Sentenca_SQL", Sentenca_SQL);
}

void TfrmProcura_CO_Contrato::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them avoids reading the status list again and undoing a size the user has
    // set.
    if (!event->spontaneous()) {
        Abrir_Tabela(cdsStatus_Contrato, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Contrato"),
                     QStringLiteral("Select * From CO_Status_Contrato"));
        // Takes the fixed height unless the layout needs more: a minimum hint of 340 gives 340,
        // and one of 250 gives 298.
        resize(width(), std::max(kPCT_Altura, minimumSizeHint().height()));
    }
    QDialog::showEvent(event);
}

// Appends one condition for each criterion filled in, publishes the select and accepts the dialog.
void TfrmProcura_CO_Contrato::btnFiltrarClick()
{
    // Cleared first in both places, so a select from an earlier click cannot survive into a search
    // without criteria.
    Sentenca_SQL.clear();
    setProperty("Sentenca_SQL", Sentenca_SQL);
    // True when all six date boxes are empty, meaning that no period was given.
    const bool datas = edtInicial_Inclusao->isEmpty() && edtFinal_Inclusao->isEmpty() && edtInicial_Aprovacao->isEmpty()
                       && edtFinal_Aprovacao->isEmpty() && edtInicial_Validade->isEmpty() && edtFinal_Validade->isEmpty();
    // In both number boxes 0 counts as not filled in, so neither number can be searched for as 0.
    const qint64 contrato = Numero_Digitado(edtID_Contrato);
    const qint64 recebimento = Numero_Digitado(edID_Contrato_Item_Recebimento);
    // Every criterion used further down has to be tested here too; one left out would be ignored
    // when it is the only one filled in.
    if (datas && edtFornecedor->text().trimmed().isEmpty() && edtProduto->text().trimmed().isEmpty() && recebimento == 0
        && edtCondicao_Pagamento->text().trimmed().isEmpty() && contrato == 0 && dblkpStatus_Contrato->isEmptyValue()) {
        vx::information(QStringLiteral("Não foi informado nenhum Critério de Seleção. Todos os registros serão exibidos"));
        // The dialog is accepted with an empty sentence, so the caller tells "no criterion" from a
        // cancelled search by the dialog's result, not by the text.
        accept();
        return;
    }
    // Each piece starts with " and ", so the pieces can follow the Where clause in any
    // combination. Contract 15 with status 2 gives " and A.ID_Contrato = 15 and
    // A.ID_Status_Contrato = 2".
    QString s;
    s += Condicoes_Periodo(QStringLiteral("A.Data_Inclusao_Contrato"), edtInicial_Inclusao, edtFinal_Inclusao);
    s += Condicoes_Periodo(QStringLiteral("A.Data_Aprovacao_Contrato"), edtInicial_Aprovacao, edtFinal_Aprovacao);
    // Both bounds of the validity apply to its end.
    s += Condicoes_Periodo(QStringLiteral("A.Data_Final_Contrato"), edtInicial_Validade, edtFinal_Validade);
    // Emptying the box drops the criterion even though ID_Terceiro still holds the last supplier
    // chosen.
    if (!edtFornecedor->text().trimmed().isEmpty())
        s += QStringLiteral(" and A.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    if (contrato != 0)
        s += QStringLiteral(" and A.ID_Contrato = ") + vx::sqlNumber(contrato);
    // Counting in a subquery rather than joining the items keeps each contract on a single row,
    // even when three of its items carry the product.
    if (!edtProduto->text().trimmed().isEmpty())
        s += QStringLiteral(" and 0 < (Select Count(*) From CO_Contrato_Item I Where I.ID_Contrato = A.ID_Contrato and I.ID_Produto = ")
             + vx::sqlNumber(ID_Produto) + QStringLiteral(")");
    // The receipt number is looked up within the contract's own receipts, again by a count so that
    // rows are not repeated.
    if (recebimento != 0)
        s += QStringLiteral(" and 0 < (Select Count(*) From CO_Contrato_Item_Recebimento R Where R.ID_Contrato = A.ID_Contrato"
                            " and R.ID_Contrato_Item_Recebimento = ")
             + vx::sqlNumber(recebimento) + QStringLiteral(")");
    if (!edtCondicao_Pagamento->text().trimmed().isEmpty())
        s += QStringLiteral(" and A.ID_Condicao_Pagamento = ") + vx::sqlNumber(ID_Condicao_Pagamento);
    if (!dblkpStatus_Contrato->isEmptyValue())
        s += QStringLiteral(" and A.ID_Status_Contrato = ") + vx::sqlNumber(dblkpStatus_Contrato->keyValue().toInt());
    QString sentenca = QStringLiteral("Select A.*  From CO_Contrato A  Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    // The brackets matter because more " and " conditions follow: without them, "and" would bind
    // tighter than "or" and the approver's half would escape the company condition. A single arg
    // call fills both %1 markers with the user's number.
    if (!Permitir_Filtro_de_Todos_Contratos)
        sentenca += QStringLiteral(" and (A.ID_Resp_Inclusao_Contrato = %1 or A.ID_Resp_Aprovacao_Contrato = %1)")
                        .arg(vx::sqlNumber(frmMain->Entidade_Atual));
    Sentenca_SQL = sentenca + s;
    // The property must be set before accept, so that it is ready for a caller that reads it once
    // the dialog ends.
    setProperty("Sentenca_SQL", Sentenca_SQL);
    accept();
}

void TfrmProcura_CO_Contrato::btnProcura_FornecedorClick()
{
    const TFornecedor_Contrato escolhido = Procurar_Fornecedor_Contrato(this);
    // Leaving the search without a choice keeps the earlier supplier, both its number and its
    // name.
    if (escolhido.ID <= 0)
        return;
    ID_Terceiro = escolhido.ID;
    edtFornecedor->setText(escolhido.Razao_Social);
}

// The product search returns just a number, so the description for the box is read with a second
// select. Number and text are replaced together, because the filter uses the one and tests the
// other.
void TfrmProcura_CO_Contrato::btnProcura_ProdutoClick()
{
    const qint64 produto = Procurar_Produto_Improdutivo(this);
    if (produto <= 0)
        return;
    ID_Produto = int(produto);
    edtProduto->setText(
        Select_Generico_Valor_SCO(QStringLiteral("Select Descricao_Produto  From CE_Produto  Where ID_Produto = ") + vx::sqlNumber(produto)));
}

// Replaces the number and the description together, and only when a condition was chosen. The
// number kept here is the one the filter uses, whatever is typed into the box afterwards.
void TfrmProcura_CO_Contrato::btnProcura_Cond_PagtoClick()
{
    const TCondicao_Contrato escolhida = Procurar_Condicao_Contrato(this);
    if (escolhida.ID <= 0)
        return;
    ID_Condicao_Pagamento = escolhida.ID;
    edtCondicao_Pagamento->setText(escolhida.Descricao);
}

void registerWindows_UfrmProcura_CO_Contrato()
{
    vx::registerWindow<TfrmProcura_CO_Contrato>(QStringLiteral("TfrmProcura_CO_Contrato"));
}
