/*
 * Composes the SQL selects for lists of titles from a struct of choices, as text only: no query
 * runs here. The helpers in Selecao_de_Titulos turn choices into small fragments, the exported
 * filters join them, and the select builders append them after their own joins. The fragments name
 * table aliases (A for FI_Titulo, B for the third party, H for the billing third party, D and E
 * for the account and its group), so a select that borrows one must join that table under the same
 * alias. In the titles select the species and situation condition comes right after Where, and the
 * conditions added later begin with "and".
 */
#include "client/finance/Selecao_de_Titulos.h"

#include "platform/format/SqlValue.h"

#include <QStringList>

namespace Selecao_de_Titulos {

// `campo` among the ids; no id matches nothing (never every row).
QString Na_Lista(const QString &campo, const QList<int> &ids)
{
    // SQL has no empty In () list, so a constant false condition takes its place and still joins
    // with the conditions around it.
    if (ids.isEmpty())
        return QStringLiteral("1 = 0");
    QStringList numeros;
    for (int id : ids)
        numeros << vx::sqlNumber(id);
    // Ids 3 and 7 on A.ID_Conta give "A.ID_Conta In (3, 7)".
    return campo + QStringLiteral(" In (") + numeros.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// A default QDate is not valid, so a range left untouched or filled at one end only counts as no
// range.
bool Completo(const QDate &inicial, const QDate &final_) { return inicial.isValid() && final_.isValid(); }

// The callers pass the codes because the tables number their states differently: 1 and 3 for
// titles, 3 and 5 for funding requests. With neither box ticked the list is empty, and Na_Lista
// turns that into a condition no row meets.
QList<int> Situacoes(const Escolhas_de_Titulos &e, int aberto, int baixado)
{
    QList<int> codigos;
    if (e.Aberto)
        codigos << aberto;
    if (e.Baixado)
        codigos << baixado;
    return codigos;
}

} // namespace Selecao_de_Titulos

QString Condicao_Empresas_dos_Titulos(const QString &Coluna, bool Todas_as_Filiais, int Empresa_Atual)
{
    const QString empresa = vx::sqlNumber(Empresa_Atual);
    // The inner select finds the group of the current company and the outer one lists that group's
    // companies, so the caller needs to know only the current id.
    if (Todas_as_Filiais)
        return QStringLiteral("%1 In (Select ID_Empresa From PG_Empresa Where ID_Empresa_Grupo = "
                              "(Select ID_Empresa_Grupo From PG_Empresa Where ID_Empresa = %2))")
            .arg(Coluna, empresa);
    return Coluna + QStringLiteral(" = ") + empresa;
}

QString Filtro_Empresas_dos_Titulos(bool Todas_as_Filiais, int Empresa_Atual)
{
    // Both halves of the payables union call their main table A and have an ID_Empresa there,
    // which lets this one fragment serve titles and funding requests alike.
    return QStringLiteral("    and ") + Condicao_Empresas_dos_Titulos(QStringLiteral("A.ID_Empresa"), Todas_as_Filiais, Empresa_Atual);
}

QString Filtro_Terceiros_dos_Titulos(const QString &tabela, const QList<Terceiro_da_Lista> &linhas, bool filiais)
{
    if (linhas.isEmpty())
        return {};
    QStringList alternativas;
    for (const Terceiro_da_Lista &t : linhas) {
        const QString cnpj = t.CNPJ_CPF.trimmed();
        // The first eight digits of a CNPJ are the root its branches share: 12345678000195 becomes
        // Like '12345678%'. Only type F, a natural person, is held to the exact number here;
        // another type, or a blank one, goes by the root. The column holds bare digits, as the
        // slicing in Campo_Agrupamento shows.
        if (filiais && t.Tipo_de_Pessoa.trimmed() != QLatin1String("F"))
            alternativas << tabela + QStringLiteral(".CNPJ_CPF Like ") + vx::sqlText(cnpj.left(8) + QLatin1Char('%'));
        else
            alternativas << tabela + QStringLiteral(".CNPJ_CPF = ") + vx::sqlText(cnpj);
    }
    // The parentheses are needed because "and" binds tighter than "or": without them a title
    // matching the second alternative would pass whatever the other conditions say.
    return QStringLiteral("    and (") + alternativas.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

namespace Selecao_de_Titulos {

// The id follows the name so that two third parties with the same name do not mix their rows. It
// is padded with zeros because it sorts as text: 42 becomes '000042' and comes before '000137',
// for ids of up to six digits.
const QString kOrdem_Terceiro = QStringLiteral("RTrim(B.Razao_Social) + Right('000000' + Convert(varchar, A.ID_Terceiro), 6)");

// The municipality's key column: the third party's own address or its billing address, of the
// title's billing third party when it has one.
QString Coluna_Municipio(const char *propria, const char *cobranca)
{
    return QStringLiteral("Case When H.ID_Terceiro Is Null Then (Case When I.ID_Pais_Cobranca Is Null Then B.%1 Else I.%2 End)"
                          " Else (Case When J.ID_Pais_Cobranca Is Null Then H.%1 Else J.%2 End) End")
        .arg(QLatin1String(propria), QLatin1String(cobranca));
}

QString Campo_Agrupamento(Agrupamento_de_Titulos a)
{
    using A = Agrupamento_de_Titulos;
    // Style 103 writes the day first, so day 5 of month 3 reads 05/03 and the year. That text
    // would sort by day, which is why Chaves_Agrupamento converts the same dates with style 112,
    // year first.
    switch (a) {
    case A::Emissao:
        return QStringLiteral("Convert(varchar(10), A.Data_Emissao, 103)");
    case A::Vencimento:
        return QStringLiteral("Convert(varchar(10), A.Data_Vencimento, 103)");
    case A::Terceiro:
        // The slices follow the printed forms: 12345678000195 reads 12.345.678/0001-95 as a CNPJ,
        // and 12345678901 reads 123.456.789-01 as a CPF. A type other than J or F gives an empty
        // heading.
        return QStringLiteral(
            "Case When B.Tipo_de_Pessoa = 'J' Then RTrim(B.Razao_Social) + ' - CNPJ: ' + SubString(B.CNPJ_CPF, 1, 2) + '.' + "
            "SubString(B.CNPJ_CPF, 3, 3) + '.' + SubString(B.CNPJ_CPF, 6, 3) + '/' + SubString(B.CNPJ_CPF, 9, 4) + '-' + "
            "SubString(B.CNPJ_CPF, 13, 2) When B.Tipo_de_Pessoa = 'F' Then RTrim(B.Razao_Social) + ' - CPF: ' + "
            "SubString(B.CNPJ_CPF, 1, 3) + '.' + SubString(B.CNPJ_CPF, 4, 3) + '.' + SubString(B.CNPJ_CPF, 7, 3) + '-' + "
            "SubString(B.CNPJ_CPF, 10, 2) Else '' End");
    case A::Grupo_Contas:
        return QStringLiteral("RTrim(E.Descr_Conta_Grupo)");
    case A::Contas:
        return QStringLiteral("RTrim(G.Nome_Fantasia_Empresa) + ' - ' + RTrim(E.Descr_Conta_Grupo) + ' - ' + RTrim(D.Descr_Conta)");
    case A::Nenhum:
        break;
    }
    // Without a grouping the column still needs an expression before its "as" name, so an empty
    // literal fills it.
    return QStringLiteral("''");
}

// The sort keys of the grouping, after the company: dates in calendar order.
QString Chaves_Agrupamento(Agrupamento_de_Titulos a)
{
    using A = Agrupamento_de_Titulos;
    switch (a) {
    case A::Emissao:
        return QStringLiteral("A.ID_Empresa, Convert(varchar, A.Data_Emissao, 112)");
    case A::Vencimento:
        return QStringLiteral("A.ID_Empresa, Convert(varchar, A.Data_Vencimento, 112)");
    case A::Terceiro:
        return QStringLiteral("A.ID_Empresa, ") + kOrdem_Terceiro;
    case A::Grupo_Contas:
        return QStringLiteral("A.ID_Empresa, RTrim(E.Descr_Conta_Grupo)");
    case A::Contas:
        // The company of the account goes in front of the account's description, which keeps
        // accounts of the same description in different companies apart.
        return QStringLiteral("A.ID_Empresa, RTrim(E.Descr_Conta_Grupo), Convert(varchar, A.ID_Empresa_Conta) + RTrim(D.Descr_Conta)");
    case A::Nenhum:
        break;
    }
    // Without a grouping the company is no sort key either; the caller leaves an empty text out of
    // its Order By.
    return {};
}

QString Chave_Ordenacao(Ordenacao_de_Titulos o)
{
    using O = Ordenacao_de_Titulos;
    switch (o) {
    case O::Emissao:
        return QStringLiteral("A.Data_Emissao");
    case O::Vencimento:
        return QStringLiteral("A.Data_Vencimento");
    case O::Terceiro:
        return kOrdem_Terceiro;
    case O::Nenhuma:
        break;
    }
    return {};
}

QString Periodo(const QString &campo, const QDate &inicial, const QString &final_)
{
    // Between takes in both ends. The upper end arrives as a finished literal because the callers
    // differ: the emission range ends with sqlDate, the due range with sqlPeriodEnd.
    return QStringLiteral("    and ") + campo + QStringLiteral(" Between ") + vx::sqlDate(inicial) + QStringLiteral(" and ") + final_;
}

} // namespace Selecao_de_Titulos

QString Descricao_Agrupamento_de_Titulos(Agrupamento_de_Titulos Agrupamento)
{
    using A = Agrupamento_de_Titulos;
    // A new grouping needs a case here, in Campo_Agrupamento and in Chaves_Agrupamento; otherwise
    // it prints without a label, a value or an order of its own.
    switch (Agrupamento) {
    case A::Emissao:
        return QStringLiteral("Emissão: ");
    case A::Vencimento:
        return QStringLiteral("Vencimento: ");
    case A::Terceiro:
        return QStringLiteral("Terceiro: ");
    case A::Grupo_Contas:
        return QStringLiteral("Grupo de Conta: ");
    case A::Contas:
        return QStringLiteral("Contas: ");
    case A::Nenhum:
        break;
    }
    return {};
}

// The caller's From must supply the aliases the chosen grouping names: only A for the dates, B for
// the third party, E for the account group, and D, E and G for the accounts. The commission
// selects join B, C and G, enough for the third-party grouping they ask for.
QString Campo_Agrupamento_de_Titulos(Agrupamento_de_Titulos Agrupamento) { return Selecao_de_Titulos::Campo_Agrupamento(Agrupamento); }

QString Filtro_Especies_Situacao_Empresas(const Escolhas_de_Titulos &e)
{
    namespace S = Selecao_de_Titulos;
    // The text begins without "and" because it goes straight after Where; the callers append the
    // remaining filters behind it. Title status 1 is open and 3 is settled.
    return S::Na_Lista(QStringLiteral("A.ID_Especie_Titulo"), e.Especies) + QStringLiteral("    and ") +
           S::Na_Lista(QStringLiteral("A.ID_Status_Titulo"), S::Situacoes(e, 1, 3)) + Filtro_Empresas_dos_Titulos(e.Todas_as_Filiais, e.Empresa_Atual);
}

QString Filtro_Periodos_e_Troca(const Escolhas_de_Titulos &e)
{
    namespace S = Selecao_de_Titulos;
    QString sql;
    // Only the due range takes in the whole of its last day.
    if (S::Completo(e.Emissao_Inicial, e.Emissao_Final))
        sql += S::Periodo(QStringLiteral("A.Data_Emissao"), e.Emissao_Inicial, vx::sqlDate(e.Emissao_Final));
    if (S::Completo(e.Vencimento_Inicial, e.Vencimento_Final))
        sql += S::Periodo(QStringLiteral("A.Data_Vencimento"), e.Vencimento_Inicial, vx::sqlPeriodEnd(e.Vencimento_Final));
    // Max gives null for a title without such a movement, and null is never Between two dates, so
    // a payment range drops titles with no write-off at all. A title paid inside the range and
    // again after it is dropped too, since only its latest date counts.
    if (S::Completo(e.Pagamento_Inicial, e.Pagamento_Final))
        // The latest write-off of the title.
        sql += QStringLiteral("    and (Select Max(M.Data_do_Movimento) From FI_Movimento_Item_Titulo T Inner Join FI_Movimento M"
                              " On M.ID_Movimento = T.ID_Movimento Where T.ID_Titulo = A.ID_Titulo and M.ID_Tipo_Movimento In (4, 6, 7))"
                              " Between ")
               + vx::sqlDate(e.Pagamento_Inicial) + QStringLiteral(" and ") + vx::sqlDate(e.Pagamento_Final);
    if (!e.Mostrar_Operacoes_Troca)
        sql += QStringLiteral("    and A.ID_Troca Is Null");
    // This option works together with Mostrar_Operacoes_Troca: with that one off, both conditions
    // are written and no title can meet them.
    if (e.Somente_Operacoes_Troca)
        sql += QStringLiteral("    and A.ID_Troca Is Not Null");
    return sql;
}

// Builds the select in three steps: columns and joins ending in the first condition, then one
// condition per choice made, then the sort. The alias H has to keep its exact join text, because
// the billing list switches that join by replacing the text.
QString Sentenca_Relatorio_de_Titulos(const Escolhas_de_Titulos &e, bool Apenas_Montar_SQL)
{
    namespace S = Selecao_de_Titulos;
    // One expression, so that the whole select reads as the server will run it.
    QString sql = QStringLiteral(
        "Select A.ID_Empresa, B.Nome_Fantasia as Razao_Social_Terceiro, G.Nome_Fantasia_Empresa, G.Razao_Social_Empresa,"
        " C.Descr_Especie_Titulo, IsNull(H.Nome_Fantasia, '') as Razao_Social_Terceiro_Cobranca, D.Descr_Conta, E.Descr_Conta_Grupo,"
        " A.FI_Numero_Titulo + '/' + A.FI_Parcela_Titulo as Numero_Titulo, A.ID_Terceiro, A.ID_Conta, A.ID_Troca, A.ID_Movimento_Origem,"
        " A.ID_Especie_Titulo, A.FI_Numero_Titulo, A.Serie_Documento, A.ID_Titulo, A.Numero_Documento, A.Data_Emissao, A.Data_Vencimento,"
        " A.Data_Envio_Cartorio, A.Data_Protesto, A.ID_Status_Titulo, A.Titulo_Valor, A.Titulo_Saldo, A.Juros_Valor, A.Juros_Saldo,"
        " A.Multa_Valor, A.Multa_Saldo, A.Abatimento_Valor, A.Numero_Bancario,"
        " Convert(int, A.Data_Vencimento - GetDate()) as Dav,"
        " (Select Max(R.Nome_Razao_Representante) From FA_Nota_Fiscal N Inner Join PG_Representante R On R.ID_Representante = N.ID_Representante"
        " Where N.ID_Empresa = A.ID_Empresa and N.ID_Terceiro = A.ID_Terceiro and N.ID_Nota_Fiscal = A.Numero_Documento"
        " and N.Data_Emissao_NF_Fat = A.Data_Emissao) as Nome_Razao_Representante,"
        " (Select Max(M.Nome_Municipio) From PG_Municipio M Where M.ID_Pais = ")
        + S::Coluna_Municipio("ID_Pais", "ID_Pais_Cobranca") + QStringLiteral(" and M.Codigo_Estado = ")
        + S::Coluna_Municipio("Codigo_Estado", "Codigo_Estado_Cobranca") + QStringLiteral(" and M.ID_Municipio = ")
        + S::Coluna_Municipio("ID_Municipio", "ID_Municipio_Cobranca") + QStringLiteral(") as Municipio_do_Cliente")
        + (Apenas_Montar_SQL ? QString() : QStringLiteral(", ") + S::Campo_Agrupamento(e.Agrupamento) + QStringLiteral(" as Campo_para_Agrupamento"))
        + QStringLiteral(" From FI_Titulo A"
                         " Inner Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
                         " Inner Join FI_Especie_Titulo C On C.ID_Especie_Titulo = A.ID_Especie_Titulo"
                         " Inner Join FI_Conta D On D.ID_Empresa = A.ID_Empresa_Conta and D.ID_Conta = A.ID_Conta"
                         " Inner Join FI_Conta_Grupo E On E.ID_Conta_Grupo = D.ID_Conta_Grupo"
                         " Inner Join PG_Empresa G On G.ID_Empresa = A.ID_Empresa"
                         " Left Join PG_Terceiro H On H.ID_Terceiro = A.ID_Terceiro_Cobranca"
                         " Left Join PG_Terceiro_Cobranca I On I.ID_Terceiro = A.ID_Terceiro"
                         " Left Join PG_Terceiro_Cobranca J On J.ID_Terceiro = A.ID_Terceiro_Cobranca"
                         " Where ")
        + Filtro_Especies_Situacao_Empresas(e);
    // A listed billing third party keeps only the titles that have a matching one.
    if (!e.Terceiros_de_Cobranca.isEmpty())
        sql.replace(QStringLiteral(" Left Join PG_Terceiro H "), QStringLiteral(" Inner Join PG_Terceiro H "));
    sql += Filtro_Terceiros_dos_Titulos(QStringLiteral("B"), e.Terceiros, e.Filiais_dos_Terceiros);
    // The two lists are joined by "and": a title needs a match among the third parties and another
    // among the billing ones when both are filled.
    sql += Filtro_Terceiros_dos_Titulos(QStringLiteral("H"), e.Terceiros_de_Cobranca, e.Filiais_dos_Terceiros_de_Cobranca);
    // An empty list here means no restriction, while Na_Lista would make it match nothing, hence
    // the test before the call. The accounts below follow the same rule.
    if (!e.Grupos_de_Contas.isEmpty())
        sql += QStringLiteral("    and ") + S::Na_Lista(QStringLiteral("D.ID_Conta_Grupo"), e.Grupos_de_Contas);
    if (!e.Contas.isEmpty())
        sql += QStringLiteral("    and ") + S::Na_Lista(QStringLiteral("A.ID_Conta"), e.Contas);
    sql += Filtro_Periodos_e_Troca(e);
    // Titulo_Saldo is the principal alone, with interest and fine in columns of their own, so a
    // title at zero here may still owe those two. Asking for both this and the next option leaves
    // no title.
    if (e.Nao_Listar_Somente_Juros_Multas)
        sql += QStringLiteral("    and A.Titulo_Saldo > 0");
    if (e.Listar_Somente_Juros_Multas)
        sql += QStringLiteral("    and A.Titulo_Saldo <= 0");
    if (e.Somente_Permanecem_em_Carteira)
        sql += QStringLiteral("    and B.Titulos_Permanecem_em_Carteira = 'S'");
    if (e.Nao_Listar_Permanecem_em_Carteira)
        sql += QStringLiteral("    and B.Titulos_Permanecem_em_Carteira = 'N'");
    if (Apenas_Montar_SQL)
        return sql;
    // The grouping keys come before the chosen order, so that the rows of one group lie together
    // and the order applies inside it. Grouped by due date and ordered by emission, the keys are
    // company, due day, emission date.
    QStringList chaves;
    if (const QString grupo = S::Chaves_Agrupamento(e.Agrupamento); !grupo.isEmpty())
        chaves << grupo;
    if (const QString ordem = S::Chave_Ordenacao(e.Ordenacao); !ordem.isEmpty())
        chaves << ordem;
    if (!chaves.isEmpty())
        sql += QStringLiteral(" Order By ") + chaves.join(QStringLiteral(", "));
    return sql;
}

// Joins titles and funding requests with Union All, which matches columns by position and takes
// their names from the first select. Both halves have ten columns, so one added or moved must
// change in both. The due range is always written here, so Vencimento_Inicial must be a valid
// date.
QString Sentenca_Contas_Pagar_e_Solicitacoes_Verba(const Escolhas_de_Titulos &e)
{
    namespace S = Selecao_de_Titulos;
    // Without a final date the range closes at the end of the initial day, giving a list of one
    // day.
    const QString periodo_final = e.Vencimento_Final.isValid() ? vx::sqlPeriodEnd(e.Vencimento_Final) : vx::sqlPeriodEnd(e.Vencimento_Inicial);
    const QString empresas = Filtro_Empresas_dos_Titulos(e.Todas_as_Filiais, e.Empresa_Atual);
    QString sql = QStringLiteral(
        "Select A.ID_Empresa, G.Razao_Social_Empresa, A.Data_Vencimento as Campo_para_Agrupamento,"
        " IsNull(H.Nome_Fantasia, B.Nome_Fantasia) as Nome_Fantasia, IsNull(H.Razao_Social, B.Razao_Social) as Historico,"
        " IsNull(RTrim(A.Serie_Documento), '') + ' - ' + Left(IsNull(Convert(varchar, A.Numero_Documento), ''), 6) as Numero_Documento,"
        " A.FI_Numero_Titulo + '/' + A.FI_Parcela_Titulo as Numero_Titulo,"
        " IsNull(A.Titulo_Valor, 0) + IsNull(A.Juros_Valor, 0) + IsNull(A.Multa_Valor, 0) as Valor,"
        " IsNull(A.Titulo_Saldo, 0) + IsNull(A.Juros_Saldo, 0) + IsNull(A.Multa_Saldo, 0) as Titulo_Saldo, C.Descr_Especie_Titulo"
        " From FI_Titulo A"
        " Inner Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
        " Inner Join FI_Especie_Titulo C On C.ID_Especie_Titulo = A.ID_Especie_Titulo"
        " Inner Join PG_Empresa G On G.ID_Empresa = A.ID_Empresa"
        " Left Join PG_Terceiro H On H.ID_Terceiro = A.ID_Terceiro_Cobranca"
        " Where A.ID_Troca Is Null");
    sql += S::Periodo(QStringLiteral("A.Data_Vencimento"), e.Vencimento_Inicial, periodo_final) + empresas;
    sql += QStringLiteral("    and ") + S::Na_Lista(QStringLiteral("A.ID_Especie_Titulo"), e.Especies);
    sql += QStringLiteral("    and ") + S::Na_Lista(QStringLiteral("A.ID_Status_Titulo"), S::Situacoes(e, 1, 3));
    // A request has no balance of its own, so its approved total fills both the value and the
    // balance columns.
    sql += QStringLiteral(
        " Union All Select A.ID_Empresa, G.Razao_Social_Empresa, A.Data_Previsao, 'SV', A.Descr_Geral_SV,"
        " Convert(varchar, A.ID_Solicitacao_Verba), '', A.Valor_Total_Aprovado, A.Valor_Total_Aprovado, 'Sol. de Verba'"
        " From FI_Solicitacao_Verba A Inner Join PG_Empresa G On G.ID_Empresa = A.ID_Empresa Where ");
    sql += S::Na_Lista(QStringLiteral("A.ID_Status_Solicitacao_Verba"), S::Situacoes(e, 3, 5));
    sql += S::Periodo(QStringLiteral("A.Data_Previsao"), e.Vencimento_Inicial, periodo_final) + empresas;
    // The sort covers the whole union by column position: 1 is the company, 3 the due date of a
    // title or the forecast date of a request.
    return sql + QStringLiteral(" Order By 1, 3");
}

QString Sentenca_Movimentos_de_Baixa(int ID_Titulo)
{
    // The movement types must stay equal to those of the payment range in Filtro_Periodos_e_Troca,
    // or a title could be chosen by a movement this list does not show. RTrim with IsNull treats a
    // null remark and one of blanks alike, and the item type's description then stands in.
    return QStringLiteral(
               "Select C.ID_Empresa, C.ID_Movimento, C.ID_Tipo_Movimento, C.Data_Inclusao, C.ID_Resp_Inclusao, C.ID_Status_Movimento,"
               " C.Data_do_Movimento, A.ID_Titulo, A.Titulo_Valor_Pago, A.Juros_Valor_Pago, A.Multa_Valor_Pago, A.Abatimento_Valor,"
               " Case When IsNull(RTrim(C.Observacao), '') = '' Then D.Descr_Tipo_Movimento_Item Else C.Observacao End as Observacao"
               " From FI_Movimento_Item_Titulo A"
               " Inner Join FI_Movimento_Item B On B.ID_Movimento = A.ID_Movimento and B.ID_Movimento_Item = A.ID_Movimento_Item"
               " Inner Join FI_Movimento C On C.ID_Movimento = B.ID_Movimento"
               " Inner Join FI_Tipo_Movimento_Item D On D.ID_Tipo_Movimento_Item = B.ID_Tipo_Movimento_Item"
               " Where A.ID_Titulo = %1 and C.ID_Tipo_Movimento In (4, 6, 7)"
               " Order By C.ID_Empresa, C.ID_Movimento")
        .arg(vx::sqlNumber(ID_Titulo));
}
