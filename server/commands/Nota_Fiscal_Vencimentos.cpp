// "retornar_vencimentos": the instalments printed on a pre-printed invoice form, read from the
// receivable titles its finalisation wrote. Reads only.

#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

#include <QDate>

namespace vx::server {

namespace {

constexpr int Especie_Duplicata = 1;

// The titles of the invoice (company, customer and number as the finalisation writes them)
// by due date: per instalment its label "title/instalment", the due date "dd/mm/yyyy" and the
// value with a decimal point. Empty when the invoice is unknown or has no titles.
QString retornarVencimentos(CommandContext &ctx)
{
    const qint64 empresa = ctx.readCompany(QStringLiteral("id_empresa"), QStringLiteral("FA_Nota_Fiscal"));
    const qint64 terceiro = ctx.whole(QStringLiteral("id_terceiro"));
    const qint64 serie = ctx.whole(QStringLiteral("id_serie_fiscal"));
    const qint64 numero = ctx.whole(QStringLiteral("id_nota_fiscal"));
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Empresa = ? AND ID_Terceiro = ?"),
                    {Value(serie), Value(numero), Value(empresa), Value(terceiro)}))
        return QString();
    const OpenResult titulos = ctx.query(QStringLiteral("SELECT FI_Numero_Titulo, FI_Parcela_Titulo, Data_Vencimento, Titulo_Valor FROM FI_Titulo"
                                                        " WHERE ID_Empresa = ? AND ID_Terceiro = ? AND ID_Especie_Titulo = ? AND Numero_Documento = ?"
                                                        " ORDER BY Data_Vencimento, FI_Parcela_Titulo, ID_Titulo"),
                                         {Value(empresa), Value(terceiro), Value(qint64(Especie_Duplicata)), Value(numero)});
    if (titulos.rows.empty())
        return QString();
    Reply reply = ctx.reply();
    for (const Row &t : titulos.rows) {
        const QDate vencimento = QDate::fromString(t[2].toString().left(10), QStringLiteral("yyyy-MM-dd"));
        reply.add(QStringLiteral("titulo_vencimentos"), t[0].toString().trimmed() + QLatin1Char('/') + t[1].toString().trimmed());
        reply.add(QStringLiteral("datas_vencimentos"), vencimento.isValid() ? vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        reply.add(QStringLiteral("valores_vencimentos"), decimalOuZero(t[3]).toString(2));
    }
    return reply.text();
}

} // namespace

void registerCommands_Nota_Fiscal_Vencimentos(ServerCore &core)
{
    core.commands().add("SFA", "retornar_vencimentos", retornarVencimentos);
}

} // namespace vx::server
