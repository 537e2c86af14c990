// The EFD Contribuições demo: the PIS and COFINS accounts to recover of both companies (the
// accounts to pay and the rates come with the accounting parameters), and the PIS and COFINS
// totals of the November 2026 invoices and receipts behind the merchandise book's rows, the
// sums of their rows (exact, summed here rather than by the database).

#include "platform/format/Decimal.h"
#include "server/core/Database.h"

#include <QMap>
#include <QPair>

#include <tuple>

namespace vx::server {

void createDemo_Livros_Fiscais_Contribuicoes_Demo(Database &db)
{
    for (int empresa : {1, 2})
        for (const auto &[conta, nome, referencia] : {std::tuple{"11403", "PIS A RECUPERAR", "1.01.02.05.03"},
                                                      std::tuple{"11404", "COFINS A RECUPERAR", "1.01.02.05.04"}}) {
            const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CT_Plano_Conta WHERE ID_Empresa = ? AND ID_Conta_Contabil = ?"), {},
                                          {Value(qint64(empresa)), Value(conta)});
            if (!r.rows.empty() && r.rows[0][0].toInt() == 0)
                db.execute(QStringLiteral("INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,"
                                          " Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF)"
                                          " VALUES (?, ?, ?, 'D', 'L', 1, '11', ?)"),
                           {Value(qint64(empresa)), Value(conta), Value(nome), Value(referencia)});
        }
    db.execute(QStringLiteral("UPDATE CT_Parametro SET ID_CContabil_PIS_a_Recuperar = '11403', ID_CContabil_COFINS_a_Recuperar = '11404'"
                              " WHERE ID_Empresa IN (1, 2)"));

    // Document (type, series key, number) -> PIS and COFINS of its book rows.
    QMap<std::tuple<QString, QString, qint64>, QPair<Decimal, Decimal>> documentos;
    const OpenResult livro = db.query(QStringLiteral("SELECT Tipo_de_Documento, Serie_Documento, Numero_Documento, PIS_Valor, COFINS_Valor"
                                                     " FROM LF_Mercadoria WHERE ID_Empresa = 1 AND Data_de_Entrada_ou_Saida >= '2026-11-01 00:00:00'"
                                                     " AND Data_de_Entrada_ou_Saida < '2026-12-01 00:00:00' AND ID_Status_Mercadoria <> 3"));
    const auto decimal = [](const Value &v) { return v.isNull() ? Decimal() : Decimal::fromString(v.toString()); };
    for (const auto &row : livro.rows) {
        auto &d = documentos[{row[0].toString(), row[1].toString(), row[2].toInt()}];
        d.first += decimal(row[3]);
        d.second += decimal(row[4]);
    }
    for (auto it = documentos.cbegin(); it != documentos.cend(); ++it) {
        const auto &[tipo, serie, numero] = it.key();
        const Value pis(it.value().first.toDouble()), cofins(it.value().second.toDouble());
        if (tipo == QLatin1String("E") && serie.isEmpty())
            db.execute(QStringLiteral("UPDATE CO_Recebimento SET PIS_Valor_Total_Receb = ?, COFINS_Valor_Total_Receb = ?"
                                      " WHERE ID_Empresa = 1 AND ID_Recebimento = ? AND PIS_Valor_Total_Receb IS NULL"),
                       {pis, cofins, Value(numero)});
        else if (!serie.isEmpty())
            db.execute(QStringLiteral("UPDATE FA_Nota_Fiscal SET PIS_Valor_Total_Fat = ?, COFINS_Valor_Total_Fat = ?"
                                      " WHERE ID_Empresa = 1 AND ID_Serie = ? AND ID_Nota_Fiscal = ? AND PIS_Valor_Total_Fat IS NULL"),
                       {pis, cofins, Value(serie.toLongLong()), Value(numero)});
    }
}

} // namespace vx::server
