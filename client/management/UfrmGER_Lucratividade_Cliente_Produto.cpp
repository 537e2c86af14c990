/*
 * Builds the queries and totals behind three profitability reports on invoiced items, one row per
 * item or summed per customer and company or per company, and shows the chosen one in a preview.
 * The click on Processar takes a Filtro from the boxes, first loads the exchange, processing and
 * return totals into members, then composes the row select and hands both to a report. The sales
 * statements wrap the same item select, whose numbered marks are filled at the end, so a change to
 * its columns or types of operation reaches all of them. sSQL_Padrao is shared by the totals and
 * the rows, so the totals must be loaded first.
 */
#include "client/management/UfrmGER_Lucratividade_Cliente_Produto.h"

#include "client/management/UrptGER_Lucratividade_Cliente_Produto.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "client/management/Periodo_Empresas.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

namespace {


// An empty list becomes 0 because "In ()" is not valid SQL; types 3 and 7 give "3, 7".
QString tiposLucr(const QList<int> &tipos)
{
    QStringList lista;
    for (const int t : tipos)
        lista << vx::sqlNumber(t);
    return lista.isEmpty() ? QStringLiteral("0") : lista.join(QStringLiteral(", "));
}

// The text starts with " and ", so it can only follow a condition already written. Both ends are
// inclusive, the upper one being whatever sqlPeriodEnd makes of the final date.
QString periodoLucr(const QString &coluna, const TfrmGER_Lucratividade_Cliente_Produto::Filtro &f)
{
    return QStringLiteral(" and %1 >= %2 and %1 <= %3").arg(coluna, vx::sqlDate(f.Inicial), vx::sqlPeriodEnd(f.Final));
}

// The item rows: Y the item with its lot, order, costs and prices, then the margins, empty
// where the price per unit is 0 (or an item with pieces has no quantity). %1 stands for the net
// unit price, %2 for the items' conditions.
QString itensLucr()
{
    // The first true branch of the Case decides Tipo_de_Operacao, so an exchange is never counted
    // as a sale, and the texts must stay equal to those the outer selects filter by. With pieces,
    // Preco_Unidade turns the price per piece into one per unit of quantity: 10 pieces at 50 over
    // a quantity of 250 give 10 * 50 / 250 = 2. A unit cost of 1.5 then leaves a margin of 100 -
    // 1.5 * 100 / 2 = 25. Scrap of subgroup 9 without a lot finds no cost and counts 0. The
    // replacement cost subselect must yield at most one row per item.
    return QStringLiteral(
        "Select Y.ID_Empresa, Y.Nome_Fantasia_Empresa, Y.Nome_Fantasia, Y.Razao_Social, Y.ID_Terceiro, Y.Tipo_de_Operacao,"
        " Y.ID_Nota_Fiscal, Y.ID_Nota_Fiscal_Item, Y.Data_Emissao_NF_Fat, Y.Nota_Fiscal, Y.Serie_Lote, Y.ID_Lote, Y.Descricao_Lote,"
        " Y.Numero_Lote, Y.Descricao_Item_Fat, Y.Quantidade_Item_Fat, Y.Valor_Liquido_Item_Fat, Y.Valor_Total_Liquido,"
        " Y.Valor_Total_Bruto, Y.Custo_Unitario_Aquisicao,"
        " Cast(Round(Y.Custo_Unitario_Aquisicao * Y.Quantidade_Item_Fat, 2) as decimal(18,2)) as Custo_Aquisicao,"
        " Cast(Case When IsNull(Y.Preco_Unidade, 0) = 0 Then Null Else 100 - Y.Custo_Unitario_Aquisicao * 100 / Y.Preco_Unidade End"
        " as decimal(18,5)) as Margem_Aquisicao,"
        " Y.Custo_Unitario_Reposicao,"
        " Cast(Case When IsNull(Y.Preco_Unidade, 0) = 0 Then Null Else 100 - Y.Custo_Unitario_Reposicao * 100 / Y.Preco_Unidade End"
        " as decimal(18,2)) as Margem_Reposicao"
        " From (Select A.ID_Empresa, K.Nome_Fantasia_Empresa, F.Nome_Fantasia, F.Razao_Social, B.ID_Terceiro,"
        " Case When IsNull(B.ID_Troca, 0) > 0 Then 'Troca'"
        " When A.ID_Solicitacao_NF Is Not Null and A.ID_Lote_Item_Fat Is Null and A.ID_Pedido_Venda Is Not Null Then 'Venda'"
        " When A.ID_Solicitacao_NF Is Not Null and A.ID_Lote_Item_Fat Is Not Null and B.ID_Condicao_Pagamento Is Not Null Then 'Venda'"
        " When A.ID_Solicitacao_NF Is Null and A.ID_Lote_Item_Fat Is Not Null and A.ID_Pedido_Venda Is Not Null"
        " and IsNull(E.ID_Tipo_Pedido_Venda, 0) <> 6 Then 'Venda'"
        " When A.ID_Solicitacao_NF Is Null and A.ID_Pedido_Venda Is Not Null and E.ID_Tipo_Pedido_Venda = 6"
        " Then 'Venda de Serviços de Beneficiamento'"
        " When A.ID_Solicitacao_NF Is Null and A.ID_Lote_Item_Fat Is Null Then 'Venda'"
        " Else 'Nota Fiscal' End as Tipo_de_Operacao,"
        " A.ID_Nota_Fiscal, A.ID_Nota_Fiscal_Item, B.Data_Emissao_NF_Fat,"
        " Right('000000' + Cast(A.ID_Nota_Fiscal as varchar), 6) + '/' + Right('00' + Cast(A.ID_Nota_Fiscal_Item as varchar), 2) as Nota_Fiscal,"
        " C.Serie_Lote, C.ID_Lote, C.Descricao_Lote,"
        " Case When C.ID_Lote Is Null Then '' Else RTrim(C.Serie_Lote) + Right('000000' + Cast(C.ID_Lote as varchar), 6) End as Numero_Lote,"
        " A.Descricao_Item_Fat, Cast(IsNull(A.Quantidade_Item_Fat, 0) as decimal(18,3)) as Quantidade_Item_Fat,"
        " IsNull(%1, 0) as Valor_Liquido_Item_Fat,"
        " Cast(IsNull(A.Valor_Item_Fat, 0) - IsNull(A.ICMS_Valor_Item_Fat, 0) as decimal(18,2)) as Valor_Total_Liquido,"
        " Cast(IsNull(A.Valor_Item_Fat, 0) as decimal(18,2)) as Valor_Total_Bruto,"
        // Scrap of group 6 without a lot: the company's average, 1 for subgroup 11; else the lot's.
        " IsNull(Case When J.ID_Grupo_Produto = 6 and A.ID_Lote_Item_Fat Is Null and IsNull(J.ID_SubGrupo_Produto, 0) Not In (9, 11)"
        " Then H.Custo_Aquisicao_Medio_Sucatas"
        " When J.ID_Grupo_Produto = 6 and A.ID_Lote_Item_Fat Is Null and J.ID_SubGrupo_Produto = 11 Then 1"
        " Else C.Custo_Unitario_Aquisicao End, 0) as Custo_Unitario_Aquisicao,"
        " Case When IsNull(A.Qtde_Pecas_Item_Fat, 0) > 0"
        " Then Case When IsNull(A.Quantidade_Item_Fat, 0) = 0 Then Null Else A.Qtde_Pecas_Item_Fat * %1 / A.Quantidade_Item_Fat End"
        " Else %1 End as Preco_Unidade,"
        " IsNull((Select M.Custo_Unitario_Reposicao_MP From VD_Ficha_Tec_Cliente_Custo_MP M"
        " Inner Join VD_Ficha_Tec_Cliente_Produto T On T.ID_Terceiro = M.ID_Terceiro and T.Cod_Materia_Prima_Cliente = M.Cod_Materia_Prima_Cliente"
        " Where T.ID_Terceiro = E.ID_Terceiro and T.ID_Produto = D.ID_Produto and T.Codigo_Material_Cliente = D.Codigo_Material_no_Cliente), 0)"
        " as Custo_Unitario_Reposicao"
        " From FA_Nota_Fiscal_Item A"
        " Inner Join FA_Nota_Fiscal B On B.ID_Serie = A.ID_Serie and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
        " Left Join CE_Lote C On C.ID_Empresa = A.ID_Empresa and C.Serie_Lote = A.Serie_Lote_Item_Fat and C.ID_Lote = A.ID_Lote_Item_Fat"
        " Left Join VD_Pedido_Item D On D.ID_Pedido_Venda = A.ID_Pedido_Venda and D.ID_Pedido_Venda_Item = A.ID_Pedido_Venda_Item"
        " Left Join VD_Pedido E On E.ID_Pedido_Venda = A.ID_Pedido_Venda"
        " Inner Join PG_Terceiro F On F.ID_Terceiro = B.ID_Terceiro"
        " Left Join PG_Entrada_Saida G On G.ID_Empresa = A.ID_Empresa and G.ID_Entrada_Saida = A.ID_Entrada_Saida"
        " Left Join CO_Parametro H On H.ID_Empresa = A.ID_Empresa"
        " Inner Join CE_Produto I On I.ID_Produto = A.ID_Produto_Item_Fat"
        " Inner Join CE_Tipo_Produto J On J.ID_Tipo_Produto = I.ID_Tipo_Produto"
        " Inner Join PG_Empresa K On K.ID_Empresa = A.ID_Empresa"
        " Where B.ID_Status_Faturamento = 3 and B.ID_Condicao_Pagamento Is Not Null and %2) Y");
}

// The receipt items R of receipts S returning an invoice U with a representative P, with the
// lot LD the item controls and the receipt's third party T.
const QString kDevolucoes_Lucr = QStringLiteral(
    " From CO_Recebimento_Item R"
    " Inner Join CO_Recebimento S On S.ID_Empresa = R.ID_Empresa and S.ID_Recebimento = R.ID_Recebimento"
    " Inner Join FA_Nota_Fiscal U On U.ID_Serie = R.ID_Serie_NF_Saida and U.ID_Nota_Fiscal = R.ID_Nota_Fiscal_Saida"
    " Inner Join PG_Representante P On P.ID_Representante = U.ID_Representante"
    " Left Join CE_Lote LD On LD.ID_Empresa = R.ID_Empresa and LD.Serie_Lote = R.Controle_Lote_Serie_Lote and LD.ID_Lote = R.Controle_Lote_ID_Lote"
    " Left Join PG_Terceiro T On T.ID_Terceiro = S.ID_Terceiro");

// Each %1 to %6 replaced in one pass by the text given for it (a text put in is not read again).
QString preencherLucr(const QString &sql, const QStringList &textos)
{
    // saida holds the finished text up to de, the first position of sql not yet copied.
    QString saida;
    qsizetype de = 0;
    // A percent sign at the very end has no digit after it and ends the search.
    for (qsizetype i = sql.indexOf(QLatin1Char('%')); i >= 0 && i + 1 < sql.size(); i = sql.indexOf(QLatin1Char('%'), i + 1)) {
        // Only one digit is read, so at most nine marks are possible and "%10" would be mark 1
        // followed by a 0.
        const int n = sql.at(i + 1).digitValue();
        // digitValue gives -1 for anything but a digit; such a sign, or a number with no text for
        // it, stays in the statement as it is.
        if (n < 1 || n > textos.size())
            continue;
        // With "a %1 b" and the text x, i is 2: "a " and x are appended, de becomes 4, and the
        // final line adds " b".
        saida += sql.mid(de, i - de) + textos.at(n - 1);
        de = i + 2;
        // The loop searches from i + 1, so this makes it resume right after the mark, at de.
        i = de - 1;
    }
    // Copies the rest after the last mark, or the whole statement when there was none.
    return saida + sql.mid(de);
}

} // namespace

