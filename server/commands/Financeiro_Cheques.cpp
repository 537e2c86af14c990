// The cheque commands of the treasury: received cheques deposited in an account, issued cheques
// cleared on the account they are drawn on, and either returned after that. Each posts one
// finalised treasury movement through the movement engine, so the cheques and the account
// balances follow its lines. Cheques of every company of the session company's group are
// reached (the windows list them), where the user holds the command in that company too.

#include "server/commands/Commands.h"
#include "server/commands/Financeiro.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"

#include <QDomElement>

#include <set>

namespace vx::server {

namespace {
namespace cheques {

namespace StatusTit = vx::domain::Status_Titulo;
namespace Especie = vx::domain::Especie_Titulo;

constexpr qint64 Compensado = 18, Devolvido = 19, Depositado = 21; // FI_Tipo_Movimento_Item

QString filho(const QDomElement &e, const char *nome)
{
    return e.firstChildElement(QString::fromLatin1(nome)).text().trimmed();
}

// What every cheque command carries: one "titulo" per cheque, each with the movement date and
// the user; the first one's date and user are the movement's.
struct Pedido {
    std::vector<QDomElement> titulos;
    QDate dia;
    qint64 usuario = 0;
};

Pedido lerPedido(CommandContext &ctx)
{
    Pedido p;
    for (QDomElement t = ctx.root().firstChildElement(QStringLiteral("titulo")); !t.isNull(); t = t.nextSiblingElement(QStringLiteral("titulo")))
        p.titulos.push_back(t);
    if (p.titulos.empty())
        ctx.refuse(QStringLiteral("Nenhum cheque selecionado."));
    const QString data = filho(p.titulos.front(), "data_movimento");
    for (const char *formato : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "dd/MM/yyyy"})
        if (const QDateTime d = QDateTime::fromString(data, QString::fromLatin1(formato)); d.isValid()) {
            p.dia = d.date();
            break;
        }
    if (!p.dia.isValid())
        ctx.refuse(QStringLiteral("Deve ser selecionada uma Data para o Movimento!"));
    // The session's user, whatever the request names; the server's own calls name theirs.
    p.usuario = ctx.hasSession() ? ctx.user() : filho(p.titulos.front(), "id_resp_inclusao").toLongLong();
    return p;
}

struct Cheque {
    qint64 id = 0, empresa = 0, especie = 0, status = 0;
    Decimal valor, saldo;
    qint64 contaEmpresa = 0, conta = 0, movEmpresa = 0, movConta = 0;
    QString numero, observacao;
};

// A cheque of the group of `empresa`, read for the change (locked); another company's only where
// the user holds the command there too. The same cheque twice in one command is refused.
Cheque lerCheque(CommandContext &ctx, const QDomElement &t, qint64 empresa, std::set<qint64> &vistos)
{
    const qint64 id = filho(t, "id_titulo").toLongLong();
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT ID_Empresa, ID_Especie_Titulo, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, ID_Empresa_Conta, ID_Conta,"
                       " ID_Empresa_Conta_Debito_Credito, ID_Conta_Debito_Credito, FI_Numero_Titulo, FI_Parcela_Titulo, Observacao_Titulo"
                       " FROM FI_Titulo WHERE ID_Titulo = ?"),
        {Value(id)});
    const QString naoEncontrado = QStringLiteral("Título %1 não encontrado nesta empresa.").arg(id);
    if (r.rows.empty())
        ctx.refuse(naoEncontrado);
    const Row &row = r.rows[0];
    Cheque c{id,
             inteiroOuZero(row[0]),
             inteiroOuZero(row[1]),
             inteiroOuZero(row[2]),
             decimalOuZero(row[3]),
             decimalOuZero(row[4]),
             inteiroOuZero(row[5]),
             inteiroOuZero(row[6]),
             inteiroOuZero(row[7]),
             inteiroOuZero(row[8]),
             row[9].toString().trimmed() + QLatin1Char('/') + row[10].toString().trimmed(),
             row[11].toString().trimmed()};
    if (c.empresa != empresa
        && !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PG_Empresa E JOIN PG_Empresa G ON G.ID_Empresa_Grupo = E.ID_Empresa_Grupo"
                                      " WHERE E.ID_Empresa = ? AND G.ID_Empresa = ?"),
                       {Value(empresa), Value(c.empresa)}))
        ctx.refuse(naoEncontrado);
    ctx.requireActIn(c.empresa);
    if (!vistos.insert(id).second)
        ctx.refuse(QStringLiteral("O Cheque %1 foi selecionado mais de uma vez!").arg(c.numero));
    return c;
}

