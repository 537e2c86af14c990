/*
 * Searches invoiced material by customer: it gathers product, quality, dimension, date and
 * customer criteria and composes one select over invoices, lots and orders. A table of dimension
 * ranges drives the creation of their fields, the check for criteria and the SQL, so the three
 * stay in step. The product groups load on the first show, and choosing a group loads its types.
 * The filter button checks for a criterion, builds the base select with the limits on sales
 * representatives the user may see, appends the conditions and accepts. On closing, done() copies
 * the text to a property.
 */
#include "client/stock/UfrmProcura_Consumo_Material_Por_Cliente.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/Grupos_Produto.h"
#include "client/stock/Inventario_Eletronico.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace ConsumoMaterial {

// One dimension range: its caption, the stem of its widget names, the lot column it filters and
// the two form fields that hold its bounds. The fields are pointers to members, so one constant
// table serves any instance of the form.
struct Faixa {
    const char *legenda, *nome, *coluna;
    vx::DBCalcEdit *TfrmProcura_Consumo_Material_Por_Cliente::*de;
    vx::DBCalcEdit *TfrmProcura_Consumo_Material_Por_Cliente::*ate;
};

using F = TfrmProcura_Consumo_Material_Por_Cliente;
// The constructor, Algum_Criterio and Montar_Criterios all loop over this table. A further
// dimension needs a row here and two edits in the class. The row "Largura" yields
// edtLargura_Inicial and edtLargura_Final and filters L.Largura_Lote. Captions are read as UTF-8
// but the other two texts as Latin-1, so accents belong in the caption only, as in "Diâmetro" and
// "Diametro".
const Faixa kFaixas[] = {
    {"Espessura", "Espessura", "Espessura_Lote", &F::edtEspessura_Inicial, &F::edtEspessura_Final},
    {"Largura", "Largura", "Largura_Lote", &F::edtLargura_Inicial, &F::edtLargura_Final},
    {"Comprimento", "Comprimento", "Comprimento_Lote", &F::edtComprimento_Inicial, &F::edtComprimento_Final},
    {"Base", "Base", "Base_Lote", &F::edtBase_Inicial, &F::edtBase_Final},
    {"Aba", "Aba", "Aba_Lote", &F::edtAba_Inicial, &F::edtAba_Final},
    {"Abinha", "Abinha", "Abinha_Lote", &F::edtAbinha_Inicial, &F::edtAbinha_Final},
    {"Diâmetro", "Diametro", "Diametro_Lote", &F::edtDiametro_Inicial, &F::edtDiametro_Final},
};

// A range counts only when both bounds are above zero. From 2 to 3 counts; from 2 to 0, or from 0
// to 3, is treated as not given.
bool faixaInformada(const vx::DBCalcEdit *de, const vx::DBCalcEdit *ate)
{
    return de->value() > vx::Decimal() && ate->value() > vx::Decimal();
}

} // namespace ConsumoMaterial

