/*
 * Searches purchase orders in one of three ways, chosen by flags the opener sets as properties and
 * showEvent reads. Without the tree, btnFiltrarClick builds a select for the opener and closes.
 * With the tree, it sends the select to the server, fill turns the XML reply into order and item
 * nodes, and nodeChosen either returns the chosen order and item or, in emission mode, mails or
 * previews the order. Emission depends on Ler_Dados_Emissao running first, because the report and
 * the mail body read its row vectors by column position. Results reach the opener as properties
 * written in done.
 */
#include "client/purchasing/UfrmProcura_CO_Pedido.h"
#include "client/purchasing/Sentenca_Procura_CO_Pedido.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/purchasing/UrptCO_Emissao_Pedido_Compra.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ProcuraPedidoCompra {

constexpr int kLargura = 476;
constexpr int kAltura = 500;
// A lower bound for the window without the tree: if the criteria need 350, showEvent uses 350 and
// not 320.
constexpr int kAlturaFiltro = 320;

// A text of the mail body: every value enters the page escaped.
QString h(const QString &texto) { return texto.toHtmlEscaped(); }

// Turns a column that arrived as text into a formatted amount; blank or unreadable text takes the
// default of strToDecimalDef instead of failing.
QString decimalLinha(const QString &texto, const char *formato)
{
    return vx::formatFloat(QString::fromLatin1(formato), vx::strToDecimalDef(texto.trimmed()));
}

} // namespace ProcuraPedidoCompra

using namespace ProcuraPedidoCompra;

