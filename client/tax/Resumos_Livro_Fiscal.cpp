/*
 * Composes the SQL text of the book summaries and of the issuer and recipient list; nothing is run
 * here. Each summary function fills a Resumo with its tables, keys, filter and sums, and
 * Resumo::Sentenca assembles them for the mode. The simple mode gives one grouped select; the
 * extended modes put two book selects, the whole period and its status 4 rows, into a derived
 * table and sum that again. The alias A therefore means the book in the inner selects and the
 * derived table in the outer one.
 */
#include "client/tax/Resumos_Livro_Fiscal.h"

#include "client/tax/Listagem_Livro_Fiscal.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace Sentencas_Resumo {

// Valid only where A is LF_Mercadoria: the derived table of the extended modes has no status
// column, so the outer keys cannot use it.
const QString kInativa = QStringLiteral("A.ID_Status_Mercadoria = 2");

// The company's name is its own third party's (the one with the company's CNPJ).
QString Razao_Social_da_Empresa(const QString &CNPJ)
{
    // The argument is a column expression, not a quoted value: B.CNPJ_Empresa over the book,
    // A.CNPJ_Empresa over the derived table. Max keeps the subquery to one value if several third
    // parties share the CNPJ, and IsNull turns no match into an empty name.
    return QStringLiteral("IsNull((Select Max(T.Razao_Social) From PG_Terceiro T Where T.ID_Empresa = A.ID_Empresa and T.CNPJ_CPF = %1), '')"
                          " as Razao_Social_da_Empresa")
        .arg(CNPJ);
}

QString Valor(const QString &Coluna) { return QStringLiteral("IsNull(A.") + Coluna + QStringLiteral(", 0)"); }

// One select per summary: the keys, the sums and how the extended mode regroups them.
struct Resumo {
    // A computed key needs an alias here, since the outer select finds it by that name.
    QString Chaves;           // select list of the keys, over the book (A) and its tables
    // Must already contain its Where, because Sentenca appends the filter with " and ".
    QString Tabelas;          // From ... Where joins, without the period filter
    QString Filtro;           // the frame's company, period and type conditions
    QString Agrupamento;      // Group By of the book select
    QString Ordem;            // Order By of the plain select
    // May name just the columns and aliases that Chaves puts out.
    QString Chaves_Externas;  // keys of the regrouping over the derived table A
    QString Agrupamento_Externo;
    QString Ordem_Externa;
    QString Uniao;            // how the copy of the duplicated documents joins
    QList<QPair<QString, QString>> Somas; // alias, book column

    // In the extended modes the inner select is written twice, the second time for status 4 alone.
    // Under UNION ALL a status 4 document of 100 reaches the outer Sum from both halves and counts
    // 200. Status 2 rows never meet that condition, so an inactive document enters once.
    QString Sentenca(Modo_Resumo Modo) const
    {
        QStringList somas;
        for (const auto &s : Somas)
            somas << Soma_Livro(s.second, Modo) + QStringLiteral(" as ") + s.first;
        // Built on "Select %1 From %2": the keys, sums and tables come from the summary's pieces.
        const auto livro = [&](const QString &condicao) {
            // Both texts go in through one arg call, which fills the two places in a single pass;
            // chained calls would search the inserted SQL for place markers again.
            return QStringLiteral("Select %1 From %2")
                .arg(Chaves + QStringLiteral(", ") + somas.join(QStringLiteral(", ")),
                     Tabelas + QStringLiteral(" and ") + Filtro + condicao + QStringLiteral(" Group By ") + Agrupamento);
        };
        if (Modo == Modo_Resumo::Simples)
            return QStringLiteral("Select %1 From %2")
                .arg(Chaves + QStringLiteral(", ") + Razao_Social_da_Empresa(QStringLiteral("B.CNPJ_Empresa")) + QStringLiteral(", ")
                         + somas.join(QStringLiteral(", ")),
                     Tabelas + QStringLiteral(" and ") + Filtro + QStringLiteral(" Group By ") + Agrupamento + QStringLiteral(" Order By ") + Ordem);
        // The inner sums are partial totals of each half, so the outer select adds them up under
        // the same alias.
        QStringList externas;
        for (const auto &s : Somas)
            externas << QStringLiteral("Sum(A.") + s.first + QStringLiteral(") as ") + s.first;
        return QStringLiteral("Select %1 From %2")
            .arg(Chaves_Externas + QStringLiteral(", ") + Razao_Social_da_Empresa(QStringLiteral("A.CNPJ_Empresa")) + QStringLiteral(", ")
                     + externas.join(QStringLiteral(", ")),
                 QStringLiteral("((") + livro({}) + QLatin1Char(')') + Uniao + QLatin1Char('(') + livro(QStringLiteral(" and A.ID_Status_Mercadoria = 4"))
                     + QStringLiteral(")) A Group By ") + Agrupamento_Externo + QStringLiteral(" Order By ") + Ordem_Externa);
    }
};

