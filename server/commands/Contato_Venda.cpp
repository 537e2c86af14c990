// Sales contacts: the status moves of "update_vd_status_contato", the customer data its
// quotations change ("alterar_cliente_do_contato"), and the apply's rules on
// the contacts register (never deleted; changed only while open, and then never in the status
// or the call-back date, which only the command moves).

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

const int kContato_Aberto = 1;
const int kContato_Gerou_Cotacao = 2;
const int kContato_Retorno_Agendado = 3;
const int kContato_Encerrado = 4;

// "update_vd_status_contato": 2 (a quotation was made) from any status; 3 (call-back, with its
// date) and 4 (closed) only from 1 or 3.
QString updateStatusContato(CommandContext &ctx)
{
    const qint64 contato = ctx.whole("id_contato");
    const qint64 status = ctx.whole("id_status_contato");
    const std::optional<QDateTime> retorno = ctx.optionalDate("data_para_futuro_retorno");
    if (status != kContato_Gerou_Cotacao && status != kContato_Retorno_Agendado && status != kContato_Encerrado)
        ctx.refuse(QStringLiteral("Status de Contato %1 não pode ser informado.").arg(status));
    if (status == kContato_Retorno_Agendado && !retorno)
        ctx.refuse(QStringLiteral("Informe a Data para Retornar o Contato."));
    ctx.transaction([&] {
        const Row atual = ctx.companyRow(QStringLiteral("VD_Contato"), {QStringLiteral("ID_Contato")}, {Value(contato)},
                                         {QStringLiteral("ID_Status_Contato")}, QStringLiteral("Contato %1 não encontrado nesta empresa.").arg(contato));
        const qint64 anterior = inteiroOuZero(atual[0]);
        if (status != kContato_Gerou_Cotacao && anterior != kContato_Aberto && anterior != kContato_Retorno_Agendado)
            ctx.refuse(QStringLiteral("Status que Impede Alteração!!!"));
        if (status == kContato_Retorno_Agendado)
            ctx.execute(QStringLiteral("UPDATE VD_Contato SET ID_Status_Contato = ?, Data_Para_Futuro_Retorno = ? WHERE ID_Contato = ?"),
                        {Value(status), dateTimeValue(*retorno), Value(contato)});
        else
            ctx.execute(QStringLiteral("UPDATE VD_Contato SET ID_Status_Contato = ? WHERE ID_Contato = ?"), {Value(status), Value(contato)});
    });
    return ctx.acknowledged();
}

// "alterar_cliente_do_contato": the contact takes the customer of its quotation (a registered
// third party, or the typed name, town, state, phone and person; empty texts and a third
// party of 0 are stored as none), in one statement. A contact of another company is unknown.
QString alterarClienteContato(CommandContext &ctx)
{
    const qint64 contato = ctx.whole("id_contato");
    const qint64 terceiro = ctx.whole("id_terceiro");
    auto texto = [&ctx](const char *nome, int tamanho) {
        const QString t = ctx.text(QString::fromLatin1(nome)).trimmed().left(tamanho);
        return t.isEmpty() ? Value() : Value(t);
    };
    std::vector<Value> valores = {terceiro > 0 ? Value(terceiro) : Value(),
                                  texto("razao_social_do_cliente", 60),
                                  texto("municipio_do_cliente", 50),
                                  texto("estado_do_cliente", 3),
                                  texto("telefone_do_cliente", 15),
                                  texto("contato_no_cliente", 30),
                                  Value(contato)};
    QString sql = QStringLiteral("UPDATE VD_Contato SET ID_Terceiro = ?, Razao_Social_do_Cliente = ?, Municipio_do_Cliente = ?, "
                                 "Estado_do_Cliente = ?, Telefone_do_Cliente = ?, Contato_no_Cliente = ? WHERE ID_Contato = ?");
    if (ctx.hasSession()) {
        sql += QStringLiteral(" AND ID_Empresa = ?");
        valores.push_back(Value(ctx.company()));
    }
    ctx.transaction([&] {
        if (ctx.execute(sql, valores) == 0)
            ctx.refuse(QStringLiteral("Contato %1 não encontrado nesta empresa.").arg(contato));
    });
    return ctx.acknowledged();
}

bool mudou(const DeltaRow &d, const char *coluna)
{
    const Value *novo = columnValue(d.values, coluna);
    if (!novo)
        return false;
    const Value *antes = columnValue(d.original, coluna);
    return !antes || antes->toString() != novo->toString() || antes->isNull() != novo->isNull();
}

void verificarContato(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Delete)
        throw DatabaseError(QStringLiteral("Não é possível Excluir um Contato!!!"));
    if (d.action == DeltaAction::Insert) {
        const Value *status = columnValue(d.values, "ID_Status_Contato");
        const Value *retorno = columnValue(d.values, "Data_Para_Futuro_Retorno");
        if (!status || status->isNull() || status->toInt() != kContato_Aberto || (retorno && !retorno->isNull()))
            throw DatabaseError(QStringLiteral("Um novo Contato começa em aberto, sem Data para Retorno."));
        return;
    }
    const Value *id = columnValue(d.original, "ID_Contato");
    if (!id)
        return; // the apply refuses a row without its key
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Status_Contato FROM VD_Contato WHERE ID_Contato = ?"), {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    if (atual.rows[0][0].toInt() != kContato_Aberto)
        throw DatabaseError(QStringLiteral("Status que Impede Alteração!!!"));
    if (mudou(d, "ID_Status_Contato") || mudou(d, "Data_Para_Futuro_Retorno"))
        throw DatabaseError(QStringLiteral("O Status e a Data para Retorno do Contato mudam somente pelos seus botões."));
}

} // namespace

void registerCommands_Contato_Venda(ServerCore &core)
{
    core.mapProvider(QStringLiteral("dsp_VD_Contato"), QStringLiteral("VD_Contato"));
    // Read only: the contacts window's quotations grid and the contact analysis.
    core.mapProvider(QStringLiteral("dspVD_Analise_Cotacao"), QStringLiteral("VD_Cotacao"));
    core.mapProvider(QStringLiteral("dsp_VD_Analise_Contato"), QStringLiteral("VD_Contato"));
    core.addRowCheck(QStringLiteral("VD_Contato"), verificarContato);
    core.commands().add("SVD", "update_vd_status_contato", updateStatusContato);
    core.commands().add("SVD", "alterar_cliente_do_contato", alterarClienteContato);
}

} // namespace vx::server