// Builds the criteria panel above the tree inherited from TreePicker, wires the buttons and opens
// the lookup tables. The opener's flags are not known yet, so whatever depends on the mode waits
// for showEvent.
TfrmProcura_CO_Pedido::TfrmProcura_CO_Pedido(QWidget *owner) : vx::TreePicker(owner, QStringLiteral("TreePedidos"))
{
    setObjectName(QStringLiteral("frmProcura_CO_Pedido"));
    setWindowTitle(QStringLiteral("Procura de Pedidos de Compra"));
    // CustomizeWindowHint switches off the default title bar buttons, so just the hints listed
    // here remain and the window has no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The tree has nothing to show until criteria are given, so loading is left to
    // btnFiltrarClick, which calls refill.
    setFillMode(FillMode::Manual);
    TreePedidos = tree();

    auto *criterios = new QWidget(this);
    criterios->setObjectName(QStringLiteral("pnlCriterios"));
    auto *grade = new QGridLayout(criterios);
    grade->setContentsMargins(8, 8, 8, 4);
    grade->setVerticalSpacing(4);
    int linha = 0;
    // Adds one label and control pair to the grid. The row counter is captured by reference and
    // moves on with each call, so the order of the calls is the order on screen. The optional last
    // argument hands the label back to a caller that must hide it later.
    const auto campo = [&](const QString &legenda, const QString &nome, QWidget *controle, QLabel **rotuloSaida = nullptr) {
        controle->setObjectName(nome);
        auto *rotulo = new QLabel(legenda, criterios);
        rotulo->setBuddy(controle);
        if (rotuloSaida)
            *rotuloSaida = rotulo;
        grade->addWidget(rotulo, linha, 0, Qt::AlignRight);
        grade->addWidget(controle, linha, 1);
        ++linha;
    };
    // Makes a read-only box with its "..." button inside a container and returns the container.
    // The caller names the box itself, because campo gives its object name to the container it
    // receives.
    const auto leitura = [&](QLineEdit *&edit, QToolButton *&botao, const QString &nomeBotao, const QString &dica) {
        auto *caixa = new QWidget(criterios);
        auto *hl = new QHBoxLayout(caixa);
        hl->setContentsMargins(0, 0, 0, 0);
        edit = new QLineEdit(caixa);
        edit->setReadOnly(true);
        vx::fixWidthToDigits(edit, 30);
        botao = new QToolButton(caixa);
        botao->setObjectName(nomeBotao);
        botao->setText(QStringLiteral("..."));
        botao->setToolTip(dica);
        botao->setAccessibleName(dica);
        hl->addWidget(edit);
        hl->addWidget(botao);
        hl->addStretch();
        return caixa;
    };
    // Visible width and accepted length are separate: texto(20, 30) shows about 20 digits but
    // takes up to 30 characters.
    const auto texto = [&](int caracteres, int maximo) {
        auto *e = new QLineEdit;
        e->setMaxLength(maximo);
        vx::fixWidthToDigits(e, caracteres);
        return e;
    };

    edtPedido = new vx::DBCalcEdit;
    edtPedido->setDisplayFormat(QStringLiteral("#000000"));
    vx::fixWidthToDigits(edtPedido, 9);
    campo(QStringLiteral("Pedido"), QStringLiteral("edtPedido"), edtPedido);
    dblkpTipo_Pedido = vx::listLookup(cdsTipo_Pedido, QStringLiteral("ID_CO_Tipo_Pedido"), QStringLiteral("Descricao_CO_Tipo_Pedido"));
    campo(QStringLiteral("Tipo do Pedido"), QStringLiteral("dblkpTipo_Pedido"), dblkpTipo_Pedido);
    dblkpStatus_Pedido = vx::listLookup(cdsStatus_Pedido, QStringLiteral("ID_Status_Pedido_Compra"), QStringLiteral("Descricao_Status_Pedido_Compra"));
    // The label is kept as well as the combo, because Ajustar_Modo has to hide both.
    campo(QStringLiteral("Status"), QStringLiteral("dblkpStatus_Pedido"), dblkpStatus_Pedido, &lbStatus_Pedido);
    lbStatus_Pedido->setObjectName(QStringLiteral("lbStatus_Pedido"));
    QWidget *fornecedor = leitura(edtFornecedor, btnProcura_Terceiro, QStringLiteral("btnProcura_Terceiro"), QStringLiteral("Procurar Fornecedor"));
    edtFornecedor->setObjectName(QStringLiteral("edtFornecedor"));
    edtFornecedor->setAccessibleName(QStringLiteral("Fornecedor"));
    campo(QStringLiteral("Fornecedor"), QStringLiteral("pnlFornecedor"), fornecedor);
    edtNr_Pedido_Fornecedor = texto(20, 30);
    campo(QStringLiteral("Nº Pedido no Fornecedor"), QStringLiteral("edtNr_Pedido_Fornecedor"), edtNr_Pedido_Fornecedor);
    edtCompl_Item = texto(30, 100);
    campo(QStringLiteral("Compl. do Item"), QStringLiteral("edtCompl_Item"), edtCompl_Item);
    edtDestino_da_Compra = texto(30, 100);
    campo(QStringLiteral("Destino da Compra"), QStringLiteral("edtDestino_da_Compra"), edtDestino_da_Compra);
    // Builds one from/to group and returns it, storing the two editors through the reference
    // parameters. The accessible names carry the group title, since neither date box has a label
    // of its own that names the period.
    const auto periodo = [&](const QString &titulo, const QString &nome, vx::DBDateEdit *&de, vx::DBDateEdit *&ate, const QString &nomeDe,
                             const QString &nomeAte) {
        auto *grupo = new QGroupBox(titulo, criterios);
        grupo->setObjectName(nome);
        auto *hl = new QHBoxLayout(grupo);
        hl->setContentsMargins(6, 2, 6, 2);
        de = new vx::DBDateEdit;
        de->setObjectName(nomeDe);
        de->setAccessibleName(titulo + QStringLiteral(" de"));
        ate = new vx::DBDateEdit;
        ate->setObjectName(nomeAte);
        ate->setAccessibleName(titulo + QStringLiteral(" até"));
        for (vx::DBDateEdit *d : {de, ate})
            vx::fixWidthToDigits(d, 12);
        auto *a = new QLabel(QStringLiteral("até"), grupo);
        a->setBuddy(ate);
        hl->addWidget(de);
        hl->addWidget(a);
        hl->addWidget(ate);
        hl->addStretch();
        return grupo;
    };
    auto *datas = new QWidget(criterios);
    auto *hd = new QHBoxLayout(datas);
    hd->setContentsMargins(0, 0, 0, 0);
    hd->addWidget(periodo(QStringLiteral("Data Inclusão"), QStringLiteral("grpInclusao"), edtInicial_Inclusao, edtFinal_Inclusao,
                          QStringLiteral("edtInicial_Inclusao"), QStringLiteral("edtFinal_Inclusao")));
    hd->addWidget(periodo(QStringLiteral("Data Aprovação"), QStringLiteral("grpAprovacao"), edtInicial_Aprovacao, edtFinal_Aprovacao,
                          QStringLiteral("edtInicial_Aprovacao"), QStringLiteral("edtFinal_Aprovacao")));
    // Placed by hand across both columns, so the row counter must be advanced here and not by
    // campo.
    grade->addWidget(datas, linha++, 0, 1, 2);
    QWidget *produto = leitura(edtProduto, btnProcura_Produto, QStringLiteral("btnProcura_Produto"), QStringLiteral("Procurar Produto"));
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    edtProduto->setAccessibleName(QStringLiteral("Produto"));
    campo(QStringLiteral("Produto"), QStringLiteral("pnlProduto"), produto);
    edtObservacao = texto(30, 100);
    campo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"), edtObservacao);
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar"), criterios);
    btnFiltrar->setObjectName(QStringLiteral("btnFiltrar"));
    grade->addWidget(btnFiltrar, linha++, 1, Qt::AlignRight);
    grade->setColumnStretch(1, 1);

    // Relies on the base class using a QVBoxLayout; the static cast is not checked, so a different
    // layout there would make this undefined behaviour. Index 0 puts the criteria above the tree.
    auto *layoutJanela = static_cast<QVBoxLayout *>(layout());
    layoutJanela->insertWidget(0, criterios);
    TreePedidos->setHeaderHidden(true);
    resize(kLargura, kAltura);

    vx::onClick(btnFiltrar, [this] { btnFiltrarClick(); });
    vx::onClick(btnProcura_Terceiro, [this] { btnProcura_TerceiroClick(); });
    vx::onClick(btnProcura_Produto, [this] { btnProcura_ProdutoClick(); });
    dblkpTipo_Pedido->onChange = [this] { dblkpTipo_PedidoChange(); };

    // ---- Creation ----
    Abrir_Tabela(cdsStatus_Pedido, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Pedido"), QStringLiteral("Select * From CO_Status_Pedido"));
    // Offers just the types marked as available for the current company.
    Abrir_Tabela(cdsTipo_Pedido, QStringLiteral("SCO"), QStringLiteral("dspCO_Tipo_Pedido"),
                 QStringLiteral("Select ID_CO_Tipo_Pedido, Descricao_CO_Tipo_Pedido  From CO_Tipo_Pedido"
                                "  Where ID_Empresa = %1 and CO_Tipo_Pedido_Disponivel = 'S'  Order By Descricao_CO_Tipo_Pedido")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    // Bound but not opened: Ler_Dados_Emissao sets the command text for one order and opens it.
    cdsItem_Pedido.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Pedido_Item"));
}

// ---- Layout ----

void TfrmProcura_CO_Pedido::showEvent(QShowEvent *event)
{
    // The opener's inputs are read on a real show, not when the window system merely restores the
    // window.
    if (!event->spontaneous()) {
        // An invalid value means the opener did not set the property, so the member keeps its
        // default. The integer helper below follows the same rule.
        const auto flag = [this](const char *nome, bool &campo) {
            const QVariant v = vx::takeProperty(this, nome);
            if (v.isValid())
                campo = v.toBool();
        };
        const auto inteiro = [this](const char *nome, int &campo) {
            const QVariant v = vx::takeProperty(this, nome);
            if (v.isValid())
                campo = v.toInt();
        };
        flag("Mostrar_Arvore", Mostrar_Arvore);
        flag("Emissao_Pedido", Emissao_Pedido);
        flag("Pedido_Compra_Material_Produtivo", Pedido_Compra_Material_Produtivo);
        flag("Exigir_Filtragem_por_Nr_do_Pedido_do_Fornecedor", Exigir_Filtragem_por_Nr_do_Pedido_do_Fornecedor);
        flag("Exige_que_Terceiro_de_Entrega_Seja_Diferente_da_Empresa_Atual", Exige_que_Terceiro_de_Entrega_Seja_Diferente_da_Empresa_Atual);
        // IDs handed over here act as criteria straight away, since Sem_Criterio and Condicoes
        // look at the members; the name boxes are not filled from them.
        inteiro("ID_Terceiro", ID_Terceiro);
        inteiro("ID_Produto", ID_Produto);
        inteiro("ID_Cond_Pagto_Filtro", ID_Cond_Pagto_Filtro);
        const QVariant despesa = vx::takeProperty(this, "Despesa_Financeira_Filtro");
        if (despesa.isValid())
            Despesa_Financeira_Filtro = despesa.toDouble();
        // Needs Mostrar_Arvore, so it has to stay after the flags have been read.
        TreePedidos->setVisible(Mostrar_Arvore);
        // Without the tree the window keeps only the criteria (no less than they need).
        if (!Mostrar_Arvore)
            resize(width(), std::max(kAlturaFiltro, minimumSizeHint().height()));
    }
    // Runs before the base class handles the show, so the criteria already suit the mode when the
    // window appears.
    Ajustar_Modo();
    vx::TreePicker::showEvent(event);
}

void TfrmProcura_CO_Pedido::resizeEvent(QResizeEvent *event)
{
    vx::TreePicker::resizeEvent(event);
    // Before the first show the mode flags have not been read, so a resize at that stage must not
    // adjust anything.
    if (isVisible())
        Ajustar_Modo();
}

// The tree modes have no status criterion; the item picker always searches order type 1.
void TfrmProcura_CO_Pedido::Ajustar_Modo()
{
    // The plain filter keeps its status list and a free choice of order type.
    if (!Mostrar_Arvore)
        return;
    dblkpStatus_Pedido->setVisible(false);
    lbStatus_Pedido->setVisible(false);
    // The hidden combo no longer needs its list. The test matters because this method runs again
    // on later shows and resizes.
    if (cdsStatus_Pedido.active())
        cdsStatus_Pedido.close();
    // Puts type 1 back whenever the lookup is empty or holds another value, and otherwise leaves
    // it alone so that repeated calls do not set it again. While the type is set, Sem_Criterio
    // finds a criterion in this mode.
    if (!Emissao_Pedido && (dblkpTipo_Pedido->isEmptyValue() || dblkpTipo_Pedido->keyValue().toInt() != 1))
        dblkpTipo_Pedido->setKeyValue(vx::Value(qint64(1)));
}

// ---- Pickers ----

void TfrmProcura_CO_Pedido::btnProcura_TerceiroClick()
{
    const TFornecedor_Escolhido escolhido = Procurar_Fornecedor_Compras(this);
    // Leaving the picker without a choice keeps the earlier supplier and name.
    if (escolhido.ID <= 0)
        return;
    ID_Terceiro = escolhido.ID;
    edtFornecedor->setText(escolhido.Razao_Social);
}

// Opens the product window by name: the first callback sets its options, the second reads the
// chosen ID. The local variable is captured by reference and read right after the call, so open
// has to return after the window has closed.
void TfrmProcura_CO_Pedido::btnProcura_ProdutoClick()
{
    int escolhido = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCE_Procura_Produto"), this,
        [&](QWidget &j) {
            // Unless the opener asked for productive material or the mode is emission, the list is
            // narrowed by the window's mode: productive materials with the tree, unproductive ones
            // without it.
            j.setProperty("Procura_Com_Grid", true);
            // The emission offers every product: any order may be mailed again.
            if (!Pedido_Compra_Material_Produtivo && !Emissao_Pedido)
                j.setProperty(Mostrar_Arvore ? "Somente_Materiais_Produtivos" : "Somente_Materiais_Improdutivos", true);
        },
        [&](QWidget &j) { escolhido = j.property("ID_Produto_Selecionado").toInt(); });
    // Zero or less means no choice was made, and the former product stays.
    if (escolhido <= 0)
        return;
    ID_Produto = escolhido;
    edtProduto->setText(Select_Generico_Valor_SCO(QStringLiteral("Select Descricao_Produto  From CE_Produto  Where ID_Produto = ")
                                                  + vx::sqlNumber(escolhido)));
}

// Type 6 orders are not searched by product: the button goes off, and the box and ID are cleared
// together so that a product picked earlier does not go on filtering unseen. Any other type
// enables the button again but does not bring the old product back.
void TfrmProcura_CO_Pedido::dblkpTipo_PedidoChange()
{
    const bool servico = !dblkpTipo_Pedido->isEmptyValue() && dblkpTipo_Pedido->keyValue().toInt() == 6;
    btnProcura_Produto->setEnabled(!servico);
    if (servico) {
        edtProduto->clear();
        ID_Produto = 0;
    }
}

// ---- Search ----

// Typed texts are looked at as typed: blanks alone count as a criterion here.
bool TfrmProcura_CO_Pedido::Sem_Criterio() const
{
    // Supplier and product are tested by ID, not by the box text, so values passed in by the
    // opener count. The status counts just when there is no tree, in line with Condicoes. A typed
    // order number of 0 equals the zero Decimal and is no criterion. A single space in the note
    // box does pass, but Condicoes trims it and adds no condition for it.
    return edtPedido->value() == vx::Decimal() && dblkpTipo_Pedido->isEmptyValue()
           && (Mostrar_Arvore || dblkpStatus_Pedido->isEmptyValue()) && ID_Terceiro <= 0 && edtNr_Pedido_Fornecedor->text().isEmpty()
           && ID_Produto <= 0 && edtCompl_Item->text().isEmpty() && edtDestino_da_Compra->text().isEmpty()
           && edtObservacao->text().isEmpty() && edtInicial_Inclusao->isEmpty() && edtFinal_Inclusao->isEmpty()
           && edtInicial_Aprovacao->isEmpty() && edtFinal_Aprovacao->isEmpty();
}

// Returns the criteria as pieces that each begin with "  and ". The text can therefore be joined
// to any select that already has a Where and gives CO_Pedido the alias A; both callers depend on
// that. No filled criterion gives an empty string.
QString TfrmProcura_CO_Pedido::Condicoes() const
{
    QString s;
    const auto e = [&](const QString &condicao) { s += QStringLiteral("  and ") + condicao; };
    // Tests the order through its items with a count, so an order comes out once however many
    // items match. Each item criterion has a count of its own: an order whose item 1 has the
    // product and whose item 2 has the destination meets both criteria.
    const auto item = [&](const QString &teste) {
        e(QStringLiteral("0 < (Select Count(*) From CO_Pedido_Item I Where I.ID_Pedido_Compra = A.ID_Pedido_Compra and ") + teste
          + QStringLiteral(")"));
    };
    // Finds the text anywhere in the column: "tubo" is compared as '%tubo%'. The percent signs go
    // in before sqlText, so they end up inside the quoted literal.
    const auto contendo = [](const QString &t) { return vx::sqlText(QStringLiteral("%") + t + QStringLiteral("%")); };
    // The number is brought to no decimal places, because it is compared with an order ID.
    if (edtPedido->value() > vx::Decimal())
        e(QStringLiteral("A.ID_Pedido_Compra = ") + vx::sqlNumber(edtPedido->value().rescaled(0)));
    if (!edtInicial_Inclusao->isEmpty())
        e(QStringLiteral("A.Data_Incl_Pedido_Compra >= ") + vx::sqlDate(edtInicial_Inclusao->date()));
    // The last day goes through sqlPeriodEnd and not sqlDate: a bare date means midnight, and "<="
    // would then drop rows with a later time on that day. The approval period below works alike.
    if (!edtFinal_Inclusao->isEmpty())
        e(QStringLiteral("A.Data_Incl_Pedido_Compra <= ") + vx::sqlPeriodEnd(edtFinal_Inclusao->date()));
    if (!edtInicial_Aprovacao->isEmpty())
        e(QStringLiteral("A.Data_Aprovacao_Aquisicao >= ") + vx::sqlDate(edtInicial_Aprovacao->date()));
    if (!edtFinal_Aprovacao->isEmpty())
        e(QStringLiteral("A.Data_Aprovacao_Aquisicao <= ") + vx::sqlPeriodEnd(edtFinal_Aprovacao->date()));
    if (ID_Terceiro > 0)
        e(QStringLiteral("A.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro));
    if (ID_Produto > 0)
        item(QStringLiteral("I.ID_Produto = ") + vx::sqlNumber(ID_Produto));
    // With the tree the combo is hidden, so a value left in it must not filter without the user
    // seeing it.
    if (!Mostrar_Arvore && !dblkpStatus_Pedido->isEmptyValue())
        e(QStringLiteral("A.ID_Status_Pedido_Compra = ") + vx::sqlNumber(dblkpStatus_Pedido->keyValue().toInt()));
    if (!dblkpTipo_Pedido->isEmptyValue())
        e(QStringLiteral("A.ID_CO_Tipo_Pedido = ") + vx::sqlNumber(dblkpTipo_Pedido->keyValue().toInt()));
    // Blanks around the text are dropped, and a text of blanks alone adds no condition.
    const QString complemento = edtCompl_Item->text().trimmed();
    if (!complemento.isEmpty())
        item(QStringLiteral("I.Descr_Compl_Item_PedCompra Like ") + contendo(complemento));
    const QString destino = edtDestino_da_Compra->text().trimmed();
    if (!destino.isEmpty())
        item(QStringLiteral("I.Destino_da_Compra Like ") + contendo(destino));
    const QString nota = edtObservacao->text().trimmed();
    if (!nota.isEmpty())
        e(QStringLiteral("A.CO_Pedido_Observacao Like ") + contendo(nota));
    // The supplier's number is compared as typed: "%" and "_" act as wildcards.
    const QString numero = edtNr_Pedido_Fornecedor->text().trimmed();
    // No percent signs are added, unlike the other texts: "123" finds exactly that number, while
    // "123%" also finds "1234".
    if (!numero.isEmpty())
        item(QStringLiteral("I.Nr_Pedido_no_Fornecedor Like ") + vx::sqlText(numero));
    return s;
}

// Completes the base select of the tree, which has to supply the aliases A and C used here, and
// puts the ordering last. The payment condition and the finance charge come from the opener; they
// narrow the result but do not count as criteria in Sem_Criterio.
QString TfrmProcura_CO_Pedido::Sentenca_Arvore() const
{
    QString s = Sentenca_Arvore_CO_Pedido(frmMain->Empresa_Atual);
    // Zero stands for no restriction, and the same goes for the charge below.
    if (ID_Cond_Pagto_Filtro > 0)
        s += QStringLiteral("  and A.ID_Condicao_Pagamento = ") + vx::sqlNumber(ID_Cond_Pagto_Filtro);
    if (Despesa_Financeira_Filtro > 0)
        s += QStringLiteral("  and A.Perc_Despesa_Financeira = ") + vx::sqlNumber(Despesa_Financeira_Filtro);
    // The supplier's number is tested here on the rows of C and once more in Condicoes on the
    // order. The rows themselves are narrowed this way, whereas product, complement and
    // destination just decide which orders qualify.
    const QString numero = edtNr_Pedido_Fornecedor->text().trimmed();
    if (!numero.isEmpty())
        s += QStringLiteral("  and C.Nr_Pedido_no_Fornecedor Like ") + vx::sqlText(numero);
    return s + Condicoes() + Ordem_Arvore_CO_Pedido();
}

// Checks the criteria, then either hands a select to the opener or loads the tree. Without the
// tree a valid search ends the dialog; with it the window stays open for a choice.
void TfrmProcura_CO_Pedido::btnFiltrarClick()
{
    // Cleared before the checks, so a refused search does not leave the nodes of an earlier one on
    // screen.
    clearNodes();
    if (Sem_Criterio()) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        return;
    }
    // A text of blanks does not satisfy this rule, since it is trimmed here, although Sem_Criterio
    // above accepts it.
    if (Exigir_Filtragem_por_Nr_do_Pedido_do_Fornecedor && edtNr_Pedido_Fornecedor->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Para que a filtragem seja efetuada é obrigatório informar o Número do Pedido no Fornecedor!"));
        edtNr_Pedido_Fornecedor->setFocus();
        return;
    }
    if (!Mostrar_Arvore) {
        // No ordering is added. The member has to be set before accept, because done copies it to
        // the property on the way out.
        Sentenca_SQL = QStringLiteral("Select A.*  From CO_Pedido A  Where A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                       + Condicoes();
        Faz_Novo_Filtro = true;
        accept();
        return;
    }
    refill();
}

// Sends the select inside an XML command and builds two levels of nodes from the reply: orders,
// and below them their items. The node keys made here are what nodeChosen later takes apart, so
// both must change together.
void TfrmProcura_CO_Pedido::fill()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_arvore_pedidos_itens"));
    Adicionar_Elemento_XML(comando, QStringLiteral("sentenca_sql"), Sentenca_Arvore());
    const QString resposta = Enviar_Comando_SCO(Texto_Comando_XML(comando));
    // Dropped before the reply is examined, so that an empty answer does not leave the previous
    // document in the member.
    XML_Retorno = QDomDocument();
    if (resposta.trimmed().isEmpty())
        return;
    XML_Retorno = parseReply(resposta);
    const QDomElement raiz = XML_Retorno.documentElement();
    // Steps by element name, so other children of the root are passed over; a reply without orders
    // leaves the tree empty.
    for (QDomElement pedido = raiz.firstChildElement(QStringLiteral("pedido")); !pedido.isNull();
         pedido = pedido.nextSiblingElement(QStringLiteral("pedido"))) {
        const QString numero = childText(pedido, QStringLiteral("id_pedido_compra"));
        // The fixed width of nine lets nodeChosen split the key by position. Order 1234 becomes
        // "000001234", and its item 2 gets the key "0000012342"; left(9) then gives 1234 and
        // mid(9) gives 2.
        const QString chave = Preencher_Zeros_Esquerda(numero, 9);
        QTreeWidgetItem *noPedido = addNode(nullptr,
                                            QStringLiteral("Pedido: ") + numero + QStringLiteral(" - Data Aprov.: ")
                                                + childText(pedido, QStringLiteral("data_aprovacao_aquisicao")).left(10)
                                                + QStringLiteral(" - Fornecedor: ") + pedido.firstChildElement(QStringLiteral("razao_social")).text(),
                                            chave);
        // The image role tells the levels apart: 0 on orders, 1 on items.
        noPedido->setData(0, ImagemRole, 0);
        noPedido->setIcon(0, vx::icon(QStringLiteral("pedido_compra")));
        // A service order shows its items by their complementary description.
        const bool servico = vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select ID_CO_Tipo_Pedido  From CO_Pedido  Where ID_Pedido_Compra = ")
                                                                       + vx::sqlNumber(vx::strToIntDef(numero, 0)))
                                                 .trimmed(),
                                             0)
                             == 6;
        for (QDomElement item = pedido.firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item"))) {
            const QString numeroItem = childText(item, QStringLiteral("id_pedido_compra_item"));
            const QString descricao = item.firstChildElement(servico ? QStringLiteral("descr_compl_item_pedcompra") : QStringLiteral("descricao_produto")).text();
            // The item number is padded to two digits in the caption alone; the key receives it as
            // it came, so item 2 is shown as "02" but stored as "2".
            QTreeWidgetItem *noItem =
                addNode(noPedido,
                        Preencher_Zeros_Esquerda(numeroItem, 2) + QStringLiteral(" - ") + descricao + QStringLiteral(" - ")
                            + vx::formatFloat(QStringLiteral("#,##0.000"), vx::TreePicker::childDecimal(item, QStringLiteral("quantidade_pedido"))) + QLatin1Char(' ')
                            + childText(item, QStringLiteral("codigo_unidade")) + QStringLiteral(" - Vl.Unit.: ")
                            + vx::formatFloat(QStringLiteral("\"R$ \"#,##0.00"), vx::TreePicker::childDecimal(item, QStringLiteral("preco_pedido"))),
                        chave + numeroItem);
            noItem->setData(0, ImagemRole, 1);
            noItem->setIcon(0, vx::icon(QStringLiteral("item_pedido_compra")));
        }
    }
    TreePedidos->expandAll();
}

