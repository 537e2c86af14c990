/*
 * Turns one record of search criteria into the SQL text of two searches. Condicoes is the common
 * core: each criterion that is given adds a piece beginning with " and ", so its result must
 * follow a Where that already has a condition. The filter select finds sales orders and material
 * codes with Exists tests, while the tree select joins them as tables and has Condicoes leave out
 * those two tests.
 */
#include "client/invoicing/Sentenca_Procura_Nota_Fiscal.h"

#include "platform/format/SqlValue.h"

namespace {

// An item of the invoice (X) that meets the condition.
QString Item_da_Nota(const QString &Tabelas, const QString &Condicao)
{
    // Exists keeps an invoice to one row however many of its items match. Both arguments are
    // pasted in as they stand, so Tabelas must be empty or begin with a comma and Condicao must
    // begin with " and ". X is tied to the outer alias A, which both selects use for the invoice.
    return QStringLiteral(" and Exists (Select 1 From FA_Nota_Fiscal_Item X") + Tabelas
           + QStringLiteral(" Where X.ID_Serie = A.ID_Serie and X.ID_Nota_Fiscal = A.ID_Nota_Fiscal") + Condicao + QStringLiteral(")");
}

// Arvore: the tree joins its invoices of a sales order and of a material code as tables.
QString Condicoes(const Criterios_Procura_NF &c, bool Arvore)
{
    QString s;
    if (!c.Data_Inicial.isNull())
        s += QStringLiteral(" and A.Data_Emissao_NF_Fat >= ") + vx::sqlDate(c.Data_Inicial);
    if (!c.Data_Final.isNull())
        s += QStringLiteral(" and A.Data_Emissao_NF_Fat <= ") + vx::sqlPeriodEnd(c.Data_Final);
    if (c.Terceiro > 0)
        s += QStringLiteral(" and A.ID_Terceiro = ") + vx::sqlNumber(c.Terceiro);
    if (c.ID_Serie > 0)
        s += QStringLiteral(" and A.ID_Serie = ") + vx::sqlNumber(c.ID_Serie);
    if (c.Numero > 0)
        s += QStringLiteral(" and A.ID_Nota_Fiscal = ") + vx::sqlNumber(c.Numero);
    // The status is an optional and not a number above 0, so status 0 can be searched for too.
    if (c.Status_Faturamento)
        s += QStringLiteral(" and A.ID_Status_Faturamento =") + vx::sqlNumber(*c.Status_Faturamento);
    if (c.Carregamento > 0)
        s += QStringLiteral(" and A.ID_Carregamento = ") + vx::sqlNumber(c.Carregamento);
    // A code made up of blanks counts as not given. In tree mode the CM table of the join takes
    // the place of this test.
    if (const QString codigo = c.Codigo_Material_Cliente.trimmed(); !codigo.isEmpty() && !Arvore)
        s += Item_da_Nota(QStringLiteral(", VD_Pedido_Item Y"),
                          QStringLiteral(" and Y.ID_Pedido_Venda = X.ID_Pedido_Venda and Y.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item"
                                         " and Y.Codigo_Material_no_Cliente like ")
                              + vx::padraoLike(codigo));
    if (const QString pedido = c.Pedido_Compra_Cliente.trimmed(); !pedido.isEmpty())
        s += Item_da_Nota(QStringLiteral(", VD_Pedido Y"),
                          QStringLiteral(" and Y.ID_Pedido_Venda = X.ID_Pedido_Venda and Y.Pedido_Compra_Cliente like ")
                              + vx::padraoLike(pedido));
    if (!Arvore && c.Pedido_Venda > 0)
        s += Item_da_Nota(QString(), QStringLiteral(" and X.ID_Pedido_Venda = ") + vx::sqlNumber(c.Pedido_Venda));
    // At most one of the three type criteria is applied: a single type wins over the list, and the
    // list over the entry mark. A list without a value or with an empty text passes the choice on.
    const std::optional<QString> lista = vx::sqlNumberList(c.Entrada_Saida_Selecionados);
    if (c.Entrada_Saida)
        s += Item_da_Nota(QString(), QStringLiteral(" and X.ID_Entrada_Saida = ") + vx::sqlNumber(*c.Entrada_Saida));
    else if (lista && !lista->isEmpty())
        s += Item_da_Nota(QString(), QStringLiteral(" and X.ID_Entrada_Saida in (") + *lista + QStringLiteral(")"));
    else if (c.Nota_Fiscal_de_Entrada)
        s += QStringLiteral(" and A.Nota_Fiscal_de_Entrada = ") + vx::sqlText(*c.Nota_Fiscal_de_Entrada);
    return s;
}

} // namespace

