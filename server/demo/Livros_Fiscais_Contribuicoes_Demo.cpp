// The EFD Contribuições demo: the PIS and COFINS accounts to recover of both companies (the
// accounts to pay and the rates come with the accounting parameters), and the PIS and COFINS
// totals of the November 2026 receipts behind the merchandise book's rows, the sums of their
// rows (exact, summed here rather than by the database); an invoice's are its items'. The
// processing invoice 16963, the energy bill 1126 and the import 14810 get theirs first.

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
            if (r.rows.empty() || r.rows[0][0].toInt() != 0)
                continue;
            db.execute(QStringLiteral("INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,"
                                      " Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF)"
                                      " VALUES (?, ?, ?, 'D', 'L', 1, '11', ?)"),
                       {Value(qint64(empresa)), Value(conta), Value(nome), Value(referencia)});
            // No movement yet: a zero opening balance in every month the chart has one.
            db.execute(QStringLiteral("INSERT INTO CT_Ano_Mes_Saldo (ID_Empresa, ID_Conta_Contabil, Ano, Mes, Saldo_Inicial, Informado_Manualmente)"
                                      " SELECT ID_Empresa, ?, Ano, Mes, 0, Informado_Manualmente FROM CT_Ano_Mes_Saldo"
                                      " WHERE ID_Empresa = ? AND ID_Conta_Contabil = '11401'"),
                       {Value(conta), Value(qint64(empresa))});
        }
    db.execute(QStringLiteral("UPDATE CT_Parametro SET ID_CContabil_PIS_a_Recuperar = '11403', ID_CContabil_COFINS_a_Recuperar = '11404'"
                              " WHERE ID_Empresa IN (1, 2)"));

    // The processing invoice 16963 (operation 124, with the goods it returns) and the energy bill
    // 1126 bear PIS and COFINS: on the invoice's item and on the bill's book row.
    db.execute(QStringLiteral("UPDATE FA_Nota_Fiscal_Item SET PIS_Base_Item_Fat = 1200.00, PIS_Aliquota_Item_Fat = 1.65, PIS_Valor_Item_Fat = 19.80,"
                              " COFINS_Base_Item_Fat = 1200.00, COFINS_Aliquota_Item_Fat = 7.60, COFINS_Valor_Item_Fat = 91.20,"
                              " Codigo_PIS_COFINS_CST = '01' WHERE ID_Serie = 1 AND ID_Nota_Fiscal = 16963 AND PIS_Valor_Item_Fat IS NULL"));
    db.execute(QStringLiteral("UPDATE LF_Mercadoria SET PIS_Base = 1200.00, PIS_Valor = 19.80, COFINS_Base = 1200.00, COFINS_Valor = 91.20"
                              " WHERE ID_Empresa = 1 AND Tipo_de_Documento = 'S' AND Numero_Documento = 16963 AND PIS_Valor IS NULL"));
    db.execute(QStringLiteral("UPDATE LF_Mercadoria SET PIS_Base = 2360.00, PIS_Valor = 38.94, COFINS_Base = 2360.00, COFINS_Valor = 179.36"
                              " WHERE ID_LF_Mercadoria = 15 AND Numero_Documento = 1126"));

    // The import 14810 bears the PIS and COFINS on import, 2,10% and 9,65% of its customs value, with
    // the right to the credit: on the receipt's item and on the book row (its totals follow below).
    db.execute(QStringLiteral("UPDATE CO_Recebimento_Item SET PIS_Base_Receb_Item = 18250.00, PIS_Aliquota_Receb_Item = 2.10,"
                              " PIS_Valor_Receb_Item = 383.25, COFINS_Base_Receb_Item = 18250.00, COFINS_Aliquota_Receb_Item = 9.65,"
                              " COFINS_Valor_Receb_Item = 1761.13, Codigo_PIS_COFINS_CST = '50'"
                              " WHERE ID_Recebimento = 14810 AND ID_Recebimento_Item = 1 AND PIS_Valor_Receb_Item IS NULL"));
    db.execute(QStringLiteral("UPDATE LF_Mercadoria SET PIS_Base = 18250.00, PIS_Valor = 383.25, COFINS_Base = 18250.00, COFINS_Valor = 1761.13"
                              " WHERE ID_LF_Mercadoria = 4 AND Numero_Documento = 14810 AND PIS_Valor = 0"));

    // Document (type, series key, number) -> PIS and COFINS of its book rows.
    QMap<std::tuple<QString, QString, qint64>, QPair<Decimal, Decimal>> documentos;
    const OpenResult livro = db.query(QStringLiteral("SELECT Tipo_de_Documento, Serie_Documento, Numero_Documento, PIS_Valor, COFINS_Valor"
                                                     " FROM LF_Mercadoria WHERE ID_Empresa = 1 AND Data_de_Entrada_ou_Saida >= '2026-11-01 00:00:00'"
                                                     " AND Data_de_Entrada_ou_Saida < '2026-12-01 00:00:00' AND ID_Status_Mercadoria <> 3"
                                                     " AND Tipo_de_Documento = 'E'"));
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
    }
}

} // namespace vx::server