// ---- Double-click ----

void TfrmProcura_CO_Pedido::nodeChosen(QTreeWidgetItem *node)
{
    // In emission an order node and an item node do the same: the first nine characters of either
    // key are the order number, and the item part is ignored.
    if (Emissao_Pedido) {
        if (!node) {
            vx::information(QStringLiteral("Favor selecionar um Pedido !"));
            return;
        }
        Emitir_Pedido(int(vx::strToIntDef(keyOf(node).toString().left(9), 0)));
        return;
    }
    if (!node) {
        vx::information(QStringLiteral("Selecione um item!"));
        return;
    }
    // On an order node nothing follows the ninth character, so the item comes out as 0.
    const QString chave = keyOf(node).toString();
    const int pedido = int(vx::strToIntDef(chave.left(9), 0));
    const int item = int(vx::strToIntDef(chave.mid(9), 0));
    // In this mode the delivery place decides and an order node is accepted too, which returns
    // item 0. The length test further down applies to the other openers.
    if (Exige_que_Terceiro_de_Entrega_Seja_Diferente_da_Empresa_Atual) {
        const int entrega = int(vx::strToIntDef(
            Select_Generico_Valor_SCO(QStringLiteral("Select ID_Terceiro_Entrega  From CO_Pedido  Where ID_Pedido_Compra = ") + vx::sqlNumber(pedido))
                .trimmed(),
            0));
        // Delivery to the current company is refused by zeroing both IDs and leaving
        // Pedido_Selecionado as it was. The dialog is still accepted, so the opener has to look at
        // these values and not at the dialog's result.
        if (entrega == Retornar_Terceiro_Empresa_Atual()) {
            vx::information(QStringLiteral("O Terceiro de Entrega do Pedido de Compras obrigatoriamente deve ser diferente da Empresa Atual"));
            ID_Pedido_Compra_Selecionado = 0;
            ID_Pedido_Compra_Item_Selecionado = 0;
        } else {
            ID_Pedido_Compra_Selecionado = pedido;
            ID_Pedido_Compra_Item_Selecionado = item;
            Pedido_Selecionado = true;
        }
        accept();
        return;
    }
    // Nine characters mean an order node; an item key has at least ten, because the item number is
    // appended.
    if (chave.size() < 10) {
        vx::information(QStringLiteral("Selecione um item!"));
        return;
    }
    ID_Pedido_Compra_Selecionado = pedido;
    ID_Pedido_Compra_Item_Selecionado = item;
    Pedido_Selecionado = true;
    accept();
}