// An inactive document of the converting mode stands under the 901 code of its first digit.
QString CFOP_do_Modo(Modo_Resumo Modo)
{
    if (Modo != Modo_Resumo::Estendido_Convertendo)
        return QStringLiteral("A.CFOP_NF");
    // 5.101 becomes 5.901 and 6.124 becomes 6.901. A grouping by this key has to repeat the whole
    // expression.
    return QStringLiteral("Case When ") + kInativa + QStringLiteral(" Then Left(A.CFOP_NF, 1) + '.901' Else A.CFOP_NF End");
}

// Pairs names and columns by position, so callers must keep the order of colunas: total, four ICMS
// columns, four IPI columns. A shorter list takes the first ones, as the rate summary's five names
// stop before IPI; more than nine would read past the end.
QList<QPair<QString, QString>> Somas_ICMS_IPI(const QStringList &Nomes)
{
    static const QStringList colunas = {QStringLiteral("Valor_Total_NF"), QStringLiteral("ICMS_Base"),  QStringLiteral("ICMS_Valor"),
                                        QStringLiteral("ICMS_Isento"),    QStringLiteral("ICMS_Outros"), QStringLiteral("IPI_Base"),
                                        QStringLiteral("IPI_Valor"),      QStringLiteral("IPI_Isento"),  QStringLiteral("IPI_Outros")};
    QList<QPair<QString, QString>> somas;
    for (int i = 0; i < Nomes.size(); ++i)
        somas << qMakePair(Nomes[i], colunas[i]);
    return somas;
}

} // namespace Sentencas_Resumo

// The first day of the period alone settles the rule, so one summary never mixes the two
// treatments of inactive documents.
Modo_Resumo Modo_do_Resumo(bool Estendido, const QDate &Inicial)
{
    if (!Estendido)
        return Modo_Resumo::Simples;
    return Converter_NFs_Inativas(Inicial) ? Modo_Resumo::Estendido_Convertendo : Modo_Resumo::Estendido;
}

// Outside the simple mode the inactive test comes first, so an alternative value on an inactive
// document is ignored. ICMS_Outros when converting gives Sum(Case When A.ID_Status_Mercadoria = 2
// Then IsNull(A.Valor_Total_NF, 0) Else IsNull(A.ICMS_Outros, 0) End).
QString Soma_Livro(const QString &Coluna, Modo_Resumo Modo)
{
    using namespace Sentencas_Resumo;
    if (Modo == Modo_Resumo::Simples)
        return QStringLiteral("Sum(") + Valor(Coluna) + QLatin1Char(')');
    const bool converter = Modo == Modo_Resumo::Estendido_Convertendo;
    const bool total = Coluna == QLatin1String("Valor_Total_NF");
    // An inactive document: its whole value as other amount when converting, else nothing.
    QString inativa = QStringLiteral("0");
    // An inactive document of 500 adds 500 to Valor_Total_NF, ICMS_Outros and IPI_Outros, and 0 to
    // the base, value and exempt columns.
    if (converter && (total || Coluna.endsWith(QLatin1String("_Outros"))))
        inativa = Valor(QStringLiteral("Valor_Total_NF"));
    QString ativa = Valor(Coluna);
    // Valor_Total_NF ends in neither suffix and has no replacement. An alternative base of 80
    // replaces a book base of 100; null or 0 fails the > 0 test and leaves the 100.
    if (Coluna.endsWith(QLatin1String("_Base")) || Coluna.endsWith(QLatin1String("_Valor"))) {
        const QString alternativo = QStringLiteral("A.Alternativo_") + Coluna;
        ativa = QStringLiteral("Case When ") + alternativo + QStringLiteral(" > 0 Then ") + alternativo + QStringLiteral(" Else ") + ativa
                + QStringLiteral(" End");
    }
    return QStringLiteral("Sum(Case When ") + kInativa + QStringLiteral(" Then ") + inativa + QStringLiteral(" Else ") + ativa
           + QStringLiteral(" End)");
}

