// A receipt to cancel from the receipt window: Usiminas' invoice 9885 of two coils, entered and
// finalised today by the demo user (behaviour 66 cancels the receipts of the day), its lots
// A008821 and A008822 in raw material. Lot A008821 carries the reservation the receiving process
// made (user 1), which does not stop the cancellation; lot A008822 one Bruno Lima made for a
// customer, which does until he deactivates it. Ana Souza answers for cancellations.

#include "server/core/Database.h"

#include <QDate>

namespace vx::server {

void createDemo_Recebimento_Cancelamento_Demo(Database &db)
{
    const QDate hoje = QDate::currentDate();
    const auto em = [&](const QDate &dia, const char *hora) { return Value(dia.toString(QStringLiteral("yyyy-MM-dd ")) + QLatin1String(hora)); };
    // The month of the entry open in the accounting, as the cancellation asks.
    db.execute(QStringLiteral("INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) SELECT ?, ?, 'S' WHERE NOT EXISTS"
                              " (SELECT 1 FROM CT_Ano_Mes WHERE Ano = ? AND Mes = ?)"),
               {Value(qint64(hoje.year())), Value(qint64(hoje.month())), Value(qint64(hoje.year())), Value(qint64(hoje.month()))});
    db.execute(QStringLiteral("INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb,"
                              " Nota_Fiscal_Receb, Data_Emissao_NF_Receb, Data_Chegada_NF_Receb, Data_Entrada_NF_Receb,"
                              " Data_Entrada_NF_Receb_Original, Data_Modificacao_Receb, ID_Resp_Modificacao_Receb, ID_Especie,"
                              " ID_Responsavel_Frete, ID_Status_Recebimento, CFOPS_NF_Receb, Valor_Frete_Receb, Valor_Mercadoria_Receb,"
                              " Valor_Total_NF_Receb, Data_Finalizacao_Recebimento)"
                              " VALUES (8802, 1, 3003, 3003, '1', 9885, ?, ?, ?, ?, ?, 1, 55, 1, 2, '1.101', 0, 43200.00, 43200.00, ?)"),
               {em(hoje.addDays(-1), "00:00:00"), em(hoje, "07:10:00"), em(hoje, "07:40:00"), em(hoje, "07:40:00"), em(hoje, "08:10:00"),
                em(hoje, "08:10:00")});
    const struct {
        qint64 item, lote;
        double quantidade, valor;
    } linhas[] = {{1, 8821, 5.0, 24000.00}, {2, 8822, 4.0, 19200.00}};
    for (const auto &l : linhas) {
        db.execute(QStringLiteral("INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Empresa_do_Estoque,"
                                  " ID_Entrada_Saida, ID_Produto, Codigo_Unidade, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote,"
                                  " Controle_Lote_ID_Almox, Controle_Lote_ID_Terceiro, Quantidade_Recebida, Quantidade_Bruta_Recebida,"
                                  " Preco_Unitario_Recebido, Valor_Mercadoria_Receb_Item, Valor_Total_Recebido, Codigo_ICMS_CST,"
                                  " Ignorar_Pendencia_Ret_Mercadoria)"
                                  " VALUES (8802, ?, 1, 1, 3501, 4, 'TON', 'A', ?, 1, 3001, ?, ?, 4800.00, ?, ?, '00', 'N')"),
                   {Value(l.item), Value(l.lote), Value(l.quantidade), Value(l.quantidade), Value(l.valor), Value(l.valor)});
        db.execute(QStringLiteral("INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, ID_Produto_Inicial, Descricao_Lote,"
                                  " Quantidade_Lote, ID_Fornecedor, Proprietario_Lote, Serie_NF_Recebimento, Nota_Fiscal_Recebimento,"
                                  " Data_Emissao_NF_Recebimento, ID_Operacao_Entrada, Certif_Qualid_Acompanha, Data_Entrada_Lote,"
                                  " Espessura_Lote, Largura_Lote)"
                                  " VALUES (1, 'A', ?, 4, 4, 'BOBINA SAE 1008 1,50 X 1200,00', ?, 3003, 3001, '1', 9885, ?, 3501, 'N', ?, 1.5, 1200)"),
                   {Value(l.lote), Value(l.quantidade), em(hoje.addDays(-1), "00:00:00"), em(hoje, "08:10:00")});
        db.execute(QStringLiteral("INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)"
                                  " VALUES (1, 'A', ?, 1, 3001, ?)"),
                   {Value(l.lote), Value(l.quantidade)});
        // The finalisation's movement names the receipt, which is how its cancellation finds it.
        db.execute(QStringLiteral("INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Almoxarifado, ID_Terceiro,"
                                  " ID_Tipo_Movimento, ID_Tipo_Documento, Serie_Doc_Movto_Lote, Num_Doc_Movto_Lote, Qtde_Movto_Lote)"
                                  " VALUES (1, 'A', ?, ?, 1, 3001, 1, 1, '1', 8802, ?)"),
                   {Value(l.lote), em(hoje, "08:10:00"), Value(l.quantidade)});
    }
    db.execute(QStringLiteral("INSERT INTO CE_Lote_Reserva (ID_Lote_Reserva, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Representante,"
                              " Data_e_Hora_Reserva, ID_Resp_Inclusao, Reserva_Ativa, ID_Terceiro, Qtde_Reservada, Observacoes_Gerais)"
                              " VALUES (8821, 1, 'A', 8821, 1, 1, ?, 1, 'S', 3001, 5.000, 'Reservado no recebimento'),"
                              " (8822, 1, 'A', 8822, 1, 1, ?, 3, 'S', 3001, 2.000, 'Bobinas prometidas ao cliente')"),
               {em(hoje, "08:10:00"), em(hoje, "09:30:00")});
}

} // namespace vx::server
