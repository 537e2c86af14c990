// The chart of accounts (CT_Plano_Conta): the two commands that spread an account saved in
// one company's chart to the other companies, and the rule every apply of the chart obeys —
// an account code is a whole number written in digits, because the windows pass it on as
// its integer value and "0110" or "1.1" would then name another account, or none.

#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

const QString kCodigoContaInvalido = QStringLiteral(
    "A Conta Contábil deve ser um número inteiro: somente dígitos, sem zeros à esquerda, até 20 dígitos.");

// A code the chart may hold: 1 to 20 digits, not starting with 0.
bool codigoContaValido(const QString &codigo)
{
    if (codigo.isEmpty() || codigo.size() > 20 || codigo.front() == QLatin1Char('0'))
        return false;
    for (const QChar c : codigo)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The columns an account carries to the other charts, besides its company and code.
const char *const kColunasConta =
    "Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, "
    "ID_Conta_Totalizadora, ECD_COD_CTA_REF";

struct ContaDoComando {
    qint64 empresa = 0;
    QString codigo;
};

// The company and the account a command names; a malformed code, or an account the company
// does not hold, refuses the command.
ContaDoComando contaDoComando(CommandContext &ctx)
{
    ContaDoComando conta;
    conta.empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    conta.codigo = ctx.text(QStringLiteral("id_conta_contabil")).trimmed();
    if (!codigoContaValido(conta.codigo))
        ctx.refuseValue(QStringLiteral("id_conta_contabil"));
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CT_Plano_Conta WHERE ID_Empresa = ? AND ID_Conta_Contabil = ?"),
                    {Value(conta.empresa), Value(conta.codigo)}))
        ctx.refuse(QStringLiteral("Conta Contábil %1 não cadastrada na empresa %2.").arg(conta.codigo).arg(conta.empresa));
    return conta;
}

// The other companies a spread of the account reaches (the first column of the rows): those in
// which the session's user holds the chart's rights too.
std::vector<Value> empresasAlcancadas(CommandContext &ctx, const OpenResult &empresas)
{
    std::vector<Value> out;
    for (const Row &r : empresas.rows)
        if (ctx.mayActIn(r[0].toInt()))
            out.push_back(r[0]);
    return out;
}

// "incluir_conta_contabil_em_todas_empresas": the account, with its columns, goes into the
// chart of every other company that does not hold its code; a company that holds it keeps
// its own.
QString incluirContaContabilEmTodasEmpresas(CommandContext &ctx)
{
    ctx.transaction([&] {
        const ContaDoComando conta = contaDoComando(ctx);
        const QString colunas = QString::fromLatin1(kColunasConta);
        QString origem = colunas;
        origem.replace(QStringLiteral(", "), QStringLiteral(", P.")).prepend(QStringLiteral("P."));
        const OpenResult sem = ctx.query(QStringLiteral("SELECT E.ID_Empresa FROM PG_Empresa E WHERE E.ID_Empresa <> ? AND NOT EXISTS ("
                                                        "SELECT 1 FROM CT_Plano_Conta C WHERE C.ID_Empresa = E.ID_Empresa "
                                                        "AND C.ID_Conta_Contabil = ?) ORDER BY E.ID_Empresa"),
                                         {Value(conta.empresa), Value(conta.codigo)});
        for (const Value &empresa : empresasAlcancadas(ctx, sem))
            ctx.execute(QStringLiteral("INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, %1) "
                                       "SELECT ?, P.ID_Conta_Contabil, %2 FROM CT_Plano_Conta P WHERE P.ID_Empresa = ? AND P.ID_Conta_Contabil = ?")
                            .arg(colunas, origem),
                        {empresa, Value(conta.empresa), Value(conta.codigo)});
    });
    return ctx.acknowledged();
}

// "atualizar_plano_de_contas_nas_empresas_do_grupo": the account's columns are written onto
// the same code in the other companies of the company's group (PG_Empresa.ID_Empresa_Grupo);
// a company outside the group, or without the code, is left alone.
QString atualizarPlanoDeContasNasEmpresasDoGrupo(CommandContext &ctx)
{
    ctx.transaction([&] {
        const ContaDoComando conta = contaDoComando(ctx);
        const OpenResult origem =
            ctx.query(QStringLiteral("SELECT %1 FROM CT_Plano_Conta WHERE ID_Empresa = ? AND ID_Conta_Contabil = ?")
                          .arg(QString::fromLatin1(kColunasConta)),
                      {Value(conta.empresa), Value(conta.codigo)});
        QStringList atribuicoes = QString::fromLatin1(kColunasConta).split(QStringLiteral(", "));
        for (QString &coluna : atribuicoes)
            coluna += QStringLiteral(" = ?");
        const OpenResult grupo = ctx.query(QStringLiteral("SELECT E.ID_Empresa FROM PG_Empresa E, PG_Empresa G WHERE G.ID_Empresa = ? "
                                                          "AND E.ID_Empresa_Grupo = G.ID_Empresa_Grupo AND E.ID_Empresa <> ? ORDER BY E.ID_Empresa"),
                                           {Value(conta.empresa), Value(conta.empresa)});
        for (const Value &empresa : empresasAlcancadas(ctx, grupo)) {
            std::vector<Value> valores(origem.rows[0].begin(), origem.rows[0].end());
            valores.insert(valores.end(), {Value(conta.codigo), empresa});
            ctx.execute(QStringLiteral("UPDATE CT_Plano_Conta SET %1 WHERE ID_Conta_Contabil = ? AND ID_Empresa = ?")
                            .arg(atribuicoes.join(QStringLiteral(", "))),
                        valores);
        }
    });
    return ctx.acknowledged();
}

// Every apply of the chart: a new code, or a code changed, must be a whole number in digits;
// a new account says whether it posts or totals. Rows kept from before with other codes can
// still be read, changed in their other columns and deleted.
void verificarContaContabil(Database &, const DeltaRow &d)
{
    if (d.action == DeltaAction::Delete)
        return;
    if (const Value *codigo = columnValue(d.values, "ID_Conta_Contabil"))
        if (!codigoContaValido(codigo->toString().trimmed()))
            throw DatabaseError(kCodigoContaInvalido);
    const Value *tipo = columnValue(d.values, "Lancamento_ou_Totalizadora");
    if ((d.action == DeltaAction::Insert && !tipo) || (tipo && tipo->toString().trimmed().isEmpty()))
        throw DatabaseError(QStringLiteral("Informe se a Conta Contábil é de Lançamento ou Totalizadora."));
}

} // namespace

void registerCommands_Contabilidade(ServerCore &core)
{
    core.commands().add("SCT", "incluir_conta_contabil_em_todas_empresas", incluirContaContabilEmTodasEmpresas);
    core.commands().add("SCT", "atualizar_plano_de_contas_nas_empresas_do_grupo", atualizarPlanoDeContasNasEmpresasDoGrupo);
    core.addRowCheck(QStringLiteral("CT_Plano_Conta"), verificarContaContabil);
}

} // namespace vx::server
