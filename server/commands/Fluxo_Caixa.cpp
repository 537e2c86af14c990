// Cash flow: the data-warehouse rows the workbook reads through a provider of their own (only
// read), and the rules every forecast entry keeps whoever writes it.

#include "server/commands/Contabilidade_Periodos.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include <QDate>

namespace vx::server {

namespace {

constexpr qint64 kTipo_Nota_Fiscal_Fornecedor = 1;

// The day of a date as the apply carries it ("yyyy-MM-dd hh:mm:ss"); invalid when null.
QDate diaDe(const Value *v)
{
    return v && !v->isNull() ? QDate::fromString(v->toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd")) : QDate();
}

using contabilidade_periodos::valorFinal;

// A forecast is included in the name of the session's user, keeps its type and its responsible
// user, is never dated before today and, for a supplier's invoice, is not entered twice for the
// same forecast date.
void verificarPrevisao(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade || d.action == DeltaAction::Delete)
        return;
    if (d.action == DeltaAction::Insert) {
        if (inteiroOuZero(columnValue(d.values, "ID_Resp_Incl_Alteracao")) != s.entidade)
            throw DatabaseError(QStringLiteral("A Previsão é incluída em nome do próprio usuário."));
    } else {
        const QStringList gravadas = writtenColumns(d);
        for (const char *fixa : {"ID_Resp_Incl_Alteracao", "ID_Fluxo_Caixa_Tipo_Lancto", "ID_Fluxo_Caixa_Previsao"})
            if (gravadas.contains(QString::fromLatin1(fixa), Qt::CaseInsensitive))
                throw DatabaseError(QStringLiteral("O campo %1 da Previsão não pode ser alterado.").arg(QLatin1String(fixa)));
    }
    const QDate previsao = diaDe(valorFinal(d, "Data_de_Previsao"));
    if (previsao.isValid() && previsao < databaseNow(db).date())
        throw DatabaseError(QStringLiteral("Data de Previsão não pode ser inferior a Data Atual!"));
    if (inteiroOuZero(valorFinal(d, "ID_Fluxo_Caixa_Tipo_Lancto")) != kTipo_Nota_Fiscal_Fornecedor)
        return;
    const QDate emissao = diaDe(valorFinal(d, "Data_de_Emissao"));
    const Value *terceiro = valorFinal(d, "ID_Terceiro");
    const Value *numero = valorFinal(d, "Numero_Documento");
    if (!previsao.isValid() || !emissao.isValid() || !terceiro || terceiro->isNull() || !numero || numero->isNull())
        return;
    const auto dia = [](const QDate &data) { return dateTimeValue(data.startOfDay()); };
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM FI_Fluxo_Caixa_Previsao WHERE ID_Empresa = ? AND ID_Terceiro = ?"
                                                 " AND Numero_Documento = ? AND Data_de_Emissao >= ? AND Data_de_Emissao < ?"
                                                 " AND Data_de_Previsao >= ? AND Data_de_Previsao < ? AND ID_Fluxo_Caixa_Previsao <> ?"),
                                  {},
                                  {Value(inteiroOuZero(valorFinal(d, "ID_Empresa"))), *terceiro, *numero, dia(emissao), dia(emissao.addDays(1)),
                                   dia(previsao), dia(previsao.addDays(1)), Value(inteiroOuZero(valorFinal(d, "ID_Fluxo_Caixa_Previsao")))});
    if (!r.rows.empty() && inteiroOuZero(r.rows[0][0]) > 0)
        throw DatabaseError(QStringLiteral("Nota Fiscal já lançada no Sistema!"));
}

} // namespace

void registerCommands_Fluxo_Caixa(ServerCore &core)
{
    core.mapReadOnlyProvider(QStringLiteral("dspFI_DW_Fluxo_Caixa"), QStringLiteral("Vandrelux_DW.DW_Fluxo_Caixa"));
    core.addRowCheck(QStringLiteral("FI_Fluxo_Caixa_Previsao"), verificarPrevisao);
}

} // namespace vx::server