// ---- Emission ----

void TfrmProcura_CO_Pedido::Ler_Dados_Emissao(int N)
{
    // Fills the three row vectors and the item dataset for order N. The readers address the
    // vectors by position, so a column added, removed or moved in a select below shifts the
    // indexes used in Emitir_Pedido and Montar_Corpo_HTML, and possibly those of the report.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString pedido = vx::sqlNumber(N);
    // Columns 0 to 12. The joins are left joins, so a company without a matching town, state or
    // own PG_Terceiro record still gives a row, with those columns null. The telephone numbers
    // come from that record, found by the company's CNPJ.
    Vetor_Dados_Empresa_Pedido = Select_Generico_Linha_Geral(
        QStringLiteral("Select A.Endereco_Empresa, A.Numero_Empresa, A.Complemento_Empresa, A.Bairro_Empresa, B.Nome_Municipio,"
                       " A.Cep_Empresa, C.Sigla_Estado, A.CNPJ_Empresa, A.Inscricao_Estadual_Empresa, D.DDD_Comercial,"
                       " D.Telefone_Comercial, D.DDD_Fax, D.Telefone_Fax"
                       "  From PG_Empresa A  Left Join PG_Municipio B on B.ID_Pais = A.ID_Pais and B.Codigo_Estado = A.Codigo_Estado"
                       " and B.ID_Municipio = A.ID_Municipio"
                       "  Left Join PG_Estado C on C.ID_Pais = A.ID_Pais and C.Codigo_Estado = A.Codigo_Estado"
                       "  Left Join PG_Terceiro D on D.ID_Empresa = A.ID_Empresa and D.CNPJ_CPF = A.CNPJ_Empresa"
                       "  Where A.ID_Empresa = ")
        + empresa);
    // Columns 0 to 14, with the postcode at 5 and the CNPJ at 13. The supplier is required by the
    // inner join; town and state may be missing.
    Vetor_Dados_Fornecedor_Pedido = Select_Generico_Linha_Geral(
        QStringLiteral("Select B.Razao_Social, B.Endereco, B.Numero, B.Complemento, B.Bairro, B.CEP, C.Nome_Municipio, D.Sigla_Estado,"
                       " B.DDD_Comercial, B.Telefone_Comercial, B.Nome_Contato1, B.DDD_Fax, B.Telefone_Fax, B.CNPJ_CPF, B.Inscricao_Estadual"
                       "  From CO_Pedido A  Inner Join PG_Terceiro B on B.ID_Terceiro = A.ID_Terceiro"
                       "  Left Join PG_Municipio C on C.ID_Pais = B.ID_Pais and C.Codigo_Estado = B.Codigo_Estado and C.ID_Municipio = B.ID_Municipio"
                       "  Left Join PG_Estado D on D.ID_Pais = B.ID_Pais and D.Codigo_Estado = B.Codigo_Estado"
                       "  Where A.ID_Pedido_Compra = ")
        + pedido);
    // The note of the company's group leads the order's own note.
    const int grupo = int(vx::strToIntDef(
        Select_Generico_Valor_SCO(QStringLiteral("Select ID_Empresa_Grupo  From PG_Empresa  Where ID_Empresa = ") + empresa).trimmed(), 0));
    // Groups 1 and 10 have a note column of their own; any other group, or an ID that cannot be
    // read, puts an empty literal in its place. The choice goes into the select as a piece of SQL,
    // not as a quoted value.
    const QString colunaNota = grupo == 1    ? QStringLiteral("IsNull(P.Nota_Envio_XML_NFe_Grupo_1, '')")
                               : grupo == 10 ? QStringLiteral("IsNull(P.Nota_Envio_XML_NFe_Grupo_10, '')")
                                             : QStringLiteral("''");
    // Columns 0 to 32, where 0 is the payment condition, 2 the note, 3 to 5 and 10 to 22 mostly
    // delivery data, 27 the order type and 28 to 32 the stored totals. IsNull around the order's
    // note matters because in SQL Server text joined to null gives null by default, which would
    // lose the group's note. The three values go into one arg call, so a percent sign inside one
    // of them is not taken for a placeholder.
    Vetor_Dados_Pedido = Select_Generico_Linha_Geral(
        QStringLiteral(
            "Select B.Descricao_Resu_Cond_Pagto, T.Nome_Razao_Transportadora,"
            " %3 + IsNull(A.CO_Pedido_Observacao, '') as CO_Pedido_Observacao,"
            " E.Razao_Social, E.Endereco, TT.Descricao_Tipo_Transporte,"
            " (Select Sum(I.Vlr_Desconto_Pedido * I.Quantidade_Pedido) From CO_Pedido_Item I Where I.ID_Pedido_Compra = A.ID_Pedido_Compra) as Desconto,"
            " (Select Sum(I.Preco_Pedido * I.Quantidade_Pedido) From CO_Pedido_Item I Where I.ID_Pedido_Compra = A.ID_Pedido_Compra) as Preco,"
            " (Select Sum(I.Preco_Pedido * I.Aliquota_ICMS_CO_Pedido / 100) From CO_Pedido_Item I Where I.ID_Pedido_Compra = A.ID_Pedido_Compra) as ICMS,"
            " (Select Sum(I.Preco_Pedido * I.Aliquota_IPI_CO_Pedido / 100) From CO_Pedido_Item I Where I.ID_Pedido_Compra = A.ID_Pedido_Compra) as IPI,"
            " E.CNPJ_CPF, E.Inscricao_Estadual, E.Bairro, E.Complemento, E.CEP, M.Nome_Municipio as Municipio, UF.Sigla_Estado as Estado,"
            " E.DDD_Comercial, E.Telefone_Comercial, E.Nome_Contato1 as Contato01, E.DDD_Fax as DDD_FAX, E.Telefone_Fax, E.Numero,"
            " X.Descricao_Troca, A.Data_Incl_Pedido_Compra, IsNull(A.Endereco_para_Cobranca, '') as Endereco_para_Cobranca,"
            " IsNull(A.Endereco_para_Beneficiamento, '') as Endereco_para_Beneficiamento, A.ID_CO_Tipo_Pedido,"
            " A.Valor_Total_IPI, A.Valor_Total_ICMS, A.Valor_Total_Desconto, A.Valor_Total_Acrescimo, A.Valor_Total_Pedido_Compra"
            "  From CO_Pedido A"
            "  Left Join PG_Condicao_Pagamento B on B.ID_Condicao_Pagamento = A.ID_Condicao_Pagamento"
            "  Left Join PG_Transportadora T on T.ID_Transportadora = A.ID_Transportadora"
            "  Left Join PG_Terceiro E on E.ID_Terceiro = A.ID_Terceiro_Entrega"
            "  Left Join PG_Municipio M on M.ID_Pais = E.ID_Pais and M.Codigo_Estado = E.Codigo_Estado and M.ID_Municipio = E.ID_Municipio"
            "  Left Join PG_Estado UF on UF.ID_Pais = E.ID_Pais and UF.Codigo_Estado = E.Codigo_Estado"
            "  Left Join PG_Tipo_Transporte TT on TT.ID_Tipo_Transporte = A.ID_Tipo_Transporte"
            "  Left Join PG_Troca X on X.ID_Troca = A.ID_Troca"
            "  Left Join CO_Parametro P on P.ID_Empresa = %1"
            "  Where A.ID_Pedido_Compra = %2")
            .arg(empresa, pedido, colunaNota));
    // Closed first, since the dataset may still hold the items of an order emitted earlier in this
    // window.
    cdsItem_Pedido.close();
    // The coating code brings its trailing space inside IsNull, so a null code leaves no second
    // blank, and RTrim removes the one left at the end when there is no complement. Items without
    // a product row are kept by the left join, though their joined description is then null.
    cdsItem_Pedido.setCommandText(
        QStringLiteral("Select RTrim(B.Descricao_Produto + ' ' + IsNull(A.Cod_Tipo_Revestimento + ' ', '') + IsNull(A.Descr_Compl_Item_PedCompra, ''))"
                       " as Descricao_Produto, B.Codigo_Unidade, A.Quantidade_Pedido, A.ID_Pedido_Compra_Item, A.ID_CO_Status_Pedido_Item,"
                       " A.Preco_Pedido, A.Quantidade_Pedido * A.Preco_Pedido as Valor_Total, A.ID_Produto, A.Data_Previsao_Entrega,"
                       " A.Aliquota_IPI_CO_Pedido, A.Aliquota_ICMS_CO_Pedido, A.Descr_Compl_Item_PedCompra, A.Reducao_ICMS_CO_Pedido,"
                       " A.Vlr_Desconto_Pedido, C.ID_CO_Tipo_Pedido, C.Perc_Despesa_Financeira, C.Vlr_Tot_ICMS_Complementar,"
                       " C.Vlr_Tot_IPI_Complementar"
                       "  From CO_Pedido_Item A  Left Join CE_Produto B on B.ID_Produto = A.ID_Produto"
                       "  Inner Join CO_Pedido C on C.ID_Pedido_Compra = A.ID_Pedido_Compra"
                       "  Where A.ID_Pedido_Compra = ")
        + pedido + QStringLiteral("  Order By A.ID_Pedido_Compra_Item"));
    cdsItem_Pedido.open();
    // Position 27 is the order type. Text that is not a number gives 0, which is not treated as a
    // service.
    const int tipo = int(vx::strToIntDef(Vetor_Dados_Pedido.value(27).trimmed(), 0));
    Tipo_Pedido_Servico = tipo == 6 || tipo == 9;
}