TfrmGER_Lucratividade_Cliente_Produto::TfrmGER_Lucratividade_Cliente_Produto(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGER_Lucratividade_Cliente_Produto"));
    setWindowTitle(QStringLiteral("Lucratividade - Cliente/Produto"));
    // This dataset serves the totals by type of operation; its command text is set anew before
    // each opening.
    cdsAuxiliar.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspGER_Clientes_de_Programacao"));

    vx::FormBuilder form(this);
    auto datas = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Data de Emissão das Notas Fiscais")).row();
    edtPeriodo_Inicial = datas.field(QStringLiteral("Inicial"), QStringLiteral("edtPeriodo_Inicial"), new vx::DBDateEdit);
    datas.label(QStringLiteral("lblAte"), QStringLiteral("até"));
    edtPeriodo_Final = datas.field(QStringLiteral("Final"), QStringLiteral("edtPeriodo_Final"), new vx::DBDateEdit);
    datas.stretch();
    auto cliente = form.group(QStringLiteral("gbCliente"), QStringLiteral("Cliente")).row();
    edtTerceiro = cliente.add<QLineEdit>(QStringLiteral("edtTerceiro"), nullptr, QStringLiteral("Cliente"));
    // The name can only come from the search, which keeps the box in step with ID_Terceiro and
    // CNPJ_CPF_Terceiro.
    edtTerceiro->setReadOnly(true);
    edtTerceiro->setMinimumWidth(edtTerceiro->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))));
    btnProcura_Terceiro = cliente.add<QToolButton>(QStringLiteral("btnProcura_Terceiro"), nullptr, QStringLiteral("Procurar Cliente"));
    btnProcura_Terceiro->setText(QStringLiteral("..."));
    vx::onClick(btnProcura_Terceiro, [this] { btnProcura_TerceiroClick(); });
    auto empresas = form.row();
    // The helper creates the two boxes and returns them in this struct; the pointers are kept
    // because Filtro_Atual reads their state.
    Periodo_Empresas caixas;
    Criar_Caixas_Empresas(empresas, caixas);
    cbTodas_Filiais = caixas.Todas_Filiais;
    cbTodas_Empresas = caixas.Todas_Empresas;
    empresas.stretch();
    rgTipo_Relatorio = form.add(QStringLiteral("rgTipo_Relatorio"), new vx::DBRadioGroup);
    rgTipo_Relatorio->setTitle(QStringLiteral("Tipo do Relatório"));
    // The order of these items is the contract with the switch in btnProcessarClick, which goes by
    // index; a new or moved item needs its case changed too.
    rgTipo_Relatorio->setItems({QStringLiteral("Analítico"), QStringLiteral("Sintético por Cliente/Empresa"), QStringLiteral("Sintético por Empresa/Filial")});
    rgTipo_Relatorio->setItemIndex(0);
    auto botoes = form.row();
    botoes.stretch();
    btnProcessar = botoes.button(QStringLiteral("btnProcessar"), QStringLiteral("&Processar"), [this] { btnProcessarClick(); });
}