TfrmProcura_Consumo_Material_Por_Cliente::TfrmProcura_Consumo_Material_Por_Cliente(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_Consumo_Material_Por_Cliente"));
    setWindowTitle(QStringLiteral("Procura Consumo Material Por Cliente"));
    vx::FormBuilder form(this);

    auto produto = form.group(QStringLiteral("grpProduto"), QStringLiteral("Produto"));
    dblkpGrupo_Produto = produto.field(QStringLiteral("Grupo"), QStringLiteral("dblkpGrupo_Produto"), new vx::DBLookupComboBox);
    // Both product lists are bound while closed. The groups are opened by FormActivate and the
    // types by dblkpGrupo_ProdutoChange.
    dblkpGrupo_Produto->setListSource(&cdsCE_Grupo_Produto);
    dblkpGrupo_Produto->setLookupField(QStringLiteral("ID_Grupo_Produto"));
    dblkpGrupo_Produto->setLookupDisplay(QStringLiteral("Descricao_Grupo_Produto"));
    dblkpGrupo_Produto->onChange = [this] { vx::guarded([this] { dblkpGrupo_ProdutoChange(); }); };
    dblkpTipo_Produto = produto.field(QStringLiteral("Tipo"), QStringLiteral("dblkpTipo_Produto"), new vx::DBLookupComboBox);
    dblkpTipo_Produto->setListSource(&cdsCE_Tipo_Produto);
    dblkpTipo_Produto->setLookupField(QStringLiteral("ID_Tipo_Produto"));
    dblkpTipo_Produto->setLookupDisplay(QStringLiteral("Descricao_Tipo_Produto"));
    auto qualidade = produto.row();
    edtQualidade = qualidade.field<QLineEdit>(QStringLiteral("Qualidade"), QStringLiteral("edtQualidade"));
    // The text can change only through the quality tree, which keeps it tied to the selected
    // quality IDs.
    edtQualidade->setReadOnly(true);
    btnBuscarQualidade = qualidade.add<QToolButton>(QStringLiteral("btnBuscarQualidade"), nullptr, QStringLiteral("Qualidade"));
    btnBuscarQualidade->setText(QStringLiteral("..."));
    vx::onClick(btnBuscarQualidade, [this] { btnBuscarQualidadeClick(); });
    cbDecapado = produto.field<QComboBox>(QStringLiteral("Decapado"), QStringLiteral("cbDecapado"));
    // The blank first entry means no condition. The other two texts are compared literally in
    // Montar_Criterios, so a change to them must be made there as well.
    cbDecapado->addItems({QString(), QStringLiteral("Sim"), QStringLiteral("Não")});

    auto dimensoes = form.group(QStringLiteral("grpDimensoes"), QStringLiteral("Dimensões"));
    for (const ConsumoMaterial::Faixa &f : ConsumoMaterial::kFaixas) {
        auto linha = dimensoes.row();
        const QString nome = QString::fromLatin1(f.nome);
        // Each call makes a new edit, so the two bounds of a range share a format but are separate
        // widgets.
        auto numero = [] {
            auto *edit = new vx::DBCalcEdit;
            edit->setDisplayFormat(QStringLiteral("####0.00"));
            edit->setDotAsComma(true);
            return edit;
        };
        vx::DBCalcEdit *de = linha.field(QString::fromUtf8(f.legenda), QStringLiteral("edt%1_Inicial").arg(nome), numero());
        vx::DBCalcEdit *ate = linha.field(QStringLiteral("até"), QStringLiteral("edt%1_Final").arg(nome), numero());
        // Stores the widgets in the form fields named by the table row. Until this loop has run,
        // those fields cannot be used by the methods that read the ranges.
        this->*f.de = de;
        this->*f.ate = ate;
        // Leaving a start value fills the end value while that is still zero.
        vx::onFocusOut(de, [de, ate] {
            // Typing 2 as the start and moving on gives 2 to 2, a search for that exact size. An
            // end value already entered is left alone, even when the start is changed later.
            if (ate->value().isZero())
                ate->setValue(de->value());
        });
    }

    auto datas = form.group(QStringLiteral("grpData_Emissao"), QStringLiteral("Data de Emissão da NF")).row();
    edtData_Inicial = datas.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = datas.field(QStringLiteral("Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);

    auto cliente = form.group(QStringLiteral("grpCliente"), QStringLiteral("Cliente")).row();
    edtCliente = cliente.field<QLineEdit>(QStringLiteral("Razão Social"), QStringLiteral("edtCliente"));
    edtCliente->setReadOnly(true);
    btnProcura_Fornecedor = cliente.add<QToolButton>(QStringLiteral("btnProcura_Fornecedor"), nullptr, QStringLiteral("Cliente"));
    btnProcura_Fornecedor->setText(QStringLiteral("..."));
    vx::onClick(btnProcura_Fornecedor, [this] { btnProcura_FornecedorClick(); });

    btnFiltrar = form.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    // Makes Enter run the filter from the fields of the dialog.
    btnFiltrar->setDefault(true);
}

void TfrmProcura_Consumo_Material_Por_Cliente::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored, and must not count as the first opening.
    if (ativado_ || event->spontaneous())
        return;
    // Set before the load, so a later show does not start it again even if the load fails.
    ativado_ = true;
    vx::guarded([this] { FormActivate(); });
}

void TfrmProcura_Consumo_Material_Por_Cliente::done(int result)
{
    // Every way of finishing the dialog passes here. The property is set first, so it is already
    // in place when the base class announces the result.
    setProperty("Sentenca_SQL", Sentenca_SQL);
    QDialog::done(result);
}

// Runs once, on the first show, so building the dialog by itself sends no query. Filling the
// dataset is enough, because the group combo is already bound to it.
void TfrmProcura_Consumo_Material_Por_Cliente::FormActivate()
{
    // Non-productive material is not consumed by customers.
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select *  From CE_Grupo_Produto  Where ID_Grupo_Produto <> %1").arg(Grupos_Produto::kGrupoImprodutivos));
}

int TfrmProcura_Consumo_Material_Por_Cliente::Grupo_Escolhido() const
{
    const vx::Value grupo = dblkpGrupo_Produto->keyValue();
    // No choice becomes 0, which lets callers test for values above 0 and lets the quality tree
    // receive a plain number.
    return grupo.isNull() ? 0 : grupo.toInt();
}

int TfrmProcura_Consumo_Material_Por_Cliente::Tipo_Escolhido() const
{
    const vx::Value tipo = dblkpTipo_Produto->keyValue();
    // Uses the same convention as Grupo_Escolhido: 0 stands for no type.
    return tipo.isNull() ? 0 : tipo.toInt();
}

void TfrmProcura_Consumo_Material_Por_Cliente::dblkpGrupo_ProdutoChange()
{
    // Without a group this is 0, and the type list is then queried for group 0.
    const int grupo = Grupo_Escolhido();
    const QString sentenca = QStringLiteral("Select *  From CE_Tipo_Produto  Where ID_Empresa = %1 and ID_Grupo_Produto = %2"
                                            "  Order by Descricao_Tipo_Produto")
                                 .arg(frmMain->Empresa_Atual)
                                 .arg(grupo);
    // The chosen type belongs to the previous group. Left in place, it would go on filtering by a
    // type that the new list need not contain.
    dblkpTipo_Produto->setKeyValue(vx::Value());
    // The first group choice opens the dataset with its connection and provider names. Later
    // choices only run the new sentence on the dataset that is already open.
    if (cdsCE_Tipo_Produto.active())
        Reabrir_Tabela(cdsCE_Tipo_Produto, sentenca);
    else
        Abrir_Tabela(cdsCE_Tipo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Tipo_Produto"), sentenca);
    // Sub-products and scrap have no quality to choose.
    const bool comQualidade = grupo != Grupos_Produto::kGrupoSubProdutos;
    // The edit and its button are shown and hidden together, so the quality cannot be picked while
    // a group without qualities is chosen.
    edtQualidade->setVisible(comQualidade);
    btnBuscarQualidade->setVisible(comQualidade);
}

void TfrmProcura_Consumo_Material_Por_Cliente::btnBuscarQualidadeClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmArvore_de_Qualidades"), this,
        [this](QWidget &arvore) {
            arvore.setProperty("Nao_Permitir_Selecao_de_Grupo", false);
            // The tree is given the current product group, or 0 when none is chosen.
            arvore.setProperty("ID_Grupo_Produto", Grupo_Escolhido());
        },
        [this](QWidget &arvore) {
            // The previous selection is wiped before the tree is read, so the new one replaces it
            // completely. If both properties read 0, no quality criterion remains.
            ID_Qualidade_Selecionada = 0;
            ID_Grupo_de_Qualidade_Selecionada = 0;
            edtQualidade->clear();
            if (const int grupo = arvore.property("ID_Qualidade_Material_Grupo").toInt(); grupo > 0) {
                ID_Grupo_de_Qualidade_Selecionada = grupo;
                edtQualidade->setText(arvore.property("Descricao_Grupo_SubGrupo_ou_Qualidade").toString());
            }
            // A group and a quality can both be set by one selection, and Montar_Criterios then
            // adds a condition for each.
            if (const int qualidade = arvore.property("ID_Qualidade_Material").toInt(); qualidade > 0)
                ID_Qualidade_Selecionada = qualidade;
        });
}

