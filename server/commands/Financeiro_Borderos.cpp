// The remittance batches' titles: "inserir_fi_bordero_item" puts the chosen titles into a batch
// awaiting sending of the session's company, all of them or none.

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// Why a title may not enter the batch; empty when it may.
QString motivoDaRecusa(const Row &t, qint64 especie, qint64 empresa, const Value &grupo)
{
    if (t[3].toInt() != 1)
        return QStringLiteral("não está em aberto.");
    if (t[4].toInt() != especie)
        return QStringLiteral("não é da espécie do borderô.");
    if (t[2].toInt() != empresa && (grupo.isNull() || t[5].isNull() || t[5].toInt() != grupo.toInt()))
        return QStringLiteral("não é de uma empresa do grupo.");
    if (t[6].isNull() || t[6].toInt() != 1)
        return QStringLiteral("não está em uma conta de carteira.");
    if (!t[7].isNull())
        return QStringLiteral("está em uma troca.");
    if (t[8].toString().trimmed() == QLatin1String("S"))
        return QStringLiteral("não deve ser transferido para o banco.");
    if (t[9].toInt() > 0)
        return QStringLiteral("já está em um borderô aguardando remessa.");
    return {};
}

// "inserir_fi_bordero_item": the batch (status 1, the session's company) takes each title of
// "id_dos_titulos" as an item numbered after its last, with the title's company and the entry
// instruction (1). The first title refused refuses the whole list, naming it and why.
QString inserirFiBorderoItem(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg("id_empresa");
    const qint64 bordero = ctx.whole("id_bordero");
    const std::vector<qint64> titulos = ctx.wholeList("id_dos_titulos");
    if (titulos.empty())
        ctx.refuseValue(QStringLiteral("id_dos_titulos"));
    ctx.transaction([&] {
        const OpenResult b = ctx.queryLocking("SELECT ID_Status_Bordero, ID_Especie_Titulo FROM FI_Bordero WHERE ID_Bordero = ? AND ID_Empresa = ?",
                                              {Value(bordero), Value(empresa)});
        if (b.rows.empty() || b.rows[0][0].toInt() != 1)
            ctx.refuse(QStringLiteral("Borderô %1 não está aguardando remessa nesta empresa.").arg(bordero));
        const qint64 especie = b.rows[0][1].toInt();
        const Value grupo = ctx.scalar("SELECT ID_Empresa_Grupo FROM PG_Empresa WHERE ID_Empresa = ?", {Value(empresa)});
        // A batch of payables is one third party's: that of its titles, or of the first one now.
        Value terceiro = ctx.scalar("SELECT T.ID_Terceiro FROM FI_Bordero_Item I JOIN FI_Titulo T ON T.ID_Titulo = I.ID_Titulo"
                                    " WHERE I.ID_Bordero = ? ORDER BY I.ID_Bordero_Item",
                                    {Value(bordero)});
        std::vector<qint64> empresas;
        for (const qint64 titulo : titulos) {
            const OpenResult r = ctx.query(
                "SELECT T.FI_Numero_Titulo, T.FI_Parcela_Titulo, T.ID_Empresa, T.ID_Status_Titulo, T.ID_Especie_Titulo, E.ID_Empresa_Grupo,"
                " C.ID_Conta_Grupo, T.ID_Troca, T.Nao_Transferir_para_Banco,"
                " (SELECT COUNT(*) FROM FI_Bordero_Item I JOIN FI_Bordero B ON B.ID_Bordero = I.ID_Bordero"
                "   WHERE I.ID_Titulo = T.ID_Titulo AND B.ID_Status_Bordero = 1),"
                " T.ID_Terceiro"
                " FROM FI_Titulo T LEFT JOIN PG_Empresa E ON E.ID_Empresa = T.ID_Empresa"
                " LEFT JOIN FI_Conta C ON C.ID_Empresa = T.ID_Empresa_Conta AND C.ID_Conta = T.ID_Conta"
                " WHERE T.ID_Titulo = ?",
                {Value(titulo)});
            if (r.rows.empty())
                ctx.refuse(QStringLiteral("Título %1 não encontrado.").arg(titulo));
            const Row &t = r.rows[0];
            QString motivo = motivoDaRecusa(t, especie, empresa, grupo);
            if (motivo.isEmpty() && especie == 5) {
                if (terceiro.isNull())
                    terceiro = t[10];
                else if (t[10].isNull() || t[10].toInt() != terceiro.toInt())
                    motivo = QStringLiteral("é de outro terceiro que o do borderô de títulos a pagar.");
            }
            if (!motivo.isEmpty())
                ctx.refuse(QStringLiteral("Título %1/%2 %3").arg(t[0].toString().trimmed(), t[1].toString().trimmed(), motivo));
            empresas.push_back(t[2].toInt());
        }
        qint64 item = ctx.scalar("SELECT COALESCE(MAX(ID_Bordero_Item), 0) FROM FI_Bordero_Item WHERE ID_Bordero = ?", {Value(bordero)}).toInt();
        for (size_t i = 0; i < titulos.size(); ++i)
            ctx.execute("INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria) VALUES (?, ?, ?, ?, 1)",
                        {Value(bordero), Value(++item), Value(empresas[i]), Value(titulos[i])});
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Financeiro_Borderos(ServerCore &core)
{
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("inserir_fi_bordero_item"), inserirFiBorderoItem);
}

} // namespace vx::server
