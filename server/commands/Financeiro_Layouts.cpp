// The banks' file layouts: the instruction tree ("retornar_instrucao_bancaria"), the content
// codes' list ("retornar_conteudo_do_layout"), the next remittance number of a bank's layouts
// ("atualiza_numero_sequencial_da_remessa"), and what a layout's rows may change: a stored
// layout's bank, species and direction, its deletion and its items ask behaviour 103, which
// guards what the file engine picks a layout by.

#include "domain/Codes.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "retornar_instrucao_bancaria": one <tipo_instrucao> per kind holding instructions, kinds and
// their instructions by description; none: the empty reply.
QString retornarInstrucaoBancaria(CommandContext &ctx)
{
    const OpenResult r = ctx.query("SELECT T.ID_Tipo_Instrucao_Bancaria, T.Descr_Tipo_Instrucao_Bancaria, I.ID_Instrucao_Bancaria, "
                                   "I.Descr_Instrucao_Bancaria FROM FI_Instrucao_Bancaria I "
                                   "JOIN FI_Tipo_Instrucao_Bancaria T ON T.ID_Tipo_Instrucao_Bancaria = I.ID_Tipo_Instrucao_Bancaria "
                                   "ORDER BY T.Descr_Tipo_Instrucao_Bancaria, T.ID_Tipo_Instrucao_Bancaria, I.Descr_Instrucao_Bancaria, "
                                   "I.ID_Instrucao_Bancaria");
    if (r.rows.empty())
        return {};
    Reply reply = ctx.reply();
    QString tipo;
    bool aberto = false;
    for (const Row &l : r.rows) {
        if (!aberto || l[0].toString() != tipo) {
            if (aberto)
                reply.close();
            reply.open("tipo_instrucao").add("descr_tipo_instrucao", l[1], r.fields[1]);
            tipo = l[0].toString();
            aberto = true;
        }
        reply.open("instrucao").add("id_instrucao_bancaria", l[2].toString()).add("descr_instrucao_bancaria", l[3], r.fields[3]).close();
    }
    reply.close();
    return reply;
}

// "retornar_conteudo_do_layout": one <conteudo> per content code, by code.
QString retornarConteudoDoLayout(CommandContext &ctx)
{
    const OpenResult r = ctx.query("SELECT ID_Layout_Conteudo, Descr_Layout_Conteudo FROM FI_Layout_Conteudo ORDER BY ID_Layout_Conteudo");
    if (r.rows.empty())
        return {};
    Reply reply = ctx.reply();
    for (const Row &l : r.rows)
        reply.open("conteudo").add("id_layout_conteudo", l[0].toString()).add("descr_layout_conteudo", l[1], r.fields[1]).close();
    return reply;
}

// "atualiza_numero_sequencial_da_remessa": after a remittance, the remittance layouts of the
// bank and species take the next sequence number; none: refused.
QString atualizaNumeroSequencialDaRemessa(CommandContext &ctx)
{
    const qint64 especie = ctx.whole("id_especie_banco_layout");
    const qint64 banco = ctx.whole("numero_registro_banco");
    const qint64 numero = ctx.whole("novo_numero_sequencial_da_remessa");
    ctx.transaction([&] {
        if (ctx.execute("UPDATE FI_Banco_Layout SET Numero_Sequencial_da_Remessa = ? "
                        "WHERE Numero_Registro_Banco = ? AND ID_Especie_Banco_Layout = ? AND Remessa_ou_Retorno = 'REM'",
                        {Value(numero), Value(banco), Value(especie)})
            == 0)
            ctx.refuse(QStringLiteral("Não existe Layout de Remessa do Banco %1 para a Espécie %2!").arg(banco).arg(especie));
    });
    return ctx.acknowledged();
}

// A stored layout keeps its bank, species and direction, and stays, unless the user holds 103.
void verificarLayout(Database &db, const DeltaRow &d)
{
    if (!requestSession().entidade || d.action == DeltaAction::Insert || sessionHoldsBehaviour(db, domain::Comportamento::Identidade_do_Layout_Bancario))
        return;
    if (d.action == DeltaAction::Delete)
        throw DatabaseError(QStringLiteral("Usuário sem permissão para excluir Layouts de Banco."));
    const QStringList gravadas = writtenColumns(d);
    for (const char *c : {"Numero_Registro_Banco", "ID_Especie_Banco_Layout", "Remessa_ou_Retorno"})
        if (gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("Usuário sem permissão para alterar o campo %1 do Layout de Banco.").arg(QLatin1String(c)));
}

} // namespace

void registerCommands_Financeiro_Layouts(ServerCore &core)
{
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("retornar_instrucao_bancaria"), retornarInstrucaoBancaria);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("retornar_conteudo_do_layout"), retornarConteudoDoLayout);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("atualiza_numero_sequencial_da_remessa"), atualizaNumeroSequencialDaRemessa);
    core.addRowCheck(QStringLiteral("FI_Banco_Layout"), verificarLayout);
}

} // namespace vx::server