QString Sentenca_Resumo_por_Natureza_de_Operacao(int Tipo_de_Apuracao, Modo_Resumo Modo, const QDate &Inicial, const QDate &Final)
{
    using namespace Sentencas_Resumo;
    // Has to come before converter is set, so that PIS and COFINS get the plain joins and grouping
    // as well as the plain sums.
    if (Tipo_de_Apuracao != 1 && Tipo_de_Apuracao != 2)
        Modo = Modo_Resumo::Simples;
    const bool converter = Modo == Modo_Resumo::Estendido_Convertendo;
    Resumo r;
    r.Chaves = QStringLiteral("A.ID_Empresa, B.Inscricao_Estadual_Empresa, B.CNPJ_Empresa, ") + CFOP_do_Modo(Modo)
               + QStringLiteral(" as CFOP_NF, F.Descricao_Entrada_Saida, A.Tipo_de_Documento");
    // The inactive documents of the converting mode take the company's 901 nature of their type.
    const QString natureza = converter ? QStringLiteral(" and ((Not ") + kInativa
                                             + QStringLiteral(" and F.ID_Entrada_Saida = A.ID_Entrada_Saida) or (") + kInativa
                                             + QStringLiteral(" and F.Tipo_Entrada_Saida = A.Tipo_de_Documento and F.Identificador_CFOP = '901'))")
                                       : QStringLiteral(" and F.ID_Entrada_Saida = A.ID_Entrada_Saida");
    // When converting, an inactive row leaves its own nature and looks for the one of its company
    // and type with identifier 901. This is an inner join and relies on one such nature being
    // registered: a row without a match drops out of the summary.
    r.Tabelas = QStringLiteral("LF_Mercadoria A, PG_Empresa B, PG_Terceiro C, PG_Especie D, PG_Entrada_Saida F"
                               " Where B.ID_Empresa = A.ID_Empresa and C.ID_Terceiro = A.ID_Terceiro and D.ID_Especie = A.ID_Especie"
                               " and F.ID_Empresa = A.ID_Empresa")
                + natureza;
    r.Filtro = Filtro_Livro_Fiscal(Inicial, Final, {});
    // When converting, A.ID_Entrada_Saida is left out so that inactive documents of different
    // natures gather in the same 901 group. Otherwise it stays, and natures with equal CFOP and
    // description remain separate groups.
    r.Agrupamento = converter ? QStringLiteral("A.ID_Empresa, A.Tipo_de_Documento, F.Descricao_Entrada_Saida, B.Inscricao_Estadual_Empresa,"
                                               " B.CNPJ_Empresa, ")
                                    + CFOP_do_Modo(Modo)
                              : QStringLiteral("A.ID_Empresa, A.Tipo_de_Documento, F.Descricao_Entrada_Saida, A.ID_Entrada_Saida,"
                                               " B.Inscricao_Estadual_Empresa, B.CNPJ_Empresa, A.CFOP_NF");
    // One text serves both levels because the book and the derived table each have these columns
    // under the alias A.
    r.Ordem = r.Ordem_Externa = QStringLiteral("A.ID_Empresa, A.Tipo_de_Documento, A.CFOP_NF");
    r.Chaves_Externas = QStringLiteral("A.ID_Empresa, A.Inscricao_Estadual_Empresa, A.CNPJ_Empresa, A.CFOP_NF, A.Descricao_Entrada_Saida,"
                                       " A.Tipo_de_Documento");
    r.Agrupamento_Externo = QStringLiteral("A.ID_Empresa, A.Tipo_de_Documento, A.Descricao_Entrada_Saida, A.Inscricao_Estadual_Empresa,"
                                           " A.CNPJ_Empresa, A.CFOP_NF");
    r.Uniao = QStringLiteral(" UNION ");
    r.Somas << qMakePair(QStringLiteral("Valor_Total_NF_por_CFOP"), QStringLiteral("Valor_Total_NF"));
    QStringList impostos = {QStringLiteral("ICMS"), QStringLiteral("IPI")};
    // Asked for in the simple mode alone, where Soma_Livro builds no Alternativo_ column name.
    if (Modo == Modo_Resumo::Simples)
        impostos << QStringLiteral("PIS") << QStringLiteral("COFINS");
    for (const QString &i : impostos)
        r.Somas << qMakePair(QStringLiteral("Base_") + i + QStringLiteral("_por_CFOP"), i + QStringLiteral("_Base"))
                << qMakePair(i + QStringLiteral("_Valor_por_CFOP"), i + QStringLiteral("_Valor"))
                << qMakePair(i + QStringLiteral("_Isento_por_CFOP"), i + QStringLiteral("_Isento"))
                << qMakePair(i + QStringLiteral("_Outros_por_CFOP"), i + QStringLiteral("_Outros"));
    return r.Sentenca(Modo);
}