// Loads the order, prepares the report and offers to mail the order when the supplier has an
// address. Mail and preview exclude each other: once the user agrees to the mail the preview is
// skipped, and it appears when there is no address or the user declines.
void TfrmProcura_CO_Pedido::Emitir_Pedido(int N)
{
    TrptCO_Emissao_Pedido_Compra rpt(this);
    rpt.ID_Pedido = N;
    // Must run before the vectors are handed to the report and before the mail body is built, as
    // both use what it loads.
    Ler_Dados_Emissao(N);
    rpt.Vetor_Empresa = Vetor_Dados_Empresa_Pedido;
    rpt.Vetor_Fornecedor = Vetor_Dados_Fornecedor_Pedido;
    rpt.Vetor_Dados_do_Pedido = Vetor_Dados_Pedido;
    rpt.Pedido_de_Servico = Tipo_Pedido_Servico;
    const auto total = [&](vx::report::TextItem *rotulo, int coluna) {
        rotulo->setText(decimalLinha(Vetor_Dados_Pedido.value(coluna), "#####0.00"));
    };
    // The positions are those of the stored totals in the order select: 28 IPI, 29 ICMS, 30
    // discount, 31 surcharge, 32 order total.
    total(rpt.lbTotal_IPI, 28);
    total(rpt.lbTotal_ICMS, 29);
    total(rpt.lbTotal, 32);
    total(rpt.lbDesconto, 30);
    total(rpt.lbAcrescimo, 31);
    // Called after the five labels have their texts.
    rpt.Montar_Totais_Report();

    Opcao_Nao_Envio_Email = false;
    const Vetor_Dinamico_Padrao email = Select_Generico_Linha_Geral(
        QStringLiteral("Select B.Email  From CO_Pedido A  Inner Join PG_Terceiro B on B.ID_Terceiro = A.ID_Terceiro  Where A.ID_Pedido_Compra = ")
        + vx::sqlNumber(N));
    // No row at all, as opposed to a blank address, ends the emission without mail or preview.
    if (email.isEmpty())
        return;
    const QString endereco = email.value(0).trimmed();
    if (!endereco.isEmpty() && vx::confirm(QStringLiteral("Fornecedor possui e-mail! Deseja enviar o pedido por e-mail?"))) {
        // An empty body means the data could not be loaded and the user has already been told;
        // nothing is sent, and no preview follows either.
        const QString corpo = Montar_Corpo_HTML(N);
        if (!corpo.trimmed().isEmpty())
            Enviar_EMail_Externo(endereco, QStringLiteral("Pedido de Compras: ") + QString::number(N), corpo, true);
    } else {
        Opcao_Nao_Envio_Email = true;
    }
    if (!Opcao_Nao_Envio_Email)
        return;
    {
        // The inner block ends the life of the wait message once the report is prepared, before
        // the preview opens.
        Mensagem_Aguarde aguarde;
        rpt.lbNumero_do_Pedido->setText(QStringLiteral("PEDIDO DE COMPRAS: ") + QString::number(N));
        rpt.Procura_Item_Pedido();
        rpt.Montar_Cabecalho_Report();
        // Service orders are described by the item's own complement, others by the product. The
        // field has to be chosen before Preparar.
        rpt.qrdbDescricao->setField(Tipo_Pedido_Servico ? QStringLiteral("Descr_Compl_Item_PedCompra") : QStringLiteral("Descricao_Produto"));
        rpt.Preparar();
    }
    // An optional hook that receives the finished report just before it is displayed.
    if (Antes_da_Visualizacao)
        Antes_da_Visualizacao(rpt);
    rpt.Visualizar();
}

