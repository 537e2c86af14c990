/*
 * Builds the select that restores title balances to the end of a base date, and adds up those
 * balances. FI_Titulo holds present values, so Depois_do_Corte sums what later movements changed
 * and Sentenca_Financeiro_Contabil adds or subtracts that from the columns. Its text can be passed
 * to Sentenca_Financeiro_Contabil_Sintetico, which groups it by third party.
 * Totalizar_por_Empresa_e_Terceiro works in memory instead, on rows already loaded.
 */
#include "client/finance/Relatorio_Financeiro_Contabil.h"

#include "platform/format/SqlValue.h"

#include <QHash>
#include <QStringList>

namespace {

// The links of a title to movements of those types, not open, dated after the cut.
QString Depois_do_Corte(const QString &corte, const QString &tipos, const QString &soma, bool item)
{
    return QStringLiteral("IsNull((Select Sum(%1) From FI_Movimento_Item_Titulo X"
                          " Inner Join FI_Movimento M On M.ID_Movimento = X.ID_Movimento%2"
                          " Where X.ID_Titulo = A.ID_Titulo and M.ID_Tipo_Movimento In (%3) and M.ID_Status_Movimento <> 1"
                          " and M.Data_do_Movimento > %4%5), 0)")
        .arg(soma,
             item ? QStringLiteral(" Inner Join FI_Movimento_Item I On I.ID_Movimento = X.ID_Movimento and I.ID_Movimento_Item = X.ID_Movimento_Item")
                  : QString(),
             tipos, corte, item ? QStringLiteral(" and I.ID_Tipo_Movimento_Item = 3") : QString());
}

QString Decimal_18_2(const QString &expressao, const char *nome)
{
    // The alias matters as well as the rounding: kSomas_por_Terceiro reads several of these
    // columns by name.
    return QStringLiteral("Cast(%1 as decimal(18,2)) as %2").arg(expressao, QLatin1String(nome));
}

} // namespace

QList<int> Especies_Financeiro_Contabil(bool Receber, const QList<bool> &Marcadas)
{
    // Marcadas is matched by position, not by species number, and 4 and 8 stand in a different
    // order in the two lists. With Receber false, the ticks {true, false, true, false} give {5,
    // 4}.
    const QList<int> ordem = Receber ? QList<int>{1, 2, 3, 8, 4} : QList<int>{5, 6, 4, 8};
    QList<int> especies;
    // Both sizes limit the loop: missing ticks count as unticked and surplus ones are ignored.
    for (int i = 0; i < ordem.size() && i < Marcadas.size(); ++i)
        if (Marcadas[i])
            especies << ordem[i];
    return especies;
}