// The company the movement is posted in: the session's; the server's own calls name none, and
// take the first cheque's.
qint64 empresaDoMovimento(CommandContext &ctx, const Pedido &p)
{
    if (ctx.hasSession())
        return ctx.company();
    return inteiroOuZero(ctx.scalar(QStringLiteral("SELECT ID_Empresa FROM FI_Titulo WHERE ID_Titulo = ?"),
                                    {Value(filho(p.titulos.front(), "id_titulo").toLongLong())}));
}

// "deposito_de_cheques_recebidos": open received cheques (species 2, balance above 0) deposited
// in an account of groups 2, 5, 6 or 7 of the company; each cheque's balance leaves its own
// account (kind 21, linked to it) and the total enters the deposit account. The cheques are
// liquidated, keeping the account they were deposited in.
QString depositarChequesRecebidos(CommandContext &ctx)
{
    ctx.transaction([&] {
        const Pedido p = lerPedido(ctx);
        const QDomElement &primeiro = p.titulos.front();
        const qint64 contaEmpresa = filho(primeiro, "id_empresa_conta_debito_credito").toLongLong();
        const qint64 conta = filho(primeiro, "id_conta_debito_credito").toLongLong();
        // The deposit account is the session company's (the server's own calls: the one named).
        const qint64 empresa = ctx.hasSession() ? ctx.company() : contaEmpresa;
        if (conta < 1 || contaEmpresa != empresa
            || !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Conta WHERE ID_Empresa = ? AND ID_Conta = ? AND ID_Conta_Grupo IN (2, 5, 6, 7)"),
                           {Value(contaEmpresa), Value(conta)}))
            ctx.refuse(QStringLiteral("Deve ser selecionada a Conta onde será efetuado o Depósito dos Cheques!"));
        std::set<qint64> vistos;
        std::vector<Lancamento> linhas;
        Decimal total;
        for (const QDomElement &t : p.titulos) {
            const Cheque c = lerCheque(ctx, t, empresa, vistos);
            if (c.especie != Especie::Cheque_a_Receber)
                ctx.refuse(QStringLiteral("O Título %1 não é um Cheque Recebido!").arg(c.numero));
            if (c.status != StatusTit::Ativo || c.saldo.round(2).sign() <= 0)
                ctx.refuse(QStringLiteral("O Cheque %1 não está em aberto!").arg(c.numero));
            linhas.push_back({Depositado, c.contaEmpresa, c.conta, std::nullopt, c.saldo, c.id, c.saldo});
            total += c.saldo;
        }
        linhas.push_back({Depositado, contaEmpresa, conta, total, std::nullopt, 0, Decimal()});
        lancarMovimentoFinalizado(ctx, empresa, vx::domain::Tipo_Movimento::Tesouraria, p.dia, p.usuario,
                                  QStringLiteral("Depósito de Cheques Recebidos"), linhas);
        for (const QDomElement &t : p.titulos)
            ctx.execute(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = ?, ID_Empresa_Conta_Debito_Credito = ?, ID_Conta_Debito_Credito = ?"
                                       " WHERE ID_Titulo = ?"),
                        {Value(StatusTit::Liquidado), Value(contaEmpresa), Value(conta), Value(filho(t, "id_titulo").toLongLong())});
    });
    return ctx.acknowledged();
}