// Builds the mail page from the vectors and items that Ler_Dados_Emissao loaded. The number passed
// in is merely printed in the title, so the caller must have loaded that same order beforehand.
// Texts from the database pass through h before they join the markup. Returns an empty string when
// the order row is missing.
QString TfrmProcura_CO_Pedido::Montar_Corpo_HTML(int N)
{
    const Vetor_Dinamico_Padrao &E = Vetor_Dados_Empresa_Pedido;
    const Vetor_Dinamico_Padrao &F = Vetor_Dados_Fornecedor_Pedido;
    const Vetor_Dinamico_Padrao &P = Vetor_Dados_Pedido;
    if (P.isEmpty()) {
        vx::information(QStringLiteral("Falha ao carregar dados na criação do e-mail! O e-mail não será enviado!"));
        return {};
    }
    const QString nbsp = QStringLiteral("&nbsp;");
    // Wraps its content unescaped, because callers pass markup such as bold tags; values therefore
    // have to be escaped before they get here.
    const auto linha = [](const QString &conteudo) { return QStringLiteral("<font size=2>") + conteudo + QStringLiteral("</font><br>\n"); };
    const auto telefone = [&](const QString &ddd, const QString &fone, const QString &contato, const QString &dddFax, const QString &fax) {
        return linha(QStringLiteral("Telefone / Contato / Fax: (") + h(ddd) + QStringLiteral(") ") + h(fone) + QStringLiteral("  ") + h(contato)
                     + QStringLiteral("  (") + h(dddFax) + QStringLiteral(") ") + h(fax));
    };
    const QString separador = QStringLiteral("  -  ");
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>Pedido de Compra</title></head><body>\n");
    // Letterhead.
    html += linha(QStringLiteral("<b>") + h(frmMain->Nome_Empresa_Atual) + QStringLiteral("</b>"));
    html += linha(QStringLiteral("CNPJ: ") + h(TrptCO_Emissao_Pedido_Compra::Mascara_CNPJ(E.value(7))) + nbsp.repeated(7)
                  + QStringLiteral("Inscr. Estad.: ") + h(E.value(8)));
    // Street, number, postcode, district, town and state, taken in an order different from that of
    // the select; the address complement at position 2 is left out.
    html += linha(h(E.value(0)) + QStringLiteral(", ") + h(E.value(1)) + nbsp + QStringLiteral("CEP:") + h(E.value(5)) + nbsp + QStringLiteral("-")
                  + nbsp + h(E.value(3)) + nbsp + QStringLiteral("-") + nbsp + h(E.value(4)) + nbsp + QStringLiteral("-") + nbsp + h(E.value(6)));
    html += linha(QStringLiteral("Telefone/Fax.: (") + h(E.value(9)) + QStringLiteral(") ") + h(E.value(10)));
    html += QStringLiteral("<hr>\n<p align=center><font size=2 color=navy><b>PEDIDO DE COMPRAS: ") + QString::number(N)
            + QStringLiteral("</b></font></p>\n");
    if (!P.value(24).trimmed().isEmpty())
        html += QStringLiteral("<p align=center><font size=2>Data de Emissão: ") + h(P.value(24)) + QStringLiteral("</font></p>\n");
    // Supplier.
    html += QStringLiteral("<hr>\n");
    html += linha(QStringLiteral("Fornecedor: ") + h(F.value(0)));
    html += linha(QStringLiteral("End. do Fornec.:") + h(F.value(1)) + QStringLiteral(", ") + h(F.value(2)));
    html += linha(QStringLiteral("Bairro: ") + h(F.value(4)));
    html += linha(QStringLiteral("CEP/Cidade/UF: ") + h(F.value(5)) + separador + h(F.value(6)) + separador + h(F.value(7)));
    html += telefone(F.value(8), F.value(9), F.value(10), F.value(11), F.value(12));
    html += linha(QStringLiteral("CNPJ: ") + h(TrptCO_Emissao_Pedido_Compra::Mascara_CNPJ(F.value(13))));
    html += linha(QStringLiteral("Inscr. Estad.: ") + h(F.value(14)));
    html += linha(QStringLiteral("Via de Transporte: ") + h(P.value(5)));
    // Delivery place.
    if (P.value(4).trimmed().isEmpty()) {
        // The delivery block hangs on the address at position 4: when it is blank, the name and
        // telephone numbers of the delivery place are skipped too.
        html += linha(QStringLiteral("End. Entrega: o mesmo da fatura "));
    } else {
        html += linha(QStringLiteral("Local Entrega: ") + h(P.value(3)));
        QString endereco = QStringLiteral("End. Entrega: ") + h(P.value(4));
        if (!P.value(22).trimmed().isEmpty())
            endereco += QStringLiteral(", ") + h(P.value(22));
        html += linha(endereco);
        if (!P.value(13).trimmed().isEmpty())
            html += linha(QStringLiteral("Compl.: ") + h(P.value(13)));
        html += linha(QStringLiteral("Bairro: ") + h(P.value(12)));
        html += linha(QStringLiteral("CEP/Cidade/UF: ") + h(P.value(14)) + separador + h(P.value(15)) + separador + h(P.value(16)));
        html += telefone(P.value(17), P.value(18), P.value(19), P.value(20), P.value(21));
        html += linha(QStringLiteral("CNPJ: ") + h(TrptCO_Emissao_Pedido_Compra::Mascara_CNPJ(P.value(10))));
        html += linha(QStringLiteral("Inscr. Estad.") + h(P.value(11)));
    }
    if (!P.value(23).trimmed().isEmpty())
        html += linha(QStringLiteral("Troca: ") + h(P.value(23)));
    if (!P.value(25).trimmed().isEmpty())
        html += linha(QStringLiteral("Endereço para Cobrança: ") + h(P.value(25)));
    if (!P.value(26).trimmed().isEmpty())
        html += linha(QStringLiteral("Endereço para Beneficiamento: ") + h(P.value(26)));
    // Items.
    const auto celula = [](const QString &conteudo, const char *alinhamento = nullptr) {
        // Expects content that is already escaped or formatted. Without an alignment it writes a
        // plain cell.
        return (alinhamento ? QStringLiteral("<td align=%1>").arg(QLatin1String(alinhamento)) : QStringLiteral("<td>")) + conteudo
               + QStringLiteral("</td>");
    };
    html += QStringLiteral("<table border=1 width=700><font size=3>\n<tr><th>Item</th><th>Descrição</th><th>Quantidade</th><th>Uni</th>"
                           "<th>Valor Unit.</th>");
    // The IPI column must appear or vanish in three places together: this heading, the item cells
    // and the colspan of the note row.
    if (!Tipo_Pedido_Servico)
        html += QStringLiteral("<th>IPI</th>");
    html += QStringLiteral("<th>Valor Total</th><th>Entrega</th></tr>\n");
    const auto campo = [this](const char *nome) { return cdsItem_Pedido.fieldByName(QString::fromLatin1(nome)); };
    // Rewinds first, so the table does not depend on where the cursor stood.
    for (cdsItem_Pedido.first(); !cdsItem_Pedido.eof(); cdsItem_Pedido.next()) {
        QString descricao;
        if (Tipo_Pedido_Servico) {
            descricao = h(campo("Descr_Compl_Item_PedCompra")->asString());
        } else {
            descricao = h(campo("Descricao_Produto")->asString());
            if (!campo("Descr_Compl_Item_PedCompra")->isNull())
                descricao += QStringLiteral("<br><br>") + h(campo("Descr_Compl_Item_PedCompra")->asString());
        }
        html += QStringLiteral("<tr>") + celula(h(campo("ID_Pedido_Compra_Item")->asString())) + celula(descricao)
                + celula(vx::formatFloat(QStringLiteral("#,##0.000"), campo("Quantidade_Pedido")->asDecimal()), "right")
                + celula(h(campo("Codigo_Unidade")->asString()), "center")
                + celula(vx::formatFloat(QStringLiteral("#,##0.00"), campo("Preco_Pedido")->asDecimal()), "right");
        if (!Tipo_Pedido_Servico)
            html += celula(vx::formatFloat(QStringLiteral("#,##0.00"), campo("Aliquota_IPI_CO_Pedido")->asDecimal()), "center");
        const QDateTime entrega = campo("Data_Previsao_Entrega")->asDateTime();
        // An item without a forecast date gets an empty cell, which keeps the columns aligned.
        html += celula(vx::formatFloat(QStringLiteral("#,##0.00"), campo("Valor_Total")->asDecimal()), "right")
                + celula(entrega.isValid() ? entrega.date().toString(QStringLiteral("dd/MM/yy")) : QString()) + QStringLiteral("</tr>\n");
    }
    // Note with the order type's clause.
    QString nota = QStringLiteral("OBS.: ") + h(P.value(2));
    // The clause depends on the type at position 27 and on the company's supplier portal note; an
    // empty result adds no line.
    const QString clausula = TrptCO_Emissao_Pedido_Compra::Clausula_Tipo_Pedido(
        int(vx::strToIntDef(P.value(27).trimmed(), 0)),
        Select_Generico_Valor_SCO(QStringLiteral("Select Nota_Portal_Fornecedor  From CO_Parametro  Where ID_Empresa = ")
                                  + vx::sqlNumber(frmMain->Empresa_Atual)));
    if (!clausula.isEmpty())
        nota += QStringLiteral("<br>") + h(clausula);
    // Seven columns for a service order and eight otherwise, so that the note spans the full width
    // of the table.
    html += QStringLiteral("<tr><td colspan=%1><font size=2><b>").arg(Tipo_Pedido_Servico ? 7 : 8) + nota
            + QStringLiteral("</b></font></td></tr>\n</font></table>\n");
    // Payment condition and totals.
    html += linha(QStringLiteral("Cond. Pagto:  ") + h(P.value(0)));
    const auto valor = [&](int coluna) { return h(decimalLinha(P.value(coluna), "#####0.00")); };
    // Service orders show the grand total alone, matching the missing IPI column above.
    if (!Tipo_Pedido_Servico) {
        html += linha(QStringLiteral("IPI: ") + valor(28));
        html += linha(QStringLiteral("ICMS: ") + valor(29));
        html += linha(QStringLiteral("Desconto: ") + valor(30));
        html += linha(QStringLiteral("Acréscimo: ") + valor(31));
    }
    html += linha(QStringLiteral("Total: <b>") + valor(32) + QStringLiteral("</b>"));
    return html + QStringLiteral("</body></html>\n");
}

// QDialog routes accept and reject through here, so the properties are written however the window
// is closed. They have to be set before the base call, which ends the dialog and lets the opener
// read them. After a cancel the members simply hold whatever was last stored in them.
void TfrmProcura_CO_Pedido::done(int result)
{
    XML_Retorno = QDomDocument();
    setProperty("ID_Terceiro", ID_Terceiro);
    setProperty("ID_Produto", ID_Produto);
    setProperty("Sentenca_SQL", Sentenca_SQL);
    setProperty("Faz_Novo_Filtro", Faz_Novo_Filtro);
    setProperty("ID_Pedido_Compra_Selecionado", ID_Pedido_Compra_Selecionado);
    setProperty("ID_Pedido_Compra_Item_Selecionado", ID_Pedido_Compra_Item_Selecionado);
    setProperty("Pedido_Selecionado", Pedido_Selecionado);
    vx::TreePicker::done(result);
}

// Registers the class under its own name, the string by which other windows open it.
void registerWindows_UfrmProcura_CO_Pedido()
{
    vx::registerWindow<TfrmProcura_CO_Pedido>(QStringLiteral("TfrmProcura_CO_Pedido"));
}