QString Sentenca_Financeiro_Contabil(const Escolhas_Financeiro_Contabil &e)
{
    // The cut is the last second of the base day. A movement at 18:00 that day is not after it and
    // so is not undone.
    const QString corte = vx::sqlText(e.Data_Base.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" 23:59:59"));
    const QString liquidacoes = QStringLiteral("4, 6, 7, 5");
    // Undoes type 2 movements made after the cut, as debit minus credit. A title worth 130 now
    // with a later credit of 30 gives 130 + (0 - 30) = 100 at the cut.
    const QString ajustes = Depois_do_Corte(corte, QStringLiteral("2"), QStringLiteral("IsNull(I.Valor_Debito, 0) - IsNull(I.Valor_Credito, 0)"), true);
    // Puts back what later settlements took off the balance, allowance included: 40 now, with 50
    // paid and 10 allowed after the cut, was 100.
    const QString principal =
        Depois_do_Corte(corte, liquidacoes, QStringLiteral("IsNull(X.Titulo_Valor_Pago, 0) + IsNull(X.Abatimento_Valor, 0)"), false);
    const QString juros = Depois_do_Corte(corte, liquidacoes, QStringLiteral("IsNull(X.Juros_Valor_Pago, 0)"), false);
    const QString multa = Depois_do_Corte(corte, liquidacoes, QStringLiteral("IsNull(X.Multa_Valor_Pago, 0)"), false);
    // Subtracted from the title's allowance, unlike the other sums, because an allowance granted
    // after the cut did not exist yet: 10 now less 10 granted later gives 0.
    const QString abatimento = Depois_do_Corte(corte, liquidacoes, QStringLiteral("IsNull(X.Abatimento_Valor, 0)"), false);
    // The final arg belongs to the last literal alone, and fills both of its %1 with the cut.
    // Titles with status 1 qualify by inclusion date; those with status 3 also need their latest
    // movement to fall after the cut. With no movement Max is null, the comparison is not true,
    // and such a title is left out.
    QString sql =
        QStringLiteral("Select A.ID_Empresa, E.Nome_Fantasia_Empresa, A.ID_Terceiro, B.Nome_Fantasia as Nome_Fantasia_Terceiro,"
                       " A.ID_Terceiro_Cobranca, TC.Nome_Fantasia as Nome_Fantasia_Terceiro_Cobranca, S.Descr_Especie_Titulo, C.Descr_Conta,"
                       " G.Descr_Conta_Grupo, A.FI_Numero_Titulo + '/' + A.FI_Parcela_Titulo as Numero_Titulo, A.ID_Titulo, A.Serie_Documento,"
                       " A.Numero_Documento, A.Data_Emissao, A.Data_Vencimento, ")
        + QStringList{Decimal_18_2(QStringLiteral("IsNull(A.Titulo_Valor, 0) + ") + ajustes, "Titulo_Valor"),
                      Decimal_18_2(QStringLiteral("IsNull(A.Juros_Valor, 0)"), "Juros_Valor"),
                      Decimal_18_2(QStringLiteral("IsNull(A.Multa_Valor, 0)"), "Multa_Valor"),
                      Decimal_18_2(QStringLiteral("IsNull(A.Titulo_Saldo, 0) + ") + principal + QStringLiteral(" + ") + ajustes, "Titulo_Saldo"),
                      Decimal_18_2(QStringLiteral("IsNull(A.Juros_Saldo, 0) + ") + juros, "Juros_Saldo"),
                      Decimal_18_2(QStringLiteral("IsNull(A.Multa_Saldo, 0) + ") + multa, "Multa_Saldo"),
                      Decimal_18_2(QStringLiteral("IsNull(A.Abatimento_Valor, 0) - ") + abatimento, "Abatimento_Valor")}
              .join(QStringLiteral(", "))
        + QStringLiteral("  From FI_Titulo A"
                         "  Inner Join PG_Empresa E On E.ID_Empresa = A.ID_Empresa"
                         "  Inner Join PG_Terceiro B On B.ID_Terceiro = A.ID_Terceiro"
                         "  Left Outer Join PG_Terceiro TC On TC.ID_Terceiro = A.ID_Terceiro_Cobranca"
                         "  Left Outer Join FI_Especie_Titulo S On S.ID_Especie_Titulo = A.ID_Especie_Titulo"
                         "  Left Outer Join FI_Conta C On C.ID_Empresa = A.ID_Empresa_Conta and C.ID_Conta = A.ID_Conta"
                         "  Left Outer Join FI_Conta_Grupo G On G.ID_Conta_Grupo = C.ID_Conta_Grupo"
                         "  Where A.Data_Inclusao <= %1"
                         "    and (A.ID_Status_Titulo = 1 or (A.ID_Status_Titulo = 3 and (Select Max(M.Data_do_Movimento)"
                         " From FI_Movimento_Item_Titulo X Inner Join FI_Movimento M On M.ID_Movimento = X.ID_Movimento"
                         " Where X.ID_Titulo = A.ID_Titulo) > %1))")
              .arg(corte);
    // The test uses the restored principal: a title at 0 now with 80 paid after the cut stays,
    // since 0 + 80 > 0.
    if (e.Nao_Listar_Somente_Juros_Multas)
        sql += QStringLiteral("    and IsNull(A.Titulo_Saldo, 0) + ") + principal + QStringLiteral(" > 0");
    QStringList especies;
    for (int especie : e.Especies)
        especies << vx::sqlNumber(especie);
    // No species ticked matches nothing (the window refuses it before).
    sql += QStringLiteral("    and A.ID_Especie_Titulo In (%1)").arg(especies.isEmpty() ? QStringLiteral("0") : especies.join(QStringLiteral(", ")));
    if (!e.Contas.isEmpty()) {
        QStringList contas;
        // An account is identified by company and number together. Wanted accounts are joined with
        // "or", unwanted ones with "and": two "Not" conditions joined with "or" would exclude
        // nothing, since no title matches both accounts.
        for (const auto &[empresa, conta] : e.Contas)
            contas << (e.Contas_Nao_Impressas ? QStringLiteral("Not (A.ID_Empresa_Conta = %1 and A.ID_Conta = %2)")
                                              : QStringLiteral("(A.ID_Empresa_Conta = %1 and A.ID_Conta = %2)"))
                          .arg(vx::sqlNumber(empresa), vx::sqlNumber(conta));
        sql += QStringLiteral("    and (") + contas.join(e.Contas_Nao_Impressas ? QStringLiteral(" and ") : QStringLiteral(" or ")) + QLatin1Char(')');
    }
    // "B" is the alias of PG_Terceiro in the From above; the two must change together.
    sql += Filtro_Terceiros_dos_Titulos(QStringLiteral("B"), e.Terceiros, e.Filiais_dos_Terceiros);
    sql += Filtro_Empresas_dos_Titulos(e.Todas_as_Filiais, e.Empresa_Atual);
    return sql;
}

// The sums per third party over the titles select (%1), after its "Select" (the select read
// from the sources cannot stand for the caller's).
const char *const kSomas_por_Terceiro = (
    "Z.ID_Terceiro, Cast(Sum(Z.Titulo_Valor) as decimal(18,2)) as Titulo_Valor, Cast(Sum(Z.Titulo_Saldo) as decimal(18,2)) as Titulo_Saldo,"
    " Cast(Sum(Z.Juros_Saldo) as decimal(18,2)) as Juros_Saldo, Cast(Sum(Z.Multa_Saldo) as decimal(18,2)) as Multa_Saldo,"
    " Cast(Sum(Z.Abatimento_Valor) as decimal(18,2)) as Abatimento_Valor"
    "  From (%1) Z  Group By Z.ID_Terceiro  Order By Sum(Z.Titulo_Saldo) Desc, Z.ID_Terceiro");

// Sentenca becomes the derived table Z, so it must supply the summed columns under their names and
// carry no Order By of its own. The largest balances come first, with the third party's number
// settling ties.
QString Sentenca_Financeiro_Contabil_Sintetico(const QString &Sentenca)
{
    return QStringLiteral("Select ") + QString::fromLatin1(kSomas_por_Terceiro).arg(Sentenca);
}

// Two passes are needed because a total is complete only after the last row. Two titles of 100 and
// 50 for the same company and third party both receive 150, while the same third party under
// another company has a separate total.
void Totalizar_por_Empresa_e_Terceiro(QList<Titulo_Financeiro_Contabil> &Titulos)
{
    QHash<QPair<int, int>, vx::Decimal> somas;
    for (const Titulo_Financeiro_Contabil &t : Titulos)
        somas[{t.ID_Empresa, t.ID_Terceiro}] += t.Titulo_Saldo;
    for (Titulo_Financeiro_Contabil &t : Titulos)
        t.Saldo_Total = somas.value({t.ID_Empresa, t.ID_Terceiro});
}