void TfrmProcura_Consumo_Material_Por_Cliente::btnProcura_FornecedorClick()
{
    // The empty second callback means the search opens without any preset. The customer changes
    // only when a positive ID comes back; otherwise the earlier one stays.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Terceiro_Grid"), this, {}, [this](QWidget &procura) {
        if (const int terceiro = procura.property("ID_Terceiro_Selecionado").toInt(); terceiro > 0) {
            ID_Terceiro = terceiro;
            edtCliente->setText(procura.property("Razao_Social_Terceiro_Selecionado").toString());
        }
    });
}

bool TfrmProcura_Consumo_Material_Por_Cliente::Algum_Criterio() const
{
    if (Grupo_Escolhido() > 0 || Tipo_Escolhido() > 0 || !edtQualidade->text().trimmed().isEmpty())
        return true;
    // Applies the same test as Montar_Criterios, so a half-filled range is neither accepted as a
    // criterion nor written to the SQL.
    for (const ConsumoMaterial::Faixa &f : ConsumoMaterial::kFaixas)
        if (ConsumoMaterial::faixaInformada(this->*f.de, this->*f.ate))
            return true;
    // One date is enough, since Montar_Criterios adds each bound on its own.
    return !cbDecapado->currentText().isEmpty() || !edtData_Inicial->isEmpty() || !edtData_Final->isEmpty() || ID_Terceiro > 0;
}

