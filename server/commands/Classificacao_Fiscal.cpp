// Commands of the general module on fiscal classifications: the product groups assigned to a
// classification, which the product register uses to offer a product its classifications.

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "update_pg_classificacao_fiscal_grupo_produto": "inserir" -1 assigns the group to the
// classification (nothing when it is already assigned), 0 takes it away (nothing when it was
// not). An unknown classification or group is refused.
QString updatePgClassificacaoFiscalGrupoProduto(CommandContext &ctx)
{
    const qint64 classificacao = ctx.whole("codigo_classificacao_fiscal");
    const qint64 grupo = ctx.whole("id_grupo_produto");
    const bool inserir = ctx.flag("inserir");
    ctx.transaction([&] {
        ctx.requireCompanyRow(QStringLiteral("PG_Classificacao_Fiscal"), {QStringLiteral("Codigo_Classificacao_Fiscal")}, {Value(classificacao)},
                              QStringLiteral("Classificação Fiscal %1 não cadastrada nesta empresa.").arg(classificacao));
        if (inserir) {
            if (!ctx.exists("SELECT COUNT(*) FROM PG_Classificacao_Fiscal WHERE Codigo_Classificacao_Fiscal = ?", {Value(classificacao)}))
                ctx.refuse(QStringLiteral("Classificação Fiscal %1 não cadastrada.").arg(classificacao));
            if (!ctx.exists("SELECT COUNT(*) FROM CE_Grupo_Produto WHERE ID_Grupo_Produto = ?", {Value(grupo)}))
                ctx.refuse(QStringLiteral("Grupo de Produto %1 não cadastrado.").arg(grupo));
            ctx.execute("INSERT INTO PG_Classificacao_Fiscal_Grupo_Produto (Codigo_Classificacao_Fiscal, ID_Grupo_Produto) "
                        "SELECT ?, ? FROM PG_Classificacao_Fiscal WHERE Codigo_Classificacao_Fiscal = ? "
                        "AND NOT EXISTS (SELECT 1 FROM PG_Classificacao_Fiscal_Grupo_Produto "
                        "WHERE Codigo_Classificacao_Fiscal = ? AND ID_Grupo_Produto = ?)",
                        {Value(classificacao), Value(grupo), Value(classificacao), Value(classificacao), Value(grupo)});
        } else {
            ctx.execute("DELETE FROM PG_Classificacao_Fiscal_Grupo_Produto WHERE Codigo_Classificacao_Fiscal = ? AND ID_Grupo_Produto = ?",
                        {Value(classificacao), Value(grupo)});
        }
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Classificacao_Fiscal(ServerCore &core)
{
    core.commands().add("Geral", "update_pg_classificacao_fiscal_grupo_produto", updatePgClassificacaoFiscalGrupoProduto);
}

} // namespace vx::server