QString Sentenca_Resumo(Tipo_Resumo Tipo, Modo_Resumo Modo, const QDate &Inicial, const QDate &Final, const QString &Tipo_de_Documento)
{
    using namespace Sentencas_Resumo;
    const QString empresa = QStringLiteral("A.ID_Empresa, B.Inscricao_Estadual_Empresa, B.CNPJ_Empresa");
    const QString empresa_externa = QStringLiteral("A.ID_Empresa, A.Inscricao_Estadual_Empresa, A.CNPJ_Empresa");
    Resumo r;
    r.Tabelas = QStringLiteral("LF_Mercadoria A, PG_Empresa B, PG_Terceiro C, PG_Especie D");
    // The rate summary skips the state table, so a book row whose country and state have no match
    // in PG_Estado still counts there but falls out of the two summaries by state.
    if (Tipo != Tipo_Resumo::Aliquota)
        r.Tabelas += QStringLiteral(", PG_Estado E");
    r.Tabelas += QStringLiteral(" Where B.ID_Empresa = A.ID_Empresa and C.ID_Terceiro = A.ID_Terceiro and D.ID_Especie = A.ID_Especie");
    if (Tipo != Tipo_Resumo::Aliquota)
        r.Tabelas += QStringLiteral(" and E.ID_Pais = A.ID_Pais_LF and E.Codigo_Estado = A.Codigo_Estado_LF");
    r.Filtro = Filtro_Livro_Fiscal(Inicial, Final, Tipo == Tipo_Resumo::Estado_e_CFOP ? QString() : Tipo_de_Documento);
    r.Uniao = Tipo == Tipo_Resumo::Aliquota ? QStringLiteral(" UNION ") : QStringLiteral(" UNION ALL ");
    switch (Tipo) {
    case Tipo_Resumo::Estado:
        r.Chaves = r.Agrupamento = r.Ordem = empresa + QStringLiteral(", E.Sigla_Estado");
        r.Chaves_Externas = r.Agrupamento_Externo = r.Ordem_Externa = empresa_externa + QStringLiteral(", A.Sigla_Estado");
        r.Somas = Somas_ICMS_IPI({QStringLiteral("Valor_Total_NF_no_Estado"), QStringLiteral("ICMS_Base_no_Estado"),
                                  QStringLiteral("ICMS_Valor_no_Estado"), QStringLiteral("ICMS_Isento_no_Estado"),
                                  QStringLiteral("ICMS_Outros_no_Estado"), QStringLiteral("IPI_Base_no_Estado"), QStringLiteral("IPI_Valor_no_Estado"),
                                  QStringLiteral("IPI_Isento_no_Estado"), QStringLiteral("IPI_Outros_no_Estado")});
        break;
    case Tipo_Resumo::Aliquota: {
        // An inactive document of the converting mode stands under rate zero.
        const QString aliquota = Modo == Modo_Resumo::Estendido_Convertendo
                                     ? QStringLiteral("Case When ") + kInativa + QStringLiteral(" Then 0 Else IsNull(A.Aliquota_ICMS, 0) End")
                                     : QStringLiteral("IsNull(A.Aliquota_ICMS, 0)");
        // Key and grouping must use the same rate expression. When converting, an inactive
        // document booked at 18 joins the rows whose own rate is zero or null.
        r.Chaves = empresa + QStringLiteral(", ") + aliquota + QStringLiteral(" as Aliquota_ICMS");
        r.Agrupamento = r.Ordem = empresa + QStringLiteral(", ") + aliquota;
        r.Chaves_Externas = empresa_externa + QStringLiteral(", IsNull(A.Aliquota_ICMS, 0) as Aliquota_ICMS");
        r.Agrupamento_Externo = r.Ordem_Externa = empresa_externa + QStringLiteral(", IsNull(A.Aliquota_ICMS, 0)");
        r.Somas = Somas_ICMS_IPI({QStringLiteral("Valor_Total_NF_por_Aliquota"), QStringLiteral("Base_ICMS_por_Aliquota"),
                                  QStringLiteral("ICMS_Valor_por_Aliquota"), QStringLiteral("ICMS_Isento_por_Aliquota"),
                                  QStringLiteral("ICMS_Outros_por_Aliquota")});
        break;
    }
    case Tipo_Resumo::Estado_e_CFOP:
        // The select list names the computed CFOP for the outer keys, while grouping and order
        // repeat the bare expression, hence two texts.
        r.Chaves = empresa + QStringLiteral(", E.Sigla_Estado, ") + CFOP_do_Modo(Modo) + QStringLiteral(" as CFOP_NF");
        r.Agrupamento = r.Ordem = empresa + QStringLiteral(", E.Sigla_Estado, ") + CFOP_do_Modo(Modo);
        r.Chaves_Externas = r.Agrupamento_Externo = r.Ordem_Externa = empresa_externa + QStringLiteral(", A.Sigla_Estado, A.CFOP_NF");
        r.Somas = Somas_ICMS_IPI({QStringLiteral("Valor_Total_NF_no_Estado"), QStringLiteral("Base_ICMS_no_Estado"),
                                  QStringLiteral("ICMS_Valor_no_Estado"), QStringLiteral("ICMS_Isento_no_Estado"),
                                  QStringLiteral("ICMS_Outros_no_Estado"), QStringLiteral("IPI_Base_NF_no_Estado"),
                                  QStringLiteral("IPI_Valor_no_Estado"), QStringLiteral("IPI_Isento_no_Estado"),
                                  QStringLiteral("IPI_Outros_no_Estado")});
        break;
    }
    return r.Sentenca(Modo);
}