void TfrmGER_Lucratividade_Cliente_Produto::btnProcura_TerceiroClick()
{
    // These locals are filled by the second callback, which holds them by reference, and are read
    // right after open returns. The search must therefore be finished by then, and a search closed
    // without a choice leaves the 0.
    int escolhido = 0;
    QString nome;
    QString cnpj;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this,
        [](QWidget &j) {
            j.setProperty("Vetor_ID_Tipo_Terceiro", QVariantList{1});
            j.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [&](QWidget &j) {
            escolhido = j.property("ID_Terceiro_Selecionado").toInt();
            nome = j.property("Nome_Fantasia_Terceiro_Selecionado").toString();
            cnpj = j.property("CNPJ_CPF_Selecionado").toString();
        });
    // Closed without a choice: no customer filter any more.
    ID_Terceiro = escolhido > 0 ? escolhido : 0;
    edtTerceiro->setText(ID_Terceiro > 0 ? nome : QString());
    // The queries filter by this number and not by ID_Terceiro, so customer records sharing one
    // CNPJ or CPF are reported together. An empty text is what leaves the customer condition out.
    CNPJ_CPF_Terceiro = ID_Terceiro > 0 ? cnpj.trimmed() : QString();
}

// Takes all choices at once, so that the totals and the rows of one report are selected by the
// same values.
TfrmGER_Lucratividade_Cliente_Produto::Filtro TfrmGER_Lucratividade_Cliente_Produto::Filtro_Atual() const
{
    Filtro f;
    f.Inicial = edtPeriodo_Inicial->date();
    f.Final = edtPeriodo_Final->date();
    f.CNPJ = CNPJ_CPF_Terceiro;
    f.Empresa = frmMain->Empresa_Atual;
    f.Todas_Filiais = cbTodas_Filiais->isChecked();
    f.Todas_Empresas = cbTodas_Empresas->isChecked();
    // Each code is turned into the entry type id registered for it on the entry side ("E") for the
    // current company; the ids become the list by which condicoesDevolucoesLucr recognises a
    // return.
    for (const char *cfop : {"201", "203", "208", "209", "553", "503"})
        f.Tipos_Devolucao << Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), QStringLiteral("E"), frmMain->Empresa_Atual);
    return f;
}