QString TfrmProcura_Consumo_Material_Por_Cliente::Montar_Sentenca_Base() const
{
    QString representantes;
    // The user's reach is decided in this order: a representative of their own limits the rows to
    // that one; otherwise a list of linked representatives limits them to the list; otherwise the
    // user needs the right to all representatives, and no condition is added.
    if (frmMain->ID_Representante_Atual > 0) {
        representantes = QStringLiteral(" and N.ID_Representante = %1").arg(frmMain->ID_Representante_Atual);
    } else if (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
        // The list comes from the server's login reply; anything but numbers in it sees nothing.
        const std::optional<QString> lista = vx::sqlNumberList(frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual);
        // With "in (0)" as the fallback the condition is always present, so a list that cannot be
        // read narrows the result instead of opening it to everyone.
        representantes = QStringLiteral(" and N.ID_Representante in (%1)").arg(lista && !lista->isEmpty() ? *lista : QStringLiteral("0"));
    } else if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false)) {
        vx::information(QStringLiteral("Filtro não disponível para o usuário atual!"));
        // The empty text is the signal to btnFiltrarClick to stop; the user has already been told
        // why.
        return {};
    }
    // Montar_Criterios relies on the aliases N, I, L, P, V and VI, so they must keep their names.
    // The order number is padded to three places: item 5 of order 1234 shows as 1234/005 and item
    // 12 as 1234/012. All joins are inner, so an invoice item lacking its loading, lot, product or
    // order rows is left out.
    QString s = QStringLiteral("Select L.Descricao_Lote, %1 as Numero_de_Lote,"
                          " Convert(varchar, E.ID_Pedido_Venda) + '/' + Right('00' + Convert(varchar, E.ID_Pedido_Venda_Item), 3) as Numero_de_Pedido,"
                          " T.Nome_Fantasia, N.Data_Emissao_NF_Fat, I.Quantidade_Item_Fat, N.ID_Nota_Fiscal"
                          "  From FA_Nota_Fiscal_Item I, FA_Nota_Fiscal N, FA_Carregamento_Item C, CE_Lote L, CE_Produto P,"
                          " PR_Expedicao E, VD_Pedido V, VD_Pedido_Item VI, PG_Terceiro T"
                          "  Where N.ID_Empresa = %2 and N.ID_Status_Faturamento in (2, 3) and N.ID_Condicao_Pagamento Is Not Null"
                          " and N.ID_Serie = I.ID_Serie and N.ID_Nota_Fiscal = I.ID_Nota_Fiscal"
                          " and C.ID_Carregamento = I.ID_Carregamento and C.ID_Carregamento_Item = I.ID_Carregamento_Item"
                          " and L.ID_Empresa = N.ID_Empresa and L.Serie_Lote = I.Serie_Lote_Item_Fat and L.ID_Lote = I.ID_Lote_Item_Fat"
                          " and P.ID_Produto = L.ID_Produto and E.ID_Expedicao = C.ID_Expedicao"
                          " and V.ID_Pedido_Venda = E.ID_Pedido_Venda"
                          " and VI.ID_Pedido_Venda = E.ID_Pedido_Venda and VI.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item"
                          " and T.ID_Terceiro = N.ID_Terceiro")
               .arg(Inventario_Eletronico::Numero_de_Lote(QStringLiteral("L.Serie_Lote"), QStringLiteral("L.ID_Lote")))
               .arg(frmMain->Empresa_Atual);
    // Added after the markers are filled in, so the representative condition takes no part in the
    // numbering of %1 and %2.
    s += representantes;
    return s;
}

