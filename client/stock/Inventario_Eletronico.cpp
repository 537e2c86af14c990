/*
 * Composes SQL text that compares an inventory's snapshot with its readings; no query is run here.
 * The small functions return expressions and conditions written against fixed aliases such as S, L
 * or I, so each works only inside a select that declares the aliases it uses. Sql_Lista_Saldo
 * supplies them for snapshot rows and Sql_Leituras_Sobra for readings, while Sql_Sobras_Manuais
 * stands by itself with its own aliases. Text arguments go into the statement as SQL, not as
 * quoted values, so callers pass finished expressions.
 */
#include "client/stock/Inventario_Eletronico.h"

#include <QStringList>

namespace Inventario_Eletronico {

namespace {

QString numero(int valor) { return QString::number(valor); }

// The same company, series and lot as the snapshot row S.
QString mesmoLote(const QString &alias)
{
    // Every %1 takes the same alias, so one call ties all four key columns; leaving one out would
    // match lots of other inventories, companies or series.
    return QStringLiteral("%1.ID_Inventario = S.ID_Inventario And %1.ID_Empresa = S.ID_Empresa And %1.Serie_Lote = S.Serie_Lote "
                          "And %1.ID_Lote = S.ID_Lote")
        .arg(alias);
}

// The company's own record among the third parties, for the company E (optionally a given one).
QString registroProprio(const QString &restricao)
{
    // Exists, not a join, so a company with several matching records does not multiply the list's
    // rows. Both document numbers are trimmed because padding blanks would otherwise break the
    // match. The outer select must declare S and E, plus whatever the extra restriction names.
    return QStringLiteral("Exists (Select 1 From Vandrelux.dbo.PG_Terceiro TE Where TE.ID_Empresa = S.ID_Empresa "
                          "And LTrim(RTrim(TE.CNPJ_CPF)) = LTrim(RTrim(E.CNPJ_Empresa))%1)")
        .arg(restricao);
}

} // namespace

QString Inventario(int ID_Inventario) { return numero(ID_Inventario); }

QString Inventario_Aberto(int ID_Empresa)
{
    // Max keeps this a single value that can stand after an equals sign. Without an open inventory
    // it yields Null, and a comparison with Null is never true, so the select that uses it returns
    // no rows instead of failing.
    return QStringLiteral("(Select Max(ID_Inventario) From CE_Inventario Where ID_Empresa = %1 And Data_Final Is Null)")
        .arg(numero(ID_Empresa));
}

QString Sql_Inventarios_Nao_Finalizados(int ID_Empresa)
{
    return QStringLiteral("Select Count(*) From CE_Inventario Where ID_Empresa = %1 And Data_Final Is Null").arg(numero(ID_Empresa));
}

// Both arguments are SQL expressions, and the id is repeated four times in the result. Five zeros
// are enough because an id has at least one digit: 5 gives 000005, and 123 gives 00000123, whose
// last six characters are 000123. Above 999999 the same cut would turn 1234567 into 234567, hence
// the second branch.
QString Numero_de_Lote(const QString &Serie, const QString &ID_Lote)
{
    // Six digits, zero-padded; a longer number stays whole (B1234567), never cut.
    return QStringLiteral("RTrim(%1) + Case When %2 < 1000000 Then Right('00000' + Convert(varchar, %2), 6)"
                          " Else Convert(varchar, %2) End")
        .arg(Serie, ID_Lote);
}

QString Proprietario_do_Lote()
{
    // The restriction narrows the company's own records to the one that owns the lot, so the
    // group's description appears only when that very record is the owner. Needs S, E, L, G and PR
    // in the outer select.
    return QStringLiteral("Case When %1 Then G.Descricao_Empresa_Grupo Else PR.Nome_Fantasia End")
        .arg(registroProprio(QStringLiteral(" And TE.ID_Terceiro = L.Proprietario_Lote")));
}

QString Descr_Localizacao()
{
    // Top 1 keeps the subselect to one value when the lot has balances in several locations; with
    // no order given, which one is shown is not fixed. IsNull stands outside the subselect so that
    // it also covers the case of no row at all.
    return QStringLiteral("IsNull((Select Top 1 C.Descricao_Localizacao From CE_Lote_Saldo LS "
                          "Inner Join CE_Localizacao C On C.ID_Localizacao = LS.ID_Localizacao "
                          "Where LS.ID_Empresa = S.ID_Empresa And LS.Serie_Lote = S.Serie_Lote And LS.ID_Lote = S.ID_Lote "
                          "And LS.ID_Almoxarifado = S.ID_Almoxarifado And LS.ID_Terceiro = S.ID_Terceiro), '')");
}

QString Localizacao_da_Leitura()
{
    return QStringLiteral("IsNull((Select Top 1 C.Descricao_Localizacao From CE_Lote_Saldo LS "
                          "Inner Join CE_Localizacao C On C.ID_Localizacao = LS.ID_Localizacao "
                          "Where LS.ID_Empresa = I.ID_Empresa And LS.Serie_Lote = I.Serie_Lote And LS.ID_Lote = I.ID_Lote), '')");
}

QString Valor_Atual(Valor Forma)
{
    // With quantity 3 and cost 1.234 the plain form gives 3.702 and the rounded one 3.70. They
    // also differ for a lot without cost: the plain product is Null, the rounded value 0.
    return Forma == Valor::Arredondado ? QStringLiteral("Round(S.Saldo_Inventario * IsNull(L.Custo_Unitario_Aquisicao, 0), 2)")
                                       : QStringLiteral("S.Saldo_Inventario * L.Custo_Unitario_Aquisicao");
}

QString Justificativa()
{
    // Null when the lot has no row there; Top 1 keeps it a single value if there are several.
    return QStringLiteral("(Select Top 1 N.Justificativa From CE_Inventario_Item_Nao_Encontrado N Where %1)").arg(mesmoLote("N"));
}

QString Saldo_no_Escopo()
{
    // Needs T as well as S. A row whose group or warehouse is Null fails the <> test and falls out
    // of scope.
    return QStringLiteral("S.Saldo_Inventario > 0 And S.ID_Almoxarifado <> %1 And T.ID_Grupo_Produto <> %2")
        .arg(numero(Almoxarifado_Nao_Produtivo), numero(Grupo_Sucata));
}

QString Saldo_Sucata()
{
    // Differs from Saldo_no_Escopo only in the group test, so no row can be in both lists. A
    // change to the quantity or warehouse rule belongs in both.
    return QStringLiteral("S.Saldo_Inventario > 0 And S.ID_Almoxarifado <> %1 And T.ID_Grupo_Produto = %2")
        .arg(numero(Almoxarifado_Nao_Produtivo), numero(Grupo_Sucata));
}

QString Encontrado()
{
    // Only the existence of a reading counts: the quantity read is not compared with the snapshot,
    // so a lot read with a different quantity is still found.
    return QStringLiteral("Exists (Select 1 From CE_Inventario_Item I Where %1)").arg(mesmoLote("I"));
}

QString Confirmado_Nao_Encontrado()
{
    return QStringLiteral("Exists (Select 1 From CE_Inventario_Item_Nao_Encontrado N Where %1)").arg(mesmoLote("N"));
}

QString Ainda_Nao_Encontrado()
{
    // Each Not applies to a single Exists, so no further parentheses are needed. A lot leaves this
    // list as soon as it gets either a reading or a confirmation.
    return QStringLiteral("%1 And Not %2 And Not %3").arg(Saldo_no_Escopo(), Encontrado(), Confirmado_Nao_Encontrado());
}

QString Sobra_Eletronica()
{
    // A snapshot row of any quantity or warehouse, even with balance 0, keeps the lot from being
    // surplus. The movement test leaves out lots that came into being during the count: a first
    // movement two days after the start excludes the lot, one two days before lets it through. The
    // 1900 date stands in for lots without movements and so passes.
    return QStringLiteral(
               "T.ID_Grupo_Produto <> %1 "
               "And Not Exists (Select 1 From CE_Inventario_Saldo SI Where SI.ID_Inventario = I.ID_Inventario "
               "And SI.ID_Empresa = I.ID_Empresa And SI.Serie_Lote = I.Serie_Lote And SI.ID_Lote = I.ID_Lote) "
               "And IsNull((Select Min(M.Data_Movto_Lote) From CE_Movimento_Lote M Where M.ID_Empresa = I.ID_Empresa "
               "And M.Serie_Lote = I.Serie_Lote And M.ID_Lote = I.ID_Lote), '19000101') <= V.Data_Inicial")
        .arg(numero(Grupo_Sucata));
}

QString Sql_Lista_Saldo(const Lista_Saldo &Lista)
{
    QStringList colunas = {Proprietario_do_Lote() + QStringLiteral(" as Proprietario_do_Lote"),
                           QStringLiteral("T.Descricao_Tipo_Produto"),
                           QStringLiteral("S.Saldo_Inventario"),
                           Valor_Atual(Lista.Forma_Valor) + QStringLiteral(" as Valor_Atual"),
                           Numero_de_Lote(QStringLiteral("S.Serie_Lote"), QStringLiteral("S.ID_Lote")) + QStringLiteral(" as Numero_de_Lote"),
                           QStringLiteral("L.Descricao_Lote"),
                           QStringLiteral("A.Nome_Almoxarifado")};
    // This column and the join of F further down depend on the same flag and must change together.
    // Without the flag F does not exist, so neither the condition, the extra columns nor the order
    // may use it.
    if (Lista.Com_Fornecedor)
        colunas << QStringLiteral("F.Nome_Fantasia as Fornecedor_do_Lote");
    colunas << Descr_Localizacao() + QStringLiteral(" as Descr_Localizacao");
    // Extras come last, so the positions of the fixed columns do not depend on them.
    if (!Lista.Colunas_Extras.trimmed().isEmpty())
        colunas << Lista.Colunas_Extras;

    // All joins are inner, so a snapshot row without its lot, product, type, warehouse, company,
    // group or owner is missing from the list.
    QString sql = QStringLiteral("Select ") + colunas.join(QStringLiteral(", ")) +
                  QStringLiteral(" From CE_Inventario_Saldo S "
                                 "Inner Join Vandrelux.dbo.CE_Lote L On L.ID_Empresa = S.ID_Empresa And L.Serie_Lote = S.Serie_Lote "
                                 "And L.ID_Lote = S.ID_Lote "
                                 "Inner Join Vandrelux.dbo.CE_Produto P On P.ID_Produto = L.ID_Produto "
                                 "Inner Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto "
                                 "Inner Join Vandrelux.dbo.PG_Almoxarifado A On A.ID_Almoxarifado = S.ID_Almoxarifado "
                                 "Inner Join Vandrelux.dbo.PG_Empresa E On E.ID_Empresa = S.ID_Empresa "
                                 "Inner Join Vandrelux.dbo.PG_Empresa_Grupo G On G.ID_Empresa_Grupo = E.ID_Empresa_Grupo "
                                 "Inner Join Vandrelux.dbo.PG_Terceiro PR On PR.ID_Terceiro = L.Proprietario_Lote ");
    if (Lista.Com_Fornecedor)
        sql += QStringLiteral("Inner Join Vandrelux.dbo.PG_Terceiro F On F.ID_Terceiro = L.ID_Fornecedor ");
    sql += QStringLiteral("Where S.ID_Inventario = %1 And S.ID_Empresa = %2 And %3")
               .arg(Lista.Inventario, numero(Lista.ID_Empresa), registroProprio(QString()));
    // The parentheses keep an Or inside the condition from bypassing the inventory and company
    // filters. The condition is placed in its own short text and then appended, so no later
    // replacement touches a %1 of a Like pattern in it.
    if (!Lista.Condicao.trimmed().isEmpty())
        sql += QStringLiteral(" And (%1)").arg(Lista.Condicao);
    if (!Lista.Ordem.trimmed().isEmpty())
        sql += QStringLiteral(" Order By ") + Lista.Ordem;
    return sql;
}

QString Sql_Leituras_Sobra(const QString &Colunas, const QString &Inventario, int ID_Empresa)
{
    // V supplies the start date and T the group that the surplus condition reads. The owner is a
    // left join, so a reading whose owner is not registered stays listed, with a Null name. All
    // four arguments are replaced in one pass, so a percent sign inside Colunas is left alone.
    return QStringLiteral("Select %1 "
                          "From CE_Inventario_Item I "
                          "Inner Join CE_Inventario V On V.ID_Inventario = I.ID_Inventario "
                          "Inner Join CE_Lote L On L.ID_Empresa = I.ID_Empresa And L.Serie_Lote = I.Serie_Lote And L.ID_Lote = I.ID_Lote "
                          "Inner Join CE_Produto P On P.ID_Produto = L.ID_Produto "
                          "Inner Join CE_Tipo_Produto T On T.ID_Tipo_Produto = P.ID_Tipo_Produto "
                          "Left Join PG_Terceiro PR On PR.ID_Terceiro = L.Proprietario_Lote "
                          "Where I.ID_Inventario = %2 And I.ID_Empresa = %3 And (%4) "
                          "Order By L.Descricao_Lote")
        .arg(Colunas, Inventario, numero(ID_Empresa), Sobra_Eletronica());
}

QString Sql_Sobras_Eletronicas(const QString &Inventario, int ID_Empresa)
{
    // The lot number and location are put into the column list first, and the finished list then
    // goes on as one argument.
    return Sql_Leituras_Sobra(QStringLiteral("PR.Nome_Fantasia as Proprietario_do_Lote, "
                                             "IsNull(L.Custo_Unitario_Aquisicao, 0) as Custo_Unitario_Aquisicao, "
                                             "Round(I.Quantidade * IsNull(L.Custo_Unitario_Aquisicao, 0), 2) as Valor_Total, "
                                             "T.Descricao_Tipo_Produto, %1 as Numero_do_Lote, L.Descricao_Lote as Descricao_do_Lote, "
                                             "I.Quantidade as Quantidade_Encontrada, %2 as Localizacao_Atual")
                                  .arg(Numero_de_Lote(QStringLiteral("I.Serie_Lote"), QStringLiteral("I.ID_Lote")), Localizacao_da_Leitura()),
                              Inventario, ID_Empresa);
}

QString Sql_Sobras_Manuais(const QString &Inventario, int ID_Empresa, const QString &Ordem)
{
    // The company is checked through the joined inventory V. The left join keeps a label whose
    // user is unknown, and IsNull turns the missing name into an empty text.
    QString sql = QStringLiteral("Select M.Numero_Etiqueta_Manual, M.Numero_do_Lote, M.Descricao_do_Lote, M.Quantidade_Encontrada, "
                                 "M.Localizacao_Atual, M.Observacao, M.ID_Resp_Lancamento, "
                                 "IsNull(R.Descricao_Entidade, '') as Responsavel "
                                 "From CE_Inventario_Sobras_Manuais M Inner Join CE_Inventario V On V.ID_Inventario = M.ID_Inventario "
                                 "Left Join CA_Entidade R On R.ID_Entidade = M.ID_Resp_Lancamento "
                                 "Where M.ID_Inventario = %1 And V.ID_Empresa = %2")
                      .arg(Inventario, numero(ID_Empresa));
    if (!Ordem.trimmed().isEmpty())
        sql += QStringLiteral(" Order By ") + Ordem;
    return sql;
}

} // namespace Inventario_Eletronico