// Gives the company condition for whichever column the caller names, so that sales (A.ID_Empresa)
// and returns (R.ID_Empresa) keep the same scope. It starts with " and " and needs a condition
// before it.
QString TfrmGER_Lucratividade_Cliente_Produto::Condicao_Empresas(const Filtro &f, const QString &Coluna)
{
    // Tested first, so it wins when both boxes are checked. It covers the companies of the current
    // company's group, the current one included.
    if (f.Todas_Filiais)
        return QStringLiteral(" and %1 In (Select G.ID_Empresa From PG_Empresa G Where G.ID_Empresa_Grupo ="
                              " (Select E.ID_Empresa_Grupo From PG_Empresa E Where E.ID_Empresa = %2))")
            .arg(Coluna, vx::sqlNumber(f.Empresa));
    // Goes by availability alone, whatever the group, so it can reach companies outside the
    // current one's group.
    if (f.Todas_Empresas)
        return QStringLiteral(" and %1 In (Select G.ID_Empresa From PG_Empresa G Where G.Empresa_Disponivel = 'S')").arg(Coluna);
    return QStringLiteral(" and %1 = %2").arg(Coluna, vx::sqlNumber(f.Empresa));
}

namespace {

// The unit price less its ICMS: 100 at a rate of 18 gives 100 - 100 * 18 / 100 = 82, and a missing
// rate counts as 0. The outer parentheses are needed because the item select multiplies and
// divides this text.
const QString kPreco_Liquido_Lucr = QStringLiteral("(A.Preco_Unitario_Item_Fat - A.Preco_Unitario_Item_Fat * IsNull(A.ICMS_Aliquota_Item_Fat, 0) / 100)");

// The items of status 3 with a payment condition in the period, of the companies and customer.
QString condicoesItensLucr(const TfrmGER_Lucratividade_Cliente_Produto::Filtro &f)
{
    // The neutral first condition lets each following piece start with " and ". The aliases A, B
    // and F are those of the inner select in itensLucr, where this text takes the place of %2.
    QString sql = QStringLiteral("1 = 1") + periodoLucr(QStringLiteral("B.Data_Emissao_NF_Fat"), f)
                  + TfrmGER_Lucratividade_Cliente_Produto::Condicao_Empresas(f, QStringLiteral("A.ID_Empresa"));
    if (!f.CNPJ.isEmpty())
        sql += QStringLiteral(" and F.CNPJ_CPF = ") + vx::sqlText(f.CNPJ);
    return sql;
}

// The returns: receipts in status 2 entered in the period on a return's entry type, in the
// sales' company scope, of the customer.
QString condicoesDevolucoesLucr(const TfrmGER_Lucratividade_Cliente_Produto::Filtro &f)
{
    // The period applies to the entry of the receipt, not to the issue of the returned invoice, so
    // a return entered now of an invoice from an earlier period counts here. The aliases R, S and
    // T are those of kDevolucoes_Lucr.
    QString sql = QStringLiteral("S.ID_Status_Recebimento = 2 and R.ID_Entrada_Saida In (%1)").arg(tiposLucr(f.Tipos_Devolucao))
                  + periodoLucr(QStringLiteral("S.Data_Entrada_NF_Receb"), f)
                  + TfrmGER_Lucratividade_Cliente_Produto::Condicao_Empresas(f, QStringLiteral("R.ID_Empresa"));
    if (!f.CNPJ.isEmpty())
        sql += QStringLiteral(" and T.CNPJ_CPF = ") + vx::sqlText(f.CNPJ);
    return sql;
}

// Fixes the numbering for every statement: %1 the net price, %2 the items' conditions, %3 the
// returns' conditions, and from %4 on the caller's own texts in the order given. Adding a common
// text would shift the callers' numbers.
QString preencherLucr(const QString &sql, const TfrmGER_Lucratividade_Cliente_Produto::Filtro &f, const QStringList &mais = {})
{
    return preencherLucr(sql, QStringList{kPreco_Liquido_Lucr, condicoesItensLucr(f), condicoesDevolucoesLucr(f)} + mais);
}

} // namespace