// Distinct reduces a third party's many documents to one row for a company, as no column of the
// document itself is selected.
QString Sentenca_Emitentes_Destinatarios(const QDate &Inicial, const QDate &Final, const QString &Tipo_de_Documento)
{
    using namespace Sentencas_Resumo;
    // The state is the third party's own, so a third party without one in its register is left out.
    return QStringLiteral("Select Distinct %1, B.Inscricao_Estadual_Empresa, B.CNPJ_Empresa, C.CNPJ_CPF as CNPJ_CPF_do_Terceiro,"
                            " C.Razao_Social as Razao_Social_do_Terceiro, E.Sigla_Estado, C.Inscricao_Estadual as Inscricao_Estadual_do_Terceiro"
                            " From LF_Mercadoria A, PG_Empresa B, PG_Terceiro C, PG_Especie D, PG_Estado E"
                            " Where B.ID_Empresa = A.ID_Empresa and C.ID_Terceiro = A.ID_Terceiro and D.ID_Especie = A.ID_Especie"
                            " and E.ID_Pais = C.ID_Pais and E.Codigo_Estado = C.Codigo_Estado and %2 Order By C.Razao_Social")
        .arg(Razao_Social_da_Empresa(QStringLiteral("B.CNPJ_Empresa")), Filtro_Livro_Fiscal(Inicial, Final, Tipo_de_Documento));
}
