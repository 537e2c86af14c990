// "criar_ativo_fixo_a_partir_do_recebimento": a finalised receipt whose lines are all of the
// asset entry types (CFOP 551, 406, 552, 553, 554) becomes one fixed asset per line, identified
// by the receipt and the line ("12-1"), of the line's product (its description), acquired on the
// entry date for the line's total, with its inclusion movement carrying the receipt and line.
// A receipt integrated once is refused (docs/purchasing.md).

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"

namespace vx::server {

namespace {

// The one status that lets the handler go on; a receipt in any other status is refused before its
// lines are read.
constexpr qint64 kAF_Recebimento_Ativo = 2;

// Every check and insert runs in one transaction, because the identifier check inside the loop can
// refuse after earlier lines already have their assets; a receipt is integrated whole or not at
// all.
QString criarAtivoFixoAPartirDoRecebimento(CommandContext &ctx)
{
    const qint64 recebimento = ctx.whole(QStringLiteral("id_recebimento"));
    ctx.transaction([&] {
        // The row is read by position below: 0 is the status, 1 the entry date, 2 the company. A
        // column added here belongs at the end.
        const Row receb = ctx.companyRow(QStringLiteral("CO_Recebimento"), {QStringLiteral("ID_Recebimento")}, {Value(recebimento)},
                                         {QStringLiteral("ID_Status_Recebimento"), QStringLiteral("Data_Entrada_NF_Receb"),
                                          QStringLiteral("ID_Empresa")},
                                         QStringLiteral("Recebimento %1 não encontrado nesta empresa.").arg(recebimento));
        if (inteiroOuZero(receb[0]) != kAF_Recebimento_Ativo)
            ctx.refuse(QStringLiteral("Status do Recebimento não permite criar Ativo Fixo"));
        // Finds the movements this same handler writes at the end of its loop. It must stay after
        // the locking read of the receipt, or two simultaneous calls could both find none.
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo_Movimento WHERE ID_Recebimento = ?"), {Value(recebimento)}))
            ctx.refuse(QStringLiteral("Ativo Fixo já integrado para este Recebimento"));
        // The receipt's row is locked already: its lines change only with it.
        const OpenResult itens = ctx.db().query(
            QStringLiteral("SELECT I.ID_Recebimento_Item, I.ID_Produto, COALESCE(I.Valor_Total_Recebido, I.Valor_Mercadoria_Receb_Item, 0),"
                           " CASE WHEN E.Tipo_Entrada_Saida = 'E' AND E.Identificador_CFOP IN ('551', '406', '552', '553', '554')"
                           " THEN 1 ELSE 0 END FROM CO_Recebimento_Item I LEFT JOIN PG_Entrada_Saida E ON E.ID_Empresa = I.ID_Empresa"
                           " AND E.ID_Entrada_Saida = I.ID_Entrada_Saida WHERE I.ID_Recebimento = ? ORDER BY I.ID_Recebimento_Item"),
            {}, {Value(recebimento)});
        // Starts true for a receipt without lines, which would otherwise be acknowledged with
        // nothing created.
        bool fora = itens.rows.empty();
        // One unfit line refuses the whole receipt. A line without a matching entry type also
        // counts as unfit: the LEFT JOIN leaves E null and the CASE yields 0.
        for (const Row &item : itens.rows)
            fora = fora || inteiroOuZero(item[3]) == 0;
        if (fora)
            ctx.refuse(QStringLiteral("Impossível a criação de Ativo Fixo para este Recebimento, verifique os Tipos de Entradas dos Itens"));
        const Value empresa = receb[2];
        const Value entrada = receb[1];
        for (const Row &item : itens.rows) {
            const QString placa = QStringLiteral("%1-%2").arg(recebimento).arg(inteiroOuZero(item[0]));
            // Only assets of this company not yet written off block the identifier, so a
            // written-off one frees it.
            if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo WHERE ID_Empresa = ? AND Identificador = ?"
                                          " AND Data_da_Baixa IS NULL"),
                           {empresa, Value(placa)}))
                ctx.refuse(QStringLiteral("Identificador do Ativo Fixo (Placa) já cadastrado. Verifique!!!"));
            // Rounded once and shared by asset and movement, so both hold the same amount.
            // COALESCE skips only null, so a received total of 0 stays 0.
            const Value valor(decimalOuZero(item[2]).round(2).toString(2));
            // The returned values supply the new asset's ID_Ativo_Fixo, which the movement below
            // needs.
            const NamedValues ativo = ctx.insert(
                QStringLiteral("AF_Ativo_Fixo"),
                {QStringLiteral("Identificador"), QStringLiteral("ID_Empresa"), QStringLiteral("ID_Produto"), QStringLiteral("Data_Aquisicao"),
                 QStringLiteral("Valor_Aquisicao")},
                {Value(placa), empresa, item[1], entrada, valor});
            ctx.insert(QStringLiteral("AF_Ativo_Fixo_Movimento"),
                       {QStringLiteral("ID_Ativo_Fixo"), QStringLiteral("Data_do_Movimento"), QStringLiteral("ID_AF_Tipo_Movimento"),
                        QStringLiteral("Valor_do_Movimento"), QStringLiteral("ID_Recebimento"), QStringLiteral("ID_Recebimento_Item")},
                       {Value(inteiroOuZero(columnValue(ativo, "ID_Ativo_Fixo"))), entrada,
                        Value(qint64(vx::domain::Tipo_Movimento_Ativo::Inclusao)), valor, Value(recebimento), item[0]});
        }
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Ativo_Fixo_Recebimento(ServerCore &core)
{
    core.commands().add(QStringLiteral("SCT"), QStringLiteral("criar_ativo_fixo_a_partir_do_recebimento"), criarAtivoFixoAPartirDoRecebimento);
}

} // namespace vx::server