// The items of every type of operation, without an order; the other statements on items wrap this
// same select and filter it by type.
QString TfrmGER_Lucratividade_Cliente_Produto::Sentenca_Itens(const Filtro &f)
{
    return preencherLucr(itensLucr(), f);
}

// Only sales are listed; exchanges and processing services reach the report as totals. The invoice
// and item numbers at the end of the order keep the items of one invoice together and in sequence.
QString TfrmGER_Lucratividade_Cliente_Produto::Sentenca_Analitico(const Filtro &f)
{
    return preencherLucr(QStringLiteral("Select Z.* From (") + itensLucr()
                             + QStringLiteral(") Z Where Z.Tipo_de_Operacao = 'Venda'"
                                              " Order By Z.Nome_Fantasia, Z.Nome_Fantasia_Empresa, Z.Data_Emissao_NF_Fat, Z.ID_Nota_Fiscal,"
                                              " Z.ID_Nota_Fiscal_Item"),
                         f);
}

// A sum without grouping returns one row even when no item matches, and IsNull turns its empty
// sums into 0. The type goes in as a quoted text through %4.
QString TfrmGER_Lucratividade_Cliente_Produto::Sentenca_Tipo(const Filtro &f, const QString &Tipo)
{
    return preencherLucr(QStringLiteral("Select Cast(IsNull(Sum(Z.Quantidade_Item_Fat), 0) as decimal(18,3)) as Quantidade,"
                                        " Cast(IsNull(Sum(Z.Valor_Total_Liquido), 0) as decimal(18,2)) as Valor From (")
                             + itensLucr() + QStringLiteral(") Z Where Z.Tipo_de_Operacao = %4"),
                         f, {vx::sqlText(Tipo)});
}