QString TfrmProcura_Consumo_Material_Por_Cliente::Montar_Criterios() const
{
    // Each piece starts with "and", since the base select already ends inside its Where clause.
    // With no criterion that applies, the result is empty text.
    QString s;
    // The product row carries only its type, and the group is found on the type row. Exists checks
    // that without adding another table to the join, so it cannot multiply rows.
    if (const int grupo = Grupo_Escolhido(); grupo > 0)
        s += QStringLiteral(" and Exists (Select 1 From CE_Tipo_Produto TP Where TP.ID_Tipo_Produto = P.ID_Tipo_Produto"
                            " and TP.ID_Empresa = P.ID_Empresa and TP.ID_Grupo_Produto = %1)")
                 .arg(grupo);
    if (const int tipo = Tipo_Escolhido(); tipo > 0)
        s += QStringLiteral(" and P.ID_Tipo_Produto = %1").arg(tipo);
    // The quality applies to lots of products without base and diameter only.
    const bool semBaseDiametro = edtBase_Inicial->value().isZero() && edtDiametro_Inicial->value().isZero();
    // Only the start values decide this. With a diameter starting at 50, both this condition and
    // the one for the quality group are skipped, even if a quality was picked.
    if (ID_Qualidade_Selecionada > 0 && semBaseDiametro)
        s += QStringLiteral(" and L.ID_Qualid_Material = %1").arg(ID_Qualidade_Selecionada);
    // The subquery climbs from the product to its quality, from there to the subgroups and on to
    // their groups. A quality can be linked to several subgroups, so the chosen group is looked
    // for among all those found. The product is the one on the order item, or the one on the
    // invoice item when the order item has none.
    if (ID_Grupo_de_Qualidade_Selecionada > 0 && semBaseDiametro)
        s += QStringLiteral(" and %1 in (Select SG.ID_Qualidade_Material_Grupo"
                            " From CE_Produto PQ, CQ_Qualidade_Material Q, CQ_Qualidade_Material_SubGrupo_Material SM,"
                            " CQ_Qualidade_Material_SubGrupo SG"
                            " Where PQ.ID_Produto = IsNull(VI.ID_Produto, I.ID_Produto_Item_Fat)"
                            " and Q.ID_Qualidade_Material = PQ.ID_Qualidade_Material"
                            " and SM.ID_Qualidade_Material = Q.ID_Qualidade_Material"
                            " and SG.ID_Qualidade_Material_SubGrupo = SM.ID_Qualidade_Material_SubGrupo)")
                 .arg(ID_Grupo_de_Qualidade_Selecionada);
    // Either date works alone. The final date goes through sqlPeriodEnd and not sqlDate.
    if (!edtData_Inicial->isEmpty())
        s += QStringLiteral(" and N.Data_Emissao_NF_Fat >= ") + vx::sqlDate(edtData_Inicial->date());
    if (!edtData_Final->isEmpty())
        s += QStringLiteral(" and N.Data_Emissao_NF_Fat <= ") + vx::sqlPeriodEnd(edtData_Final->date());
    // A product with no value in this column counts as not pickled, so "Não" accepts null as well
    // as 'N', while "Sim" takes only 'S'. A blank choice adds nothing.
    if (cbDecapado->currentText() == QStringLiteral("Sim"))
        s += QStringLiteral(" and P.Material_Decapado = 'S'");
    else if (cbDecapado->currentText() == QStringLiteral("Não"))
        s += QStringLiteral(" and (P.Material_Decapado = 'N' or P.Material_Decapado Is Null)");
    for (const ConsumoMaterial::Faixa &f : ConsumoMaterial::kFaixas) {
        const vx::DBCalcEdit *de = this->*f.de, *ate = this->*f.ate;
        // Between includes both ends: a thickness of 2 to 3 keeps lots of exactly 2 and exactly 3.
        // The column name comes from the constant table, never from user input.
        if (ConsumoMaterial::faixaInformada(de, ate))
            s += QStringLiteral(" and L.%1 Between %2 and %3").arg(QString::fromLatin1(f.coluna), vx::sqlNumber(de->value()), vx::sqlNumber(ate->value()));
    }
    // The match is on the third party of the order, while the name in the result comes from the
    // third party of the invoice.
    if (ID_Terceiro > 0)
        s += QStringLiteral(" and V.ID_Terceiro = %1").arg(ID_Terceiro);
    return s;
}

void TfrmProcura_Consumo_Material_Por_Cliente::btnFiltrarClick()
{
    // This check comes first, so an empty form is turned down before the user's reach over
    // representatives is examined.
    if (!Algum_Criterio()) {
        vx::information(QStringLiteral("Deve ser informado algum Critério de Seleção!"));
        return;
    }
    const QString base = Montar_Sentenca_Base();
    // Montar_Sentenca_Base has already shown its message, so nothing more is said and the dialog
    // stays open.
    if (base.isEmpty())
        return;
    // The ordering goes last because the criteria extend the Where clause. The member must be
    // filled before accept(), which leads to done() and the copy to the property.
    Sentenca_SQL = base + Montar_Criterios() + QStringLiteral(" Order by Descricao_Lote");
    accept();
}

void registerWindows_UfrmProcura_Consumo_Material_Por_Cliente()
{
    // Ties the class to the name under which the window registry opens it; callers must use this
    // exact text.
    vx::registerWindow<TfrmProcura_Consumo_Material_Por_Cliente>(QStringLiteral("TfrmProcura_Consumo_Material_Por_Cliente"));
}