QString Condicoes_Procura_NF(const Criterios_Procura_NF &Criterios)
{
    return Condicoes(Criterios, false);
}

QString Sentenca_Filtro_NF(const QString &Empresas, const Criterios_Procura_NF &Criterios)
{
    // The parentheses are needed because Empresas may contain an "or": without them the conditions
    // that follow would bind to the second company alone, and the first would return all its
    // invoices.
    QString s = QStringLiteral("Select A.*  From FA_Nota_Fiscal A  Where (A.ID_Empresa = ") + Empresas + QStringLiteral(")");
    s += Condicoes_Procura_NF(Criterios);
    return s;
}

QString Sentenca_Arvore_NF(int Empresa, const Criterios_Procura_NF &Criterios)
{
    const QString empresa = vx::sqlNumber(Empresa);
    QString s = QStringLiteral("Select A.ID_Nota_Fiscal, A.ID_Serie, A.Data_Emissao_NF_Fat, A.ID_Terceiro, B.Razao_Social, C.ID_Nota_Fiscal_Item,"
                               " C.Preco_Unitario_Item_Fat, C.Serie_Lote_Item_Fat, C.ID_Lote_Item_Fat, C.Quantidade_Item_Fat,"
                               " Case When C.ID_Produto_Item_Fat Is Null Then C.Descricao_Item_Fat"
                               " Else (Select P.Descricao_Produto From CE_Produto P Where P.ID_Produto = C.ID_Produto_Item_Fat) End as Descricao_Item,"
                               " A.ID_Empresa"
                               "  From FA_Nota_Fiscal A, PG_Terceiro B, FA_Nota_Fiscal_Item C");
    // The invoices of the sales order, each once, as a table of the join.
    if (Criterios.Pedido_Venda > 0)
        s += QStringLiteral(", (Select Distinct X.ID_Serie, X.ID_Nota_Fiscal From FA_Nota_Fiscal_Item X Where X.ID_Pedido_Venda = ")
             + vx::sqlNumber(Criterios.Pedido_Venda) + QStringLiteral(") PV");
    // Likewise the invoices of the material code: one pass over the codes, not one per invoice;
    // the orders of the code lead, so that the invoice items are found by their order.
    const QString codigo = Criterios.Codigo_Material_Cliente.trimmed();
    // The inner select finds the orders that contain the code. The like is repeated on Y because
    // such an order can hold items with other codes too. Without Distinct, an invoice with two
    // matching items would show each of its rows twice.
    if (!codigo.isEmpty())
        s += QStringLiteral(", (Select Distinct X.ID_Serie, X.ID_Nota_Fiscal From FA_Nota_Fiscal_Item X, VD_Pedido_Item Y"
                            " Where X.ID_Pedido_Venda In (Select Z.ID_Pedido_Venda From VD_Pedido_Item Z Where Z.Codigo_Material_no_Cliente like ")
             + vx::padraoLike(codigo)
             + QStringLiteral(") and Y.ID_Pedido_Venda = X.ID_Pedido_Venda and Y.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item"
                              " and Y.Codigo_Material_no_Cliente like ")
             + vx::padraoLike(codigo) + QStringLiteral(") CM");
    // The join to the third party is an inner one, so an invoice without that record does not
    // appear. If the linked company is null, the In matches nothing and only the company itself
    // counts.
    s += QStringLiteral("  Where B.ID_Terceiro = A.ID_Terceiro and C.ID_Serie = A.ID_Serie and C.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
                        "    and (A.ID_Empresa = ")
         + empresa + QStringLiteral(" or A.ID_Empresa In (Select PP.ID_Empresa_51 From PG_Parametro PP Where PP.ID_Empresa = ") + empresa
         + QStringLiteral("))    and A.ID_Status_Faturamento In (2, 3)");
    // These tests must appear under the same conditions as the tables PV and CM above: a table
    // without its test would pair each invoice with every row of it, and a test without its table
    // is an SQL error.
    if (Criterios.Pedido_Venda > 0)
        s += QStringLiteral(" and PV.ID_Serie = A.ID_Serie and PV.ID_Nota_Fiscal = A.ID_Nota_Fiscal");
    if (!codigo.isEmpty())
        s += QStringLiteral(" and CM.ID_Serie = A.ID_Serie and CM.ID_Nota_Fiscal = A.ID_Nota_Fiscal");
    s += Condicoes(Criterios, true);
    // Sorting by series and number first keeps the items of one invoice on neighbouring rows.
    s += QStringLiteral("  Order By A.ID_Serie, A.ID_Nota_Fiscal, C.ID_Nota_Fiscal_Item");
    return s;
}