// A row's returns are those of its company, and in the customer layout of its customer (the
// returned invoice's and the receipt's); %4 ties them, %5 is the row's key, %6 its order.
QString TfrmGER_Lucratividade_Cliente_Produto::Sentenca_Sintetico(const Filtro &f, const QString &Agrupamento)
{
    // Only this exact text selects the customer layout; any other value gives the one by company.
    const bool cliente = Agrupamento == QLatin1String("Cliente_Empresa");
    // The subselects of returns may refer to Z only through columns of the row's key, since the
    // outer select is grouped; a column used here must also be in chave.
    const QString vinculo = cliente ? QStringLiteral("R.ID_Empresa = Z.ID_Empresa and U.ID_Terceiro = Z.ID_Terceiro and S.ID_Terceiro = Z.ID_Terceiro")
                                    : QStringLiteral("R.ID_Empresa = Z.ID_Empresa");
    // The same text fills both the Select and the Group By, so the two lists cannot drift apart.
    // The type of operation is constant here, being filtered to sales, and splits no group.
    const QString chave = cliente ? QStringLiteral("Z.ID_Empresa, Z.ID_Terceiro, Z.Nome_Fantasia_Empresa, Z.Nome_Fantasia, Z.Razao_Social, Z.Tipo_de_Operacao")
                                  : QStringLiteral("Z.ID_Empresa, Z.Nome_Fantasia_Empresa, Z.Tipo_de_Operacao");
    const QString ordem = cliente ? QStringLiteral("Z.ID_Empresa, Z.Nome_Fantasia") : QStringLiteral("Z.ID_Empresa");
    // Rows come from sales, so a customer or company with returns but no sale in the period gets
    // no row, while its returns still count in the total of Sentenca_Devolucoes. Each return
    // figure is a subselect of its own; joining the receipts to the items would repeat both sides
    // and inflate the sums. A returned item without a lot adds nothing to Custo_Devolucao, as its
    // cost is null and Sum skips it.
    return preencherLucr(QStringLiteral("Select %5, Cast(Sum(Z.Quantidade_Item_Fat) as decimal(18,3)) as Quantidade_Item_Fat,"
                                        " Cast(Sum(Z.Valor_Total_Liquido) as decimal(18,2)) as Valor_Total_Liquido,"
                                        " Cast(Sum(Z.Valor_Total_Bruto) as decimal(18,2)) as Valor_Total_Bruto,"
                                        " Cast(Sum(Z.Custo_Aquisicao) as decimal(18,2)) as Custo_Aquisicao,"
                                        " Cast(Sum(Z.Margem_Aquisicao) as decimal(18,5)) as Margem_Aquisicao,"
                                        " Cast(IsNull((Select Sum(R.Quantidade_Recebida)")
                             + kDevolucoes_Lucr
                             + QStringLiteral(" Where %3 and %4), 0) as decimal(18,3)) as Qtde_Devolvida,"
                                              " Cast(IsNull((Select Sum(R.Valor_Total_Recebido)")
                             + kDevolucoes_Lucr
                             + QStringLiteral(" Where %3 and %4), 0) as decimal(18,2)) as Valor_Devolvido,"
                                              " Cast(IsNull((Select Sum(LD.Custo_Unitario_Aquisicao * R.Quantidade_Recebida)")
                             + kDevolucoes_Lucr
                             + QStringLiteral(" Where %3 and %4), 0) as decimal(18,2)) as Custo_Devolucao From (") + itensLucr()
                             + QStringLiteral(") Z Where Z.Tipo_de_Operacao = 'Venda' Group By %5 Order By %6"),
                         f, {vinculo, chave, ordem});
}

