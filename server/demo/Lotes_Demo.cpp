// The lots of the demo tell one story whatever data file brought them: each lot's movements
// name the warehouse, owner, type and quantity, and in every warehouse and owner they add up
// to the balance the tree shows; a lot's entry quantity is its first receipt. The data files
// give the balances and the movements they mean; this completes the rest.

#include "platform/format/Decimal.h"
#include "server/core/Database.h"

namespace vx::server {

namespace {

constexpr int kEntradaPorCompra = 1;       // CE_Tipo_Movimento "ENT COMPRA"
constexpr int kAjusteSaida = 37;           // "AJUSTE SAIDA"
constexpr int kNotaFiscalEntrada = 1;      // CE_Tipo_Documento
constexpr int kAjusteManual = 7;

Decimal decimalOf(const Value &v)
{
    const QString text = v.toString();
    return text.isEmpty() ? Decimal() : Decimal::fromString(text);
}

} // namespace

void createDemo_Lotes_Demo(Database &db)
{
    // A movement without its place takes the lot's first balance (or the owner in raw material).
    const OpenResult incompletos = db.query(QStringLiteral(
        "SELECT M.ID_Movimento_Lote, L.Proprietario_Lote,"
        " (SELECT MIN(S.ID_Almoxarifado) FROM CE_Lote_Saldo S WHERE S.ID_Empresa = M.ID_Empresa"
        "   AND S.Serie_Lote = M.Serie_Lote AND S.ID_Lote = M.ID_Lote)"
        " FROM CE_Movimento_Lote M JOIN CE_Lote L ON L.ID_Empresa = M.ID_Empresa AND L.Serie_Lote = M.Serie_Lote"
        "   AND L.ID_Lote = M.ID_Lote"
        " WHERE M.ID_Almoxarifado IS NULL OR M.ID_Terceiro IS NULL"));
    for (const auto &row : incompletos.rows) {
        const qint64 almoxarifado = row[2].isNull() ? 1 : row[2].toInt();
        const OpenResult dono = db.query(
            QStringLiteral("SELECT S.ID_Terceiro FROM CE_Lote_Saldo S JOIN CE_Movimento_Lote M ON M.ID_Empresa = S.ID_Empresa"
                           " AND M.Serie_Lote = S.Serie_Lote AND M.ID_Lote = S.ID_Lote"
                           " WHERE M.ID_Movimento_Lote = ? AND S.ID_Almoxarifado = ? ORDER BY S.ID_Terceiro"),
            {}, {row[0], Value(almoxarifado)});
        const Value terceiro = dono.rows.empty() ? row[1] : dono.rows[0][0];
        db.execute(QStringLiteral("UPDATE CE_Movimento_Lote SET ID_Almoxarifado = COALESCE(ID_Almoxarifado, ?),"
                                  " ID_Terceiro = COALESCE(ID_Terceiro, ?) WHERE ID_Movimento_Lote = ?"),
                   {Value(almoxarifado), terceiro, row[0]});
    }
    db.execute(QStringLiteral("UPDATE CE_Movimento_Lote SET ID_Tipo_Movimento = ? WHERE ID_Tipo_Movimento IS NULL"),
               {Value(qint64(kEntradaPorCompra))});
    db.execute(QStringLiteral("UPDATE CE_Movimento_Lote SET ID_Tipo_Documento = ? WHERE ID_Tipo_Documento IS NULL"),
               {Value(qint64(kNotaFiscalEntrada))});

    // In each warehouse and owner the movements add up to the balance: a movement without a
    // quantity takes the difference, else one more movement (a receipt, or an adjustment out).
    const OpenResult saldos = db.query(QStringLiteral(
        "SELECT S.ID_Empresa, S.Serie_Lote, S.ID_Lote, S.ID_Almoxarifado, S.ID_Terceiro, S.Saldo_Atual_Lote, L.Data_Entrada_Lote"
        " FROM CE_Lote_Saldo S JOIN CE_Lote L ON L.ID_Empresa = S.ID_Empresa AND L.Serie_Lote = S.Serie_Lote"
        "   AND L.ID_Lote = S.ID_Lote"
        " ORDER BY S.ID_Empresa, S.Serie_Lote, S.ID_Lote, S.ID_Almoxarifado, S.ID_Terceiro"));
    for (const auto &s : saldos.rows) {
        const std::vector<Value> lugar{s[0], s[1], s[2], s[3], s[4]};
        const QString onde = QStringLiteral(" WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ?"
                                            " AND ID_Terceiro = ?");
        const OpenResult movimentos =
            db.query(QStringLiteral("SELECT ID_Movimento_Lote, Qtde_Movto_Lote FROM CE_Movimento_Lote") + onde
                         + QStringLiteral(" ORDER BY Data_Movto_Lote, ID_Movimento_Lote"),
                     {}, lugar);
        Decimal soma;
        Value semQuantidade;
        for (const auto &m : movimentos.rows) {
            if (m[1].isNull() && semQuantidade.isNull())
                semQuantidade = m[0];
            soma = soma + decimalOf(m[1]);
        }
        const Decimal diferenca = decimalOf(s[5]) - soma;
        if (!semQuantidade.isNull()) {
            db.execute(QStringLiteral("UPDATE CE_Movimento_Lote SET Qtde_Movto_Lote = ? WHERE ID_Movimento_Lote = ?"),
                       {Value(diferenca.toString()), semQuantidade});
            continue;
        }
        if (diferenca.isZero())
            continue;
        const bool entrada = diferenca > Decimal();
        db.execute(QStringLiteral("INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro,"
                                  " Data_Movto_Lote, ID_Tipo_Movimento, ID_Tipo_Documento, Qtde_Movto_Lote)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {s[0], s[1], s[2], s[3], s[4], s[6].isNull() ? Value(QStringLiteral("2024-01-02 08:00:00")) : s[6],
                    Value(qint64(entrada ? kEntradaPorCompra : kAjusteSaida)),
                    Value(qint64(entrada ? kNotaFiscalEntrada : kAjusteManual)), Value(diferenca.toString())});
    }
    db.execute(QStringLiteral("UPDATE CE_Movimento_Lote SET Qtde_Movto_Lote = 0 WHERE Qtde_Movto_Lote IS NULL"));

    // A lot's entry quantity: its first receipt.
    const OpenResult lotes = db.query(QStringLiteral(
        "SELECT L.ID_Empresa, L.Serie_Lote, L.ID_Lote FROM CE_Lote L WHERE L.Quantidade_Lote IS NULL"));
    for (const auto &l : lotes.rows) {
        const OpenResult primeira = db.query(
            QStringLiteral("SELECT Qtde_Movto_Lote FROM CE_Movimento_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"
                           " AND Qtde_Movto_Lote > 0 ORDER BY Data_Movto_Lote, ID_Movimento_Lote"),
            {}, {l[0], l[1], l[2]});
        if (!primeira.rows.empty())
            db.execute(QStringLiteral("UPDATE CE_Lote SET Quantidade_Lote = ? WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
                       {primeira.rows[0][0], l[0], l[1], l[2]});
    }
}

} // namespace vx::server
