// Manual entries (CT_Lancamento_Manual and its lines): the three commands that finalise, reopen
// and cancel an entry, and the rules every apply of a header or a line obeys. The windows test
// the same before sending; the server repeats each test so that no hand-sent request goes
// around them: the period open, the responsible, the status, the balance (unless behaviour
// 132), and lines only while the entry is not finalised.

#include "server/commands/Contabilidade_Periodos.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

#include <QDate>

namespace vx::server {

// Named rather than anonymous: the server's sources are compiled in batches.
namespace lancamento_manual {

using contabilidade_periodos::anoDisponivel;
using contabilidade_periodos::kEmpresasDoGrupo;
using contabilidade_periodos::lancamentosDeEncerramento;
using contabilidade_periodos::textoDe;

constexpr qint64 kNaoFinalizado = 1;
constexpr qint64 kFinalizado = 2;
constexpr qint64 kCancelado = 3;
// The batch of the entries a manual entry posts.
constexpr qint64 kLoteManual = 4;
// Unbalanced finalisation.
constexpr qint64 kFinalizarDesbalanceado = 132;
constexpr int kTamanhoHistorico = 300;
constexpr int kTamanhoMotivo = 100;

const QString kAnoIndisponivel = QStringLiteral("Ano da Contabilidade não disponível");
const QString kEncerramento = QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada");
const QString kDesbalanceado = QStringLiteral("Impossível Finalizar o Lançamento, verifique valores de Débito e Crédito");
const QString kItemBloqueado = QStringLiteral("Lançamento Manual em Status que não permite modificações");

// The date of a stored or sent date-time ("yyyy-MM-dd hh:mm:ss", or with a "T").
QDate dataDe(const Value *v)
{
    if (!v || v->isNull())
        return {};
    return QDate::fromString(v->toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

// The period an entry is saved or moved in: its date's year available, no closing entries in
// the period in the company's group. The refusal's text, empty when open.
QString periodoFechado(Database &db, const QDate &data, qint64 ano, qint64 mes, qint64 empresa)
{
    if (!data.isValid() || !anoDisponivel(db, data.year()))
        return kAnoIndisponivel;
    if (lancamentosDeEncerramento(db, ano, mes, empresa))
        return kEncerramento;
    return {};
}

// ---- The commands

struct Cabecalho {
    qint64 id = 0, empresa = 0, ano = 0, mes = 0, status = 0, responsavel = 0;
    Value data;
};

// The entry of the request, of the session's company, locked for the transaction; its period
// must be open.
Cabecalho cabecalho(CommandContext &ctx, qint64 id)
{
    const Row r = ctx.companyRow(QStringLiteral("CT_Lancamento_Manual"), {QStringLiteral("ID_Lancamento_Manual")}, {Value(id)},
                                 {QStringLiteral("ID_Empresa"), QStringLiteral("Ano"), QStringLiteral("Mes"),
                                  QStringLiteral("Data_do_Lancamento_Manual"), QStringLiteral("ID_Status_Lancamento_Manual"),
                                  QStringLiteral("ID_Resp_Inclusao")},
                                 QStringLiteral("Lançamento Manual %1 não encontrado.").arg(id));
    Cabecalho c{id, inteiroOuZero(r[0]), inteiroOuZero(r[1]), inteiroOuZero(r[2]), inteiroOuZero(r[4]), inteiroOuZero(r[5]), r[3]};
    if (const QString fechado = periodoFechado(ctx.db(), dataDe(&c.data), c.ano, c.mes, c.empresa); !fechado.isEmpty())
        ctx.refuse(fechado);
    return c;
}

// Removes the entries the finalisation posted for the entry's lines, and the links to them.
void excluirGerados(CommandContext &ctx, qint64 id)
{
    ctx.execute(QStringLiteral("DELETE FROM CT_Lancamento WHERE ID_Lancamento IN (SELECT ID_Lancto_Contabil_Gerado FROM "
                               "CT_Lancamento_Manual_Item WHERE ID_Lancamento_Manual = ?)"),
                {Value(id)});
    ctx.execute(QStringLiteral("UPDATE CT_Lancamento_Manual_Item SET ID_Lancto_Contabil_Gerado = NULL WHERE ID_Lancamento_Manual = ?"),
                {Value(id)});
}

// "finalizar_lancamento_manual": posts one entry per line (batch 4, the entry as identifier and
// the line as its item) and marks the entry finalised. Only its responsible, in status 1, with
// lines on posting accounts and existing cost centres, balanced unless the user holds 132.
QString finalizar(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_lancamento_manual");
    ctx.transaction([&] {
        const Cabecalho c = cabecalho(ctx, id);
        // The server's own call acts for the entry's responsible.
        const qint64 usuario = ctx.hasSession() ? ctx.user() : c.responsavel;
        if (usuario != c.responsavel)
            ctx.refuse(QStringLiteral("Somente o responsável pela inclusão pode efetuar a Finalização do lançamento!"));
        if (c.status != kNaoFinalizado)
            ctx.refuse(QStringLiteral("Status do Lançamento não permite a sua finalização, Verifique"));
        const OpenResult itens = ctx.db().query(
            QStringLiteral("SELECT I.ID_Lancamento_Manual_Item, I.ID_Empresa, I.ID_Conta_Contabil, I.ID_Centro_Custo, "
                           "I.Historico_do_Lancamento_Manual, I.Valor_do_Debito, I.Valor_do_Credito, P.Lancamento_ou_Totalizadora, "
                           "C.ID_Centro_Custo FROM CT_Lancamento_Manual_Item I "
                           "LEFT JOIN CT_Plano_Conta P ON P.ID_Empresa = I.ID_Empresa AND P.ID_Conta_Contabil = I.ID_Conta_Contabil "
                           "LEFT JOIN PG_Centro_Custo C ON C.ID_Centro_Custo = I.ID_Centro_Custo "
                           "WHERE I.ID_Lancamento_Manual = ? ORDER BY I.ID_Lancamento_Manual_Item"),
            {}, {Value(id)});
        if (itens.rows.empty())
            ctx.refuse(QStringLiteral("Lançamento Manual %1 não possui itens de Débito ou Crédito.").arg(id));
        Decimal debitos, creditos;
        for (const Row &r : itens.rows) {
            debitos = debitos + decimalOuZero(r[5]);
            creditos = creditos + decimalOuZero(r[6]);
        }
        const bool desbalanceado = debitos != creditos;
        if (desbalanceado) {
            const bool pode = ctx.hasSession() ? ctx.holds(kFinalizarDesbalanceado)
                                               : holdsBehaviour(ctx.db(), c.responsavel, c.empresa, kFinalizarDesbalanceado);
            if (!pode)
                ctx.refuse(kDesbalanceado);
        }
        for (const Row &r : itens.rows) {
            const qint64 item = inteiroOuZero(r[0]);
            if (textoDe(&r[7]) != QLatin1String("L"))
                ctx.refuse(QStringLiteral("Item %1: Conta Contábil %2 não é uma conta de lançamento da empresa %3.")
                               .arg(item)
                               .arg(r[2].toString())
                               .arg(inteiroOuZero(r[1])));
            if (r[8].isNull())
                ctx.refuse(QStringLiteral("Item %1: Centro de Custo %2 não cadastrado.").arg(item).arg(inteiroOuZero(r[3])));
            const bool debito = decimalOuZero(r[5]).sign() > 0;
            const NamedValues gerado = ctx.db().insertReturning(
                QStringLiteral("CT_Lancamento"),
                {QStringLiteral("ID_Empresa"), QStringLiteral("Ano"), QStringLiteral("Mes"), QStringLiteral("ID_Lote"),
                 QStringLiteral("Identificador_Lancto"), QStringLiteral("Identificador_Lancto_Item"), QStringLiteral("Data_de_Emissao"),
                 QStringLiteral("Data_do_Lancamento"), QStringLiteral("ID_Conta_Contabil"), QStringLiteral("ID_Centro_Custo"),
                 QStringLiteral("Valor_Debito"), QStringLiteral("Valor_Credito"), QStringLiteral("Historico_do_Lancamento")},
                {r[1], Value(c.ano), Value(c.mes), Value(kLoteManual), Value(id), Value(item), c.data, c.data, r[2], r[3],
                 debito ? r[5] : Value("0.00"), debito ? Value("0.00") : r[6],
                 r[4].isNull() ? Value() : Value(r[4].toString().left(kTamanhoHistorico))});
            const Value *gerador = columnValue(gerado, "ID_Lancamento");
            ctx.execute(QStringLiteral("UPDATE CT_Lancamento_Manual_Item SET ID_Lancto_Contabil_Gerado = ? WHERE ID_Lancamento_Manual = ? "
                                       "AND ID_Lancamento_Manual_Item = ?"),
                        {gerador ? *gerador : Value(), Value(id), Value(item)});
        }
        ctx.execute(QStringLiteral("UPDATE CT_Lancamento_Manual SET ID_Status_Lancamento_Manual = ? WHERE ID_Lancamento_Manual = ?"),
                    {Value(kFinalizado), Value(id)});
    });
    return ctx.acknowledged();
}

// "alterar_lancamento_manual": a finalised entry back to status 1 without its posted entries.
QString alterar(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_lancamento_manual");
    ctx.transaction([&] {
        const Cabecalho c = cabecalho(ctx, id);
        if (c.status != kFinalizado)
            ctx.refuse(QStringLiteral("Status do Lançamento não permite a sua alteração, Verifique"));
        excluirGerados(ctx, id);
        ctx.execute(QStringLiteral("UPDATE CT_Lancamento_Manual SET ID_Status_Lancamento_Manual = ? WHERE ID_Lancamento_Manual = ?"),
                    {Value(kNaoFinalizado), Value(id)});
    });
    return ctx.acknowledged();
}

// The reason as the window sends it: trimmed, in single quotes with inner quotes doubled; the
// quoting is undone, so the stored text is what the user typed.
QString motivoSemAspas(QString texto)
{
    texto = texto.trimmed();
    if (texto.size() >= 2 && texto.startsWith(QLatin1Char('\'')) && texto.endsWith(QLatin1Char('\'')))
        texto = texto.mid(1, texto.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return texto.trimmed();
}

// "cancelar_lancamento_manual": a finalised entry cancelled (status 3, final) without its posted
// entries, with its responsible (the session's user), the time and the reason.
QString cancelar(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_lancamento_manual");
    const qint64 responsavel = ctx.actingUser(QStringLiteral("id_resp_cancelamento"));
    const QString motivo = motivoSemAspas(ctx.text(QStringLiteral("motivo_cancelamento")));
    if (motivo.isEmpty())
        ctx.refuse(QStringLiteral("Obrigatório informar o Motivo do Cancelamento"));
    if (motivo.size() > kTamanhoMotivo)
        ctx.refuse(QStringLiteral("O Motivo do Cancelamento deve ter no máximo %1 caracteres.").arg(kTamanhoMotivo));
    ctx.transaction([&] {
        const Cabecalho c = cabecalho(ctx, id);
        if (c.status != kFinalizado)
            ctx.refuse(QStringLiteral("Status do Lançamento não permite o seu cancelamento, Verifique"));
        excluirGerados(ctx, id);
        ctx.execute(QStringLiteral("UPDATE CT_Lancamento_Manual SET ID_Status_Lancamento_Manual = ?, ID_Resp_Cancelamento = ?, "
                                   "Data_Cancelamento = ?, Motivo_Cancelamento = ? WHERE ID_Lancamento_Manual = ?"),
                    {Value(kCancelado), Value(responsavel), dateTimeValue(ctx.serverNow()), Value(motivo), Value(id)});
    });
    return ctx.acknowledged();
}

// ---- The rows of an apply

// Sets a column of the row's new values, adding it when the row does not carry it.
void definir(DeltaRow &d, const char *coluna, const Value &valor)
{
    for (auto &[nome, v] : d.values)
        if (nome.compare(QLatin1StringView(coluna), Qt::CaseInsensitive) == 0) {
            v = valor;
            return;
        }
    d.values.push_back({QString::fromLatin1(coluna), valor});
}

// A header saved by a client is stamped with the session's user and the server's time; a new
// one starts not finalised.
void carimbarCabecalho(Database &db, DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade || d.action == DeltaAction::Delete)
        return;
    if (d.action == DeltaAction::Insert) {
        const Value *status = columnValue(d.values, "ID_Status_Lancamento_Manual");
        if (!status || status->isNull())
            definir(d, "ID_Status_Lancamento_Manual", Value(kNaoFinalizado));
    }
    definir(d, "ID_Resp_Inclusao", Value(s.entidade));
    definir(d, "Data_Inclusao", dateTimeValue(databaseNow(db)));
}

// The row an update or a delete finds, as stored (empty when there is none): what an update
// leaves in a column it does not change, whatever the client says it read.
NamedValues gravado(Database &db, const char *tabela, const DeltaRow &d, std::initializer_list<const char *> chave)
{
    QStringList condicoes;
    std::vector<Value> valores;
    for (const char *c : chave) {
        const Value *v = columnValue(d.original, c);
        if (!v || v->isNull())
            return {};
        condicoes << QStringLiteral("%1 = ?").arg(QLatin1StringView(c));
        valores.push_back(*v);
    }
    OpenResult r = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(QLatin1StringView(tabela), condicoes.join(QStringLiteral(" AND "))),
                            {}, valores);
    NamedValues linha;
    if (!r.rows.empty())
        for (size_t i = 0; i < r.fields.size(); ++i)
            linha.push_back({r.fields[i].name, r.rows[0][i]});
    return linha;
}

// The row's new value of the column, else the stored one.
const Value *valorNovo(const DeltaRow &d, const NamedValues &salvo, const char *coluna)
{
    if (const Value *v = columnValue(d.values, coluna))
        return v;
    return columnValue(salvo, coluna);
}

void verificarCabecalho(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    NamedValues salvo;
    if (d.action == DeltaAction::Insert) {
        if (inteiroOuZero(valorNovo(d, salvo, "ID_Status_Lancamento_Manual")) != kNaoFinalizado)
            throw DatabaseError(QStringLiteral("Um novo Lançamento Manual é incluído Não Finalizado."));
        refuseServerColumns(d, {"ID_Resp_Cancelamento", "Data_Cancelamento", "Motivo_Cancelamento"}, QStringLiteral("do Lançamento Manual"));
    } else {
        salvo = gravado(db, "CT_Lancamento_Manual", d, {"ID_Lancamento_Manual"});
        if (salvo.empty())
            return; // the apply reports the row as not found
        if (inteiroOuZero(columnValue(salvo, "ID_Status_Lancamento_Manual")) != kNaoFinalizado)
            throw DatabaseError(d.action == DeltaAction::Delete ? QStringLiteral("Exclusão não permitida!") : QStringLiteral("Alteração não permitida!"));
        if (d.action == DeltaAction::Delete)
            return;
        refuseServerColumns(d, {"ID_Status_Lancamento_Manual", "ID_Resp_Cancelamento", "Data_Cancelamento", "Motivo_Cancelamento"},
                            QStringLiteral("do Lançamento Manual"));
    }
    const qint64 ano = inteiroOuZero(valorNovo(d, salvo, "Ano"));
    const qint64 mes = inteiroOuZero(valorNovo(d, salvo, "Mes"));
    const QDate data = dataDe(valorNovo(d, salvo, "Data_do_Lancamento_Manual"));
    // In the window's order: the year, the date within the period, the closing entries.
    if (data.isValid() && anoDisponivel(db, data.year()) && (data.year() != ano || data.month() != mes))
        throw DatabaseError(QStringLiteral("Data do Lançamento difere do Período Informado"));
    if (const QString fechado = periodoFechado(db, data, ano, mes, inteiroOuZero(valorNovo(d, salvo, "ID_Empresa"))); !fechado.isEmpty())
        throw DatabaseError(fechado);
}

// A header deleted (status 1, as its check keeps) takes its lines with it.
void excluirItens(Database &db, const DeltaRow &d)
{
    if (const Value *id = columnValue(d.original, "ID_Lancamento_Manual"); id && !id->isNull())
        db.execute(QStringLiteral("DELETE FROM CT_Lancamento_Manual_Item WHERE ID_Lancamento_Manual = ?"), {*id});
}

// A line through the apply: only while its entry, of the session's company, is not finalised
// (the stored line's entry too); of a company of the session's group, on a posting account of
// it, with a value above 0 on exactly one side, and no other line of the entry on the same
// company and account.
void verificarItem(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    const auto exigirCabecalhoAberto = [&](const Value *id) {
        if (!id || id->isNull())
            throw DatabaseError(kItemBloqueado);
        const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_Lancamento_Manual, ID_Empresa FROM CT_Lancamento_Manual "
                                                     "WHERE ID_Lancamento_Manual = ?"),
                                      {}, {*id});
        if (r.rows.empty() || inteiroOuZero(r.rows[0][1]) != s.empresa)
            throw DatabaseError(QStringLiteral("Lançamento Manual %1 não encontrado nesta empresa.").arg(inteiroOuZero(*id)));
        if (inteiroOuZero(r.rows[0][0]) != kNaoFinalizado)
            throw DatabaseError(kItemBloqueado);
    };
    NamedValues salvo;
    if (d.action != DeltaAction::Insert) {
        salvo = gravado(db, "CT_Lancamento_Manual_Item", d, {"ID_Lancamento_Manual", "ID_Lancamento_Manual_Item"});
        if (salvo.empty())
            return; // the apply reports the row as not found
        exigirCabecalhoAberto(columnValue(salvo, "ID_Lancamento_Manual"));
    }
    if (d.action == DeltaAction::Delete)
        return;
    refuseServerColumns(d, {"ID_Lancto_Contabil_Gerado"}, QStringLiteral("do Lançamento Manual"));
    const Value *cabecalho = valorNovo(d, salvo, "ID_Lancamento_Manual");
    if (d.action == DeltaAction::Insert || columnValue(d.values, "ID_Lancamento_Manual"))
        exigirCabecalhoAberto(cabecalho);
    const qint64 empresa = inteiroOuZero(valorNovo(d, salvo, "ID_Empresa"));
    const OpenResult grupo = db.query(QStringLiteral("SELECT COUNT(*) FROM PG_Empresa WHERE ID_Empresa = ? AND ID_Empresa IN %1")
                                          .arg(QLatin1StringView(kEmpresasDoGrupo)),
                                      {}, {Value(empresa), Value(s.empresa)});
    if (grupo.rows.empty() || inteiroOuZero(grupo.rows[0][0]) == 0)
        throw DatabaseError(QStringLiteral("A empresa %1 não é do grupo da empresa desta sessão.").arg(empresa));
    const Value *contaValor = valorNovo(d, salvo, "ID_Conta_Contabil");
    const QString conta = contaValor && !contaValor->isNull() ? contaValor->toString().trimmed() : QString();
    const OpenResult plano = db.query(QStringLiteral("SELECT COUNT(*) FROM CT_Plano_Conta WHERE ID_Empresa = ? AND ID_Conta_Contabil = ? "
                                                     "AND Lancamento_ou_Totalizadora = 'L'"),
                                      {}, {Value(empresa), Value(conta)});
    if (plano.rows.empty() || inteiroOuZero(plano.rows[0][0]) == 0)
        throw DatabaseError(QStringLiteral("Conta Contábil %1 não é uma conta de lançamento da empresa %2.").arg(conta).arg(empresa));
    const auto valor = [&](const char *coluna) {
        const Value *v = valorNovo(d, salvo, coluna);
        return v ? decimalOuZero(*v) : Decimal();
    };
    const Decimal debito = valor("Valor_do_Debito");
    const Decimal credito = valor("Valor_do_Credito");
    if (debito.sign() < 0 || credito.sign() < 0 || (debito.sign() > 0) == (credito.sign() > 0))
        throw DatabaseError(QStringLiteral("Informe um valor acima de zero no Débito ou no Crédito do lançamento, e somente em um deles."));
    const OpenResult repetida = db.query(QStringLiteral("SELECT COUNT(*) FROM CT_Lancamento_Manual_Item WHERE ID_Lancamento_Manual = ? "
                                                        "AND ID_Empresa = ? AND ID_Conta_Contabil = ? AND ID_Lancamento_Manual_Item <> ?"),
                                         {}, {*cabecalho, Value(empresa), Value(conta), Value(inteiroOuZero(valorNovo(d, salvo, "ID_Lancamento_Manual_Item")))});
    if (!repetida.rows.empty() && inteiroOuZero(repetida.rows[0][0]) > 0)
        throw DatabaseError(QStringLiteral("Conta Contábil já existe neste Lançamento, não são permitidas duplicações"));
}

} // namespace lancamento_manual

void registerCommands_Lancamento_Manual(ServerCore &core)
{
    using namespace lancamento_manual;
    core.commands().add("SCT", "finalizar_lancamento_manual", finalizar);
    core.commands().add("SCT", "alterar_lancamento_manual", alterar);
    core.commands().add("SCT", "cancelar_lancamento_manual", cancelar);
    core.addRowFix(QStringLiteral("CT_Lancamento_Manual"), carimbarCabecalho);
    core.addRowCheck(QStringLiteral("CT_Lancamento_Manual"), verificarCabecalho);
    core.addDeleteRule(QStringLiteral("CT_Lancamento_Manual"), excluirItens);
    core.addRowCheck(QStringLiteral("CT_Lancamento_Manual_Item"), verificarItem);
}

} // namespace vx::server