// The returns of the whole selection in a single row, not tied to any sale. Carregar_Devolucoes
// reads the columns by position, so quantity must stay first and value second.
QString TfrmGER_Lucratividade_Cliente_Produto::Sentenca_Devolucoes(const Filtro &f)
{
    return preencherLucr(QStringLiteral("Select IsNull(Sum(R.Quantidade_Recebida), 0) as Qtde_Devolvida,"
                                        " IsNull(Sum(R.Valor_Total_Recebido), 0) as Valor_Devolvido")
                             + kDevolucoes_Lucr + QStringLiteral(" Where %3"),
                         f);
}

void TfrmGER_Lucratividade_Cliente_Produto::Carregar_Totais_Tipo(const Filtro &f, const QString &Tipo, vx::Decimal &Qtde, vx::Decimal &Valor)
{
    Mensagem_Aguarde aguarde;
    // Overwrites the shared statement, which is why the print methods set theirs only after the
    // totals are loaded.
    sSQL_Padrao = Sentenca_Tipo(f, Tipo);
    // The dataset is closed before it gets a new command, since it is used once for each type.
    cdsAuxiliar.close();
    cdsAuxiliar.setCommandText(sSQL_Padrao);
    cdsAuxiliar.open();
    // Without a row both results take the default Decimal instead of reading a field from an empty
    // dataset.
    Qtde = cdsAuxiliar.isEmpty() ? vx::Decimal() : cdsAuxiliar.fieldByName(QStringLiteral("Quantidade"))->asDecimal();
    Valor = cdsAuxiliar.isEmpty() ? vx::Decimal() : cdsAuxiliar.fieldByName(QStringLiteral("Valor"))->asDecimal();
    cdsAuxiliar.close();
}

void TfrmGER_Lucratividade_Cliente_Produto::Carregar_Devolucoes(const Filtro &f)
{
    Mensagem_Aguarde aguarde;
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(Sentenca_Devolucoes(f));
    // The values arrive as text; one that cannot be read as a number becomes the default Decimal,
    // so the totals select can still be composed.
    Qtde_Devolucoes = vx::replyDecimal(linha.value(0).trimmed()).value_or(vx::Decimal());
    Valor_Item_Fat_Devolucoes = vx::replyDecimal(linha.value(1).trimmed()).value_or(vx::Decimal());
}

// Fills the six members that Sentenca_Totalizador writes into its select, so it must run before
// it. The type constants must agree with the texts of the Case in itensLucr, or the sums come out
// as zero.
void TfrmGER_Lucratividade_Cliente_Produto::Carregar_Totais(const Filtro &f)
{
    Carregar_Totais_Tipo(f, kOperacao_Troca, Qtde_Trocas, Valor_Item_Fat_Trocas);
    Carregar_Totais_Tipo(f, kOperacao_Beneficiamento, Qtde_Beneficiamento, Valor_Item_Fat_Beneficiamento);
    Carregar_Devolucoes(f);
}

QString TfrmGER_Lucratividade_Cliente_Produto::Sentenca_Totalizador() const
{
    // SQL needs a point as decimal mark: 1234.5 formatted as "1234,50" becomes "1234.50". The
    // masks must stay without a thousands separator, which would turn into a second point.
    const auto literal = [](const char *mascara, const vx::Decimal &v) {
        return Substituir_Todas_Ocorrencias(vx::formatFloat(QString::fromLatin1(mascara), v), QStringLiteral(","), QStringLiteral("."));
    };
    // A select of constants without a table gives exactly one row, which lets the report read the
    // totals from a dataset like any other. All six texts are put in by a single arg call, so the
    // order of the arguments must follow the numbers of the marks.
    return QStringLiteral("Select %1 as Quantidade_Beneficiamento, %2 as Valor_Item_Fat_Beneficiamento, %3 as Quantidade_Devolucoes,"
                          " %4 as Valor_Item_Fat_Devolucoes, %5 as Quantidade_Trocas, %6 as Valor_Item_Fat_Trocas")
        .arg(literal("####0.000", Qtde_Beneficiamento), literal("####0.00", Valor_Item_Fat_Beneficiamento),
             literal("####0.000", Qtde_Devolucoes), literal("####0.00", Valor_Item_Fat_Devolucoes), literal("####0.000", Qtde_Trocas),
             literal("####0.00", Valor_Item_Fat_Trocas));
}

// Reads the date boxes directly, so it relies on btnProcessarClick having refused empty dates.
QString TfrmGER_Lucratividade_Cliente_Produto::Periodo() const
{
    return QStringLiteral("Período: ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), edtPeriodo_Inicial->date()) + QStringLiteral(" até ")
           + vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), edtPeriodo_Final->date());
}

