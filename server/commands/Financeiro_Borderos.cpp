// The remittance batches' titles: "inserir_fi_bordero_item" puts the chosen titles into a batch
// awaiting sending of the session's company, all of them or none. The batch's life after that:
// "remeter_fi_bordero" hands its titles to the batch's account by a transfer movement,
// "cancelar_fi_bordero" brings them back by the reverse one (as does the bank's write-off of one
// title, from the return processing), "excluir_fi_bordero" deletes a batch not sent or one of its
// titles. The header as the batch window writes it: the row check below.

#include "server/commands/Financeiro.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"

#include <map>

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
                ctx.refuse(QStringLiteral("Título %1 %2").arg(numeroDoTitulo(t[0], t[1]), motivo));
            empresas.push_back(t[2].toInt());
        }
        qint64 item = ctx.scalar("SELECT COALESCE(MAX(ID_Bordero_Item), 0) FROM FI_Bordero_Item WHERE ID_Bordero = ?", {Value(bordero)}).toInt();
        for (size_t i = 0; i < titulos.size(); ++i)
            ctx.execute("INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo, ID_Instrucao_Bancaria) VALUES (?, ?, ?, ?, 1)",
                        {Value(bordero), Value(++item), Value(empresas[i]), Value(titulos[i])});
    });
    return ctx.acknowledged();
}

namespace StatusBordero = vx::domain::Status_Bordero;

struct Bordero {
    qint64 empresa = 0, conta = 0, status = 0, gerado = 0;
};

// The batch, locked, of the session's company.
Bordero lerBordero(CommandContext &ctx, qint64 bordero)
{
    const Row r = ctx.companyRow(QStringLiteral("FI_Bordero"), {QStringLiteral("ID_Bordero")}, {Value(bordero)},
                                 {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Conta"), QStringLiteral("ID_Status_Bordero"),
                                  QStringLiteral("ID_Movimento_Gerado")},
                                 QStringLiteral("Borderô %1 não encontrado nesta empresa.").arg(bordero));
    return {inteiroOuZero(r[0]), inteiroOuZero(r[1]), inteiroOuZero(r[2]), inteiroOuZero(r[3])};
}

// One title of a batch as the transfer movements move it: the account it goes to (on remittance
// the batch's, on cancellation the one it came from) and the value the movement carries.
struct TituloMovido {
    qint64 item = 0, titulo = 0, empresaConta = 0, conta = 0;
    Decimal valor;
};

// A finalised transfer movement of the batch's company, today: the batch's account on one side
// by the whole value, each account the titles leave or reach on the other by its part; each
// title linked to the line of its other account. `entrada`: the titles go to the batch's account
// (credited); otherwise they leave it (debited). Answers the movement's number.
qint64 movimentoDeTransferencia(CommandContext &ctx, const Bordero &b, qint64 usuario, const QString &observacao,
                                const std::vector<TituloMovido> &titulos, bool entrada)
{
    namespace Kind = vx::domain::Tipo_Movimento_Item;
    const QDateTime agora = ctx.serverNow();
    const qint64 movimento = inserirCabecalhoDoMovimento(ctx, b.empresa, vx::domain::Tipo_Movimento::Transferencia, agora, usuario, observacao,
                                                         vx::domain::Status_Movimento::Finalizado, agora.date());
    auto linha = [&](qint64 numero, qint64 empresa, qint64 conta, const Decimal &valor, bool credito) {
        ctx.execute(QStringLiteral("INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta,"
                                   " Valor_Credito, Valor_Debito) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {Value(movimento), Value(numero), Value(qint64(Kind::Remessa_de_Titulos)), Value(empresa), Value(conta),
                     valorFinanceiro(credito ? valor : Decimal()), valorFinanceiro(credito ? Decimal() : valor)});
    };
    Decimal total;
    std::map<std::pair<qint64, qint64>, std::pair<qint64, Decimal>> outras; // account -> its line, its part
    for (const TituloMovido &t : titulos) {
        total = total + t.valor;
        auto &[numero, parte] = outras[{t.empresaConta, t.conta}];
        parte = parte + t.valor;
        numero = 0;
    }
    linha(1, b.empresa, b.conta, total, entrada);
    qint64 numero = 1;
    for (auto &[conta, outra] : outras) {
        outra.first = ++numero;
        linha(outra.first, conta.first, conta.second, outra.second, !entrada);
    }
    for (const TituloMovido &t : titulos)
        ctx.execute(QStringLiteral("INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago) VALUES (?, ?, ?, ?)"),
                    {Value(movimento), Value(outras[{t.empresaConta, t.conta}].first), Value(t.titulo), valorFinanceiro(t.valor)});
    recalcularSaldosDoMovimento(ctx.db(), movimento);
    return movimento;
}