// "compensacao_cheques_emitidos": open issued cheques (species 6) cleared by the bank: each
// cheque's balance is credited on its own account (kind 18, linked to it) and debited on the
// account it is drawn on. The cheques are liquidated.
QString compensarChequesEmitidos(CommandContext &ctx)
{
    ctx.transaction([&] {
        const Pedido p = lerPedido(ctx);
        std::set<qint64> vistos;
        std::vector<Lancamento> linhas;
        const qint64 empresa = empresaDoMovimento(ctx, p);
        for (const QDomElement &t : p.titulos) {
            const Cheque c = lerCheque(ctx, t, empresa, vistos);
            if (c.especie != Especie::Cheque_Emitido)
                ctx.refuse(QStringLiteral("O Título %1 não é um Cheque Emitido!").arg(c.numero));
            if (c.status != StatusTit::Ativo || c.saldo.round(2).sign() <= 0)
                ctx.refuse(QStringLiteral("O Cheque %1 não está em aberto!").arg(c.numero));
            if (c.movConta < 1)
                ctx.refuse(QStringLiteral("O Cheque %1 não tem a Conta em que foi emitido!").arg(c.numero));
            linhas.push_back({Compensado, c.contaEmpresa, c.conta, c.saldo, std::nullopt, c.id, c.saldo});
            linhas.push_back({Compensado, c.movEmpresa, c.movConta, std::nullopt, c.saldo, 0, Decimal()});
        }
        lancarMovimentoFinalizado(ctx, empresa, vx::domain::Tipo_Movimento::Tesouraria, p.dia, p.usuario,
                                  QStringLiteral("Compensação de Cheques Emitidos"), linhas);
        for (const qint64 id : vistos)
            ctx.execute(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = ? WHERE ID_Titulo = ?"), {Value(StatusTit::Liquidado), Value(id)});
    });
    return ctx.acknowledged();
}

// "devolucao_de_cheques_recebidos_ou_emitidos": liquidated cheques (species 2 or 6) that went
// through an account come back: kind 19 lines undo that account's entry (a deposit debited back,
// a clearing credited back) against the cheque's own account, linked to it with the settled
// value given back. The cheque is open again for its whole value, the observation added to its own.
QString devolverCheques(CommandContext &ctx)
{
    ctx.transaction([&] {
        const Pedido p = lerPedido(ctx);
        const QString observacao = filho(p.titulos.front(), "observacao_da_devolucao");
        if (observacao.isEmpty())
            ctx.refuse(QStringLiteral("É obrigatória a existência de uma observação para que seja efetuada a devolução do cheque selecionado!"));
        std::set<qint64> vistos;
        std::vector<Lancamento> linhas;
        std::vector<Cheque> devolvidos;
        const qint64 empresa = empresaDoMovimento(ctx, p);
        for (const QDomElement &t : p.titulos) {
            const Cheque c = lerCheque(ctx, t, empresa, vistos);
            if (c.especie != Especie::Cheque_a_Receber && c.especie != Especie::Cheque_Emitido)
                ctx.refuse(QStringLiteral("O Título %1 não é um Cheque!").arg(c.numero));
            if (c.status != StatusTit::Liquidado || c.movConta < 1)
                ctx.refuse(QStringLiteral("O Cheque %1 não foi depositado nem compensado!").arg(c.numero));
            const Decimal liquidado = c.valor - c.saldo;
            const bool recebido = c.especie == Especie::Cheque_a_Receber;
            linhas.push_back({Devolvido, c.movEmpresa, c.movConta, recebido ? std::nullopt : std::optional<Decimal>(liquidado),
                              recebido ? std::optional<Decimal>(liquidado) : std::nullopt, 0, Decimal()});
            linhas.push_back({Devolvido, c.contaEmpresa, c.conta, recebido ? std::optional<Decimal>(liquidado) : std::nullopt,
                              recebido ? std::nullopt : std::optional<Decimal>(liquidado), c.id, -liquidado});
            devolvidos.push_back(c);
        }
        lancarMovimentoFinalizado(ctx, empresa, vx::domain::Tipo_Movimento::Tesouraria, p.dia, p.usuario,
                                  QStringLiteral("Devolução de Cheques: ") + observacao, linhas);
        for (const Cheque &c : devolvidos) {
            const QString texto = c.observacao.isEmpty() ? observacao : c.observacao + QLatin1Char(' ') + observacao;
            ctx.execute(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = ?, Titulo_Saldo = Titulo_Valor, Observacao_Titulo = ?"
                                       " WHERE ID_Titulo = ?"),
                        {Value(StatusTit::Ativo), Value(texto.left(400)), Value(c.id)});
        }
    });
    return ctx.acknowledged();
}

} // namespace cheques
} // namespace

void registerCommands_Financeiro_Cheques(ServerCore &core)
{
    using namespace cheques;
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("deposito_de_cheques_recebidos"), depositarChequesRecebidos);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("compensacao_cheques_emitidos"), compensarChequesEmitidos);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("devolucao_de_cheques_recebidos_ou_emitidos"), devolverCheques);
}

} // namespace vx::server