namespace {

// Opens the form's rows and its totals, and shows the preview.
void visualizarLucr(TrptGER_Lucratividade_Base &relatorio, const QString &sql, const QString &totais, const QString &periodo)
{
    {
        // The inner block ends the life of the waiting message once both datasets are open, before
        // the preview is shown.
        Mensagem_Aguarde aguarde;
        relatorio.cdsFA_Nota_Fiscal_Item.close();
        relatorio.cdsFA_Nota_Fiscal_Item.setCommandText(sql);
        relatorio.cdsFA_Nota_Fiscal_Item.open();
        // The totals come from the select of constants, so opening them does not query the
        // invoices again.
        relatorio.cdsTotalizador.close();
        relatorio.cdsTotalizador.setCommandText(totais);
        relatorio.cdsTotalizador.open();
    }
    // Set before Visualizar, so the period is already there when the preview is built.
    relatorio.Periodo_Emissao = periodo;
    relatorio.Visualizar();
}

} // namespace

void TfrmGER_Lucratividade_Cliente_Produto::Imprimir_Analitico()
{
    const Filtro f = Filtro_Atual();
    // Must come before the assignment to sSQL_Padrao below, since loading the totals overwrites
    // that member.
    Carregar_Totais(f);
    sSQL_Padrao = Sentenca_Analitico(f);
    // The report is a local object and is destroyed when this method returns, so the preview has
    // to be over by the time visualizarLucr comes back.
    TrptGER_Lucratividade_Cliente_Produto relatorio(this);
    relatorio.sSQL = sSQL_Padrao;
    visualizarLucr(relatorio, sSQL_Padrao, Sentenca_Totalizador(), Periodo());
}

// Agrupamento selects both the columns of the statement and the report that shows them. The two
// choices test for the same text, and a new layout has to be added in both places.
void TfrmGER_Lucratividade_Cliente_Produto::Imprimir_Sintetico(const QString &Agrupamento)
{
    const Filtro f = Filtro_Atual();
    Carregar_Totais(f);
    sSQL_Padrao = Sentenca_Sintetico(f, Agrupamento);
    // The customer columns exist only in this layout's statement, so the other report must not
    // count on Nome_Fantasia or Razao_Social.
    if (Agrupamento == QLatin1String("Cliente_Empresa")) {
        TrptGER_Lucratividade_Cliente_Produto_Sintetico_Cliente_Empresa relatorio(this);
        visualizarLucr(relatorio, sSQL_Padrao, Sentenca_Totalizador(), Periodo());
    } else {
        TrptGER_Lucratividade_Cliente_Produto_Sintetico_Empresa_Filial relatorio(this);
        visualizarLucr(relatorio, sSQL_Padrao, Sentenca_Totalizador(), Periodo());
    }
}

void TfrmGER_Lucratividade_Cliente_Produto::Imprimir_Sintetico_Cliente_Empresa() { Imprimir_Sintetico(QStringLiteral("Cliente_Empresa")); }

// The text passed here is not compared anywhere in the two choices; it works by differing from
// "Cliente_Empresa".
void TfrmGER_Lucratividade_Cliente_Produto::Imprimir_Sintetico_Empresa_Filial() { Imprimir_Sintetico(QStringLiteral("Empresa_Filial")); }

void TfrmGER_Lucratividade_Cliente_Produto::btnProcessarClick()
{
    // Both dates go straight into the period conditions, so neither may be missing. The dialog
    // stays open for the user to fill them in.
    if (edtPeriodo_Inicial->isEmpty() || edtPeriodo_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o Período desejado"));
        return;
    }
    switch (rgTipo_Relatorio->itemIndex()) {
    case 0:
        Imprimir_Analitico();
        break;
    case 1:
        Imprimir_Sintetico_Cliente_Empresa();
        break;
    case 2:
        Imprimir_Sintetico_Empresa_Filial();
        break;
    // With no report type selected nothing is printed and the dialog stays open, as accept is
    // skipped.
    default:
        return;
    }
    // Reached only after the preview has returned; the dialog then closes as accepted, so another
    // report means opening it again.
    accept();
}

// Makes the dialog known to the window registry under its class name, the way
// btnProcura_TerceiroClick opens the search window; it must run before anything opens the dialog
// by that name.
void registerWindows_UfrmGER_Lucratividade_Cliente_Produto()
{
    vx::registerWindow<TfrmGER_Lucratividade_Cliente_Produto>(QStringLiteral("TfrmGER_Lucratividade_Cliente_Produto"));
}