// The reverse transfer: the titles leave the batch's account for the ones they came from.
qint64 devolverTitulos(CommandContext &ctx, const Bordero &b, qint64 usuario, const QString &observacao, const std::vector<TituloMovido> &titulos)
{
    const qint64 movimento = movimentoDeTransferencia(ctx, b, usuario, observacao, titulos, false);
    for (const TituloMovido &t : titulos)
        ctx.execute(QStringLiteral("UPDATE FI_Titulo SET ID_Empresa_Conta = ?, ID_Conta = ? WHERE ID_Titulo = ?"),
                    {Value(t.empresaConta), Value(t.conta), Value(t.titulo)});
    return movimento;
}

// "remeter_fi_bordero": a batch awaiting sending, with titles each open and still on a wallet
// account (group 1), is remitted: its titles go to the batch's account by a transfer movement
// carrying their balances (which stay as they are), each item keeping the account it left.
QString remeterFiBordero(CommandContext &ctx)
{
    const qint64 bordero = ctx.whole(QStringLiteral("id_bordero"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_envio"));
    qint64 movimento = 0;
    ctx.transaction([&] {
        const Bordero b = lerBordero(ctx, bordero);
        if (b.status != StatusBordero::Aguardando_Envio)
            ctx.refuse(QStringLiteral("Não é permitida a emissão de Borderôs que não estejam aguardando envio!"));
        const OpenResult itens = ctx.query(QStringLiteral("SELECT ID_Bordero_Item, ID_Titulo FROM FI_Bordero_Item WHERE ID_Bordero = ? ORDER BY ID_Bordero_Item"),
                                           {Value(bordero)});
        if (itens.rows.empty())
            ctx.refuse(QStringLiteral("O Borderô %1 não possui títulos para remeter!").arg(bordero));
        std::vector<TituloMovido> titulos;
        for (const Row &i : itens.rows) {
            const OpenResult t = ctx.queryLocking(QStringLiteral("SELECT FI_Numero_Titulo, FI_Parcela_Titulo, ID_Status_Titulo, ID_Empresa_Conta, ID_Conta,"
                                                                 " Titulo_Saldo FROM FI_Titulo WHERE ID_Titulo = ?"),
                                                  {i[1]});
            if (t.rows.empty())
                ctx.refuse(QStringLiteral("Título %1 não encontrado.").arg(inteiroOuZero(i[1])));
            const Row &r = t.rows[0];
            const QString numero = numeroDoTitulo(r[0], r[1]);
            if (inteiroOuZero(r[2]) != vx::domain::Status_Titulo::Ativo)
                ctx.refuse(QStringLiteral("O Título %1 não pode ser Remetido: não está em aberto.").arg(numero));
            const Value grupo = ctx.scalar(QStringLiteral("SELECT ID_Conta_Grupo FROM FI_Conta WHERE ID_Empresa = ? AND ID_Conta = ?"), {r[3], r[4]});
            if (inteiroOuZero(grupo) != 1)
                ctx.refuse(QStringLiteral("O Título %1 não pode ser Remetido: não está mais em uma conta de carteira.").arg(numero));
            titulos.push_back({inteiroOuZero(i[0]), inteiroOuZero(i[1]), inteiroOuZero(r[3]), inteiroOuZero(r[4]), decimalOuZero(r[5])});
        }
        movimento = movimentoDeTransferencia(ctx, b, usuario, QStringLiteral("Remessa do Borderô %1").arg(bordero), titulos, true);
        for (const TituloMovido &t : titulos) {
            ctx.execute(QStringLiteral("UPDATE FI_Bordero_Item SET ID_Empresa_Conta_Anterior = ?, ID_Conta_Anterior = ? WHERE ID_Bordero = ? AND ID_Bordero_Item = ?"),
                        {Value(t.empresaConta), Value(t.conta), Value(bordero), Value(t.item)});
            ctx.execute(QStringLiteral("UPDATE FI_Titulo SET ID_Empresa_Conta = ?, ID_Conta = ? WHERE ID_Titulo = ?"),
                        {Value(b.empresa), Value(b.conta), Value(t.titulo)});
        }
        ctx.execute(QStringLiteral("UPDATE FI_Bordero SET ID_Status_Bordero = ?, Data_Envio = ?, ID_Resp_Envio = ?, ID_Movimento_Gerado = ? WHERE ID_Bordero = ?"),
                    {Value(qint64(StatusBordero::Remetido)), dateTimeValue(ctx.serverNow()), Value(usuario), Value(movimento), Value(bordero)});
    });
    return ctx.reply().add(QStringLiteral("id_movimento"), movimento);
}

// "cancelar_fi_bordero": a remitted batch whose titles are all still on its account, by a holder
// of behaviour 90 with a reason: the reverse movement puts each title back on the account it
// left, by the value the remittance carried; the remittance movement is marked reversed by it.
QString cancelarFiBordero(CommandContext &ctx)
{
    const qint64 bordero = ctx.whole(QStringLiteral("id_bordero"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_cancelamento"));
    const QString motivo = ctx.text(QStringLiteral("motivo_cancelamento")).trimmed();
    qint64 movimento = 0;
    ctx.transaction([&] {
        const Bordero b = lerBordero(ctx, bordero);
        if (b.status != StatusBordero::Remetido)
            ctx.refuse(QStringLiteral("Borderô em status que impede seu cancelamento!"));
        if (!ctx.holds(vx::domain::Comportamento::Cancelar_Bordero, b.empresa))
            ctx.refuse(QStringLiteral("Usuário não tem permissão para o cancelamento de Borderô"));
        const OpenResult itens = ctx.query(
            QStringLiteral("SELECT I.ID_Bordero_Item, I.ID_Titulo, I.ID_Empresa_Conta_Anterior, I.ID_Conta_Anterior, T.ID_Empresa_Conta, T.ID_Conta,"
                           " (SELECT SUM(X.Titulo_Valor_Pago) FROM FI_Movimento_Item_Titulo X WHERE X.ID_Movimento = ? AND X.ID_Titulo = I.ID_Titulo)"
                           " FROM FI_Bordero_Item I JOIN FI_Titulo T ON T.ID_Titulo = I.ID_Titulo WHERE I.ID_Bordero = ? ORDER BY I.ID_Bordero_Item"),
            {Value(b.gerado), Value(bordero)});
        std::vector<TituloMovido> titulos;
        for (const Row &i : itens.rows) {
            if (inteiroOuZero(i[4]) != b.empresa || inteiroOuZero(i[5]) != b.conta)
                ctx.refuse(QStringLiteral("Existe um ou mais títulos pertencentes a este Borderô que não estão mais em poder do Banco!"));
            titulos.push_back({inteiroOuZero(i[0]), inteiroOuZero(i[1]), inteiroOuZero(i[2]), inteiroOuZero(i[3]), decimalOuZero(i[6])});
        }
        if (motivo.isEmpty())
            ctx.refuse(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
        if (motivo.size() > 100)
            ctx.refuse(QStringLiteral("O motivo do cancelamento deve ter no máximo 100 caracteres!"));
        if (titulos.empty())
            ctx.refuse(QStringLiteral("O Borderô %1 não possui títulos!").arg(bordero));
        movimento = devolverTitulos(ctx, b, usuario, QStringLiteral("Cancelamento do Borderô %1").arg(bordero), titulos);
        const Value agora = dateTimeValue(ctx.serverNow());
        ctx.execute(QStringLiteral("UPDATE FI_Bordero SET ID_Status_Bordero = ?, Data_Cancelamento = ?, ID_Resp_Cancelamento = ?, Motivo_Cancelamento = ?,"
                                   " ID_Movimento_Cancelamento = ? WHERE ID_Bordero = ?"),
                    {Value(qint64(StatusBordero::Cancelado)), agora, Value(usuario), Value(motivo), Value(movimento), Value(bordero)});
        // The remittance movement stays reversed once: its own cancellation would move the titles again.
        if (b.gerado > 0)
            ctx.execute(QStringLiteral("UPDATE FI_Movimento SET ID_Resp_Cancelamento = ?, Data_Cancelamento = ?, Motivo_Cancelamento = ?,"
                                       " ID_Movimento_Cancelamento = ? WHERE ID_Movimento = ?"),
                        {Value(usuario), agora, Value(motivo), Value(movimento), Value(b.gerado)});
    });
    return ctx.reply().add(QStringLiteral("id_movimento"), movimento);
}

// "excluir_fi_bordero": of a batch awaiting sending, the item "id_bordero_item" names, or the
// batch with all its items.
QString excluirFiBordero(CommandContext &ctx)
{
    const qint64 bordero = ctx.whole(QStringLiteral("id_bordero"));
    const std::optional<qint64> item = ctx.optionalWhole(QStringLiteral("id_bordero_item"));
    ctx.transaction([&] {
        if (lerBordero(ctx, bordero).status != StatusBordero::Aguardando_Envio)
            ctx.refuse(QStringLiteral("Borderô em status que impede sua exclusão!"));
        if (!item) {
            ctx.deleteRows(QStringLiteral("FI_Bordero"), {QStringLiteral("ID_Bordero")}, {Value(bordero)});
            return;
        }
        if (ctx.deleteRows(QStringLiteral("FI_Bordero_Item"), {QStringLiteral("ID_Bordero"), QStringLiteral("ID_Bordero_Item")}, {Value(bordero), Value(*item)}) == 0)
            ctx.refuse(QStringLiteral("Item %1 não encontrado no Borderô %2.").arg(*item).arg(bordero));
    });
    return ctx.acknowledged();
}

// The header through the provider: a new batch awaits sending, stamped with the session's
// company and user; a batch awaiting sending changes only its messages, instruction codes and
// credit account; deletion goes through "excluir_fi_bordero".
void verificarBordero(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    if (d.action == DeltaAction::Insert) {
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Bordero")) != StatusBordero::Aguardando_Envio)
            throw DatabaseError(QStringLiteral("Um novo Borderô é incluído aguardando envio."));
        if (inteiroOuZero(columnValue(d.values, "ID_Empresa")) != s.empresa || inteiroOuZero(columnValue(d.values, "ID_Resp_Inclusao")) != s.entidade)
            throw DatabaseError(QStringLiteral("O Borderô é incluído na empresa e em nome do próprio usuário."));
        refuseServerColumns(d, {"Data_Envio", "ID_Resp_Envio", "ID_Movimento_Gerado", "ID_Resp_Cancelamento", "Motivo_Cancelamento", "Data_Cancelamento",
                                "ID_Movimento_Cancelamento"},
                            QStringLiteral("do Borderô"));
        return;
    }
    if (d.action == DeltaAction::Delete)
        throw DatabaseError(QStringLiteral("O Borderô é excluído pelo comando de exclusão do Borderô."));
    const Value *id = columnValue(d.original, "ID_Bordero");
    if (!id)
        return; // the apply refuses a row without its key
    const QStringList gravadas = writtenColumns(d);
    if (gravadas.isEmpty())
        return;
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Status_Bordero FROM FI_Bordero WHERE ID_Bordero = ?"), {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    if (inteiroOuZero(atual.rows[0][0]) != StatusBordero::Aguardando_Envio)
        throw DatabaseError(QStringLiteral("Somente Borderôs aguardando envio podem ser alterados."));
    if (!writesOnly(gravadas, {"Bordero_Mensagem_01", "Bordero_Mensagem_02", "Bordero_Mensagem_03", "Bordero_Mensagem_04",
                               "Primeira_Instrucao_de_Cobranca", "Segunda_Instrucao_de_Cobranca", "Conta_para_Credito_Banco",
                               "Conta_para_Credito_Agencia", "Conta_para_Credito_Numero", "Conta_para_Credito_DV"}))
        throw DatabaseError(QStringLiteral("Do Borderô aguardando envio alteram-se somente as mensagens, as instruções e a conta para crédito."));
}

} // namespace

QString devolverTituloBaixado(CommandContext &ctx, qint64 titulo, qint64 usuario)
{
    const OpenResult r = ctx.query(
        QStringLiteral("SELECT I.ID_Bordero, I.ID_Bordero_Item, I.ID_Empresa_Conta_Anterior, I.ID_Conta_Anterior, T.Titulo_Saldo FROM FI_Bordero_Item I"
                       " JOIN FI_Bordero B ON B.ID_Bordero = I.ID_Bordero JOIN FI_Titulo T ON T.ID_Titulo = I.ID_Titulo"
                       " WHERE I.ID_Titulo = ? AND B.ID_Status_Bordero = ? AND I.ID_Conta_Anterior IS NOT NULL"
                       " AND B.ID_Empresa = T.ID_Empresa_Conta AND B.ID_Conta = T.ID_Conta ORDER BY B.ID_Bordero DESC"),
        {Value(titulo), Value(qint64(StatusBordero::Remetido))});
    if (r.rows.empty())
        return QStringLiteral("título não foi remetido em um borderô.");
    const Row &x = r.rows[0];
    const qint64 bordero = inteiroOuZero(x[0]);
    devolverTitulos(ctx, lerBordero(ctx, bordero), usuario, QStringLiteral("Baixa pelo Banco do Borderô %1").arg(bordero),
                    {{inteiroOuZero(x[1]), titulo, inteiroOuZero(x[2]), inteiroOuZero(x[3]), decimalOuZero(x[4])}});
    return {};
}

void registerCommands_Financeiro_Borderos(ServerCore &core)
{
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("inserir_fi_bordero_item"), inserirFiBorderoItem);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("remeter_fi_bordero"), remeterFiBordero);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("cancelar_fi_bordero"), cancelarFiBordero);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("excluir_fi_bordero"), excluirFiBordero);
    core.addRowCheck(QStringLiteral("FI_Bordero"), verificarBordero);
}

} // namespace vx::server
